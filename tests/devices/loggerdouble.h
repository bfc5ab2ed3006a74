#pragma once
// A q7Lcd logger for tests: a temporary folder that the program sees as a drive with the
// logger's volume label (through QUORV_DRIVES), holding the data file a test chooses, the
// logger's PDF and "CMD.TXT". Like a logger it answers a command written to "CMD.TXT" by
// rewriting the file with its temperature and clock, on request or, once started, from a timer
// that also runs inside the program's nested event loops.

#include "devices/q7lcd/q7lcdsector.h"

#include "app/appsettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// The settings record for driver tests: settings as a user has them (°C, the usual MKT energy,
// a named time zone).
AppSettings QuietSettings();

class LoggerDouble : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype DataFileSize = 65520;

    explicit LoggerDouble(const QString& label = "q7Lcd");
    ~LoggerDouble() override;

    QString RootPath() const; // ends with "/"
    QString DataPath() const; // the data file last written
    QString FilePath(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes);
    QByteArray ReadFile(const QString& name) const;
    void WriteDataFile(const QByteArray& bytes, const QString& name = "LOGGER.QRV");
    // The logger's PDF, holding "File Created at: dd/MM/yy hh:mm:ss)".
    void WritePdf(const QDateTime& createdAt);
    // The drive goes away with everything on it.
    void Unplug();

    // Answers the commands written to "CMD.TXT" from now on, every pollMs milliseconds.
    void StartAnswering(int pollMs = 10);
    // Answers a command waiting in "CMD.TXT" now; false when there is none.
    bool Answer();
    QStringList Commands() const { return m_commands; }
    void SetTemperature(double celsius) { m_temperature = celsius; }
    // The logger clock runs this many seconds from the computer's local time until a
    // set-clock command sets it.
    void SetClockOffset(qint64 seconds);
    void SetClock(const QDateTime& wallClock);
    QDateTime Clock() const;

    // A sector of a recording: model, first-sample time, interval and number of samples;
    // thresholds, delays and texts as a new logger has them.
    static Q7LcdConfig RecordingSector(const QString& model, const QDateTime& firstSample, quint32 interval,
                                       quint16 count);
    // The sector, the sample words (big-endian), then erased memory up to size bytes.
    static QByteArray DataFile(const Q7LcdConfig& sector, const QList<quint16>& words, qsizetype size = DataFileSize);
    static quint16 Word14(double celsius); // 14-bit two's complement hundredths
    static quint16 Word16(double celsius); // signed 16-bit hundredths ("C" models)
    // What a logger writes back: "+23.45\260C<tab>dd/MM/yy hh:mm:ss" and CR LF.
    static QByteArray ReplyText(double celsius, const QDateTime& clock);

private:
    void Register();
    void Unregister();
    void Obey(const QString& command);

    QTemporaryDir m_dir;
    QString m_label;
    QString m_entry; // our part of QUORV_DRIVES
    QString m_dataName = "LOGGER.QRV";
    QTimer m_poll;
    QStringList m_commands;
    double m_temperature = 23.45;
    QDateTime m_clockBase;
    QElapsedTimer m_clockRunning;
};
