#pragma once
// A logger for tests: a temporary folder that the program sees as a drive with the logger's
// volume label (through QUORV_DRIVES), holding the data file a test chooses, the logger's PDF
// and "CMD.TXT". Like a logger it answers a command written to "CMD.TXT" by rewriting the file
// with its temperature (and, for a humidity logger, its humidity) and clock, on request or, once
// started, from a timer that also runs inside the program's nested event loops. It knows the
// q7Lcd, q7LcdMu and q7Mu families' data files: their sectors, sample words, trips and rings; and
// the box logger's, whose commands go to its "SYSTEM" folder.

#include "devices/q7lcd/q7lcdsector.h"
#include "devices/q7mu/q7musector.h"
#include "devices/q7lcdmu/q7lcdmusector.h"
#include "devices/orik/oriksector.h"

#include "app/appsettings.h"
#include "devices/firmware/firmwareupload.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>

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
    // The drive listed as link, made here: a symbolic link to its folder, as a drive mounted
    // behind a link shows.
    void ListThroughLink(const QString& link);

    // Answers the commands written to "CMD.TXT" from now on, every pollMs milliseconds.
    void StartAnswering(int pollMs = 10);
    // Answers a command waiting in "CMD.TXT" now; false when there is none.
    bool Answer();
    // Leaves its reply in "CMD.TXT" as a logger does after a command: readings and clock now.
    void Reply();
    QStringList Commands() const { return m_commands; }
    void SetTemperature(double celsius) { m_temperature = celsius; }
    // A humidity logger answers with its humidity between the temperature and the clock.
    void SetHumidity(double percent) { m_humidity = percent; }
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
    // What a logger writes back: "+23.45\260C<tab>dd/MM/yy hh:mm:ss" and CR LF ("+-5.25\260C" below
    // zero); a humidity logger puts "45.60%<tab>" before the clock.
    static QByteArray ReplyText(double celsius, const QDateTime& clock, std::optional<double> humidity = {});

    // q7LcdMu. A sector of a recording of records sampling moments: model, channels (status
    // byte 11), first-sample time and interval; thresholds and texts as a new logger has them,
    // firmware 5.08 (samples from byte 1024).
    static Q7LcdMuConfig RecordingSectorMu(const QString& model, quint8 channels, const QDateTime& firstSample,
                                           quint32 interval, quint16 records);
    // The sector, erased bytes up to the first sample, the words, then erased memory up to size.
    static QByteArray DataFileMu(const Q7LcdMuConfig& sector, const QList<quint16>& words,
                                 qsizetype size = DataFileSize);
    // A logger before 2.76 as it leaves its memory: the sector a configuration wrote (its
    // humidity and light blocks beyond byte 512 set, so that no word of it up to 928 is erased),
    // erased memory after it, the words from byte 512 over the configuration, and end as the
    // memory's last bytes.
    static QByteArray OlderMemoryMu(Q7LcdMuConfig sector, const QList<quint16>& words,
                                    const QByteArray& end = QByteArray());
    // Records in recording order as a ring holds them once it has wrapped: record r at
    // (start + r) modulo their number; words per record as given.
    static QList<quint16> RingWords(const QList<quint16>& inOrder, int wordsPerRecord, int start);
    static quint16 TripMarked(quint16 word) { return quint16(word | 0x8000); }
    // A data file whose ring has wrapped once through 1,000 words at 100 days a sample, with no
    // sample counted yet: dated from its first-sample time, its first sample lies centuries on.
    static QByteArray LongWrappedRingMu(const QDateTime& firstSample);
    static quint16 HumidityWord(double percent); // hundredths

    // oRik, the box logger. Its drive ("oRik" or "uDek") has a "SYSTEM" folder whose "CMD.TXT"
    // takes the commands, each after the text "CMD.TXT"; the logger answers none and empties
    // the file once it has taken the command.
    static constexpr qsizetype ORikDataFileSize = 1024 + 4 * 16000;
    static constexpr quint16 ORikCapacity = 16000; // records
    // A sector of a recording of count samples from firstSample, thresholds and texts as a new
    // logger has them, firmware 2.05.
    static ORikConfig ORikRecordingSector(const QDateTime& firstSample, quint32 interval, quint16 count);
    // The sector, erased bytes up to 1024, the records (internal, external word, little-endian),
    // then erased memory up to size bytes.
    static QByteArray ORikDataFile(const ORikConfig& sector, const QList<std::pair<quint16, quint16>>& records,
                                   qsizetype size = ORikDataFileSize);
    // What is left in "SYSTEM/CMD.TXT" of the commands taken or not yet taken.
    QByteArray SystemCommandFile() const { return ReadFile("SYSTEM/CMD.TXT"); }

    // q7Mu. A new logger of the model (File > New defaults) that has recorded count samples from
    // firstSample on, with the serial and description of the q7Lcd sector.
    static Q7MuConfig Q7MuRecordingSector(const QString& model, const QDateTime& firstSample, quint32 interval,
                                        quint16 samples);
    // The sector, erased memory up to the first sample at byte 1024, the sample words
    // (big-endian), then erased memory up to size bytes.
    static QByteArray Q7MuDataFile(const Q7MuConfig& sector, const QList<quint16>& words,
                                 qsizetype size = DataFileSize);
    static quint16 Word15(double celsius); // 15-bit two's complement hundredths
    // An HT model ("q7HT") of the same recording: the external probe from -40 to 125 °C and, with
    // ambient, the ambient probe as the second channel (two 15-bit words a sample).
    static Q7MuConfig Q7MuHtRecordingSector(const QDateTime& firstSample, quint32 interval, quint16 samples,
                                            bool ambient = true);

    // A recording of any family (DeviceTypeQ7Lcd, ...): count samples of a ramp from 4.00 °C up
    // by step a sample, every interval seconds from firstSample, as its logger's data file holds
    // it, the fields the read derives (the last sample's time, the battery level) as the read
    // computes them. recordingBytes: the file's head and samples, which a saved file repeats.
    struct Recording
    {
        QString label; // of the logger's drive
        QByteArray file;
        qsizetype recordingBytes = 0;
    };
    static Recording RecordingOf(quint16 type, const QDateTime& firstSample, int count, quint32 interval = 300,
                                 double step = 0.5);
    // The same of a humidity model of the families that count words (q7LcdMu, q7Mu): two words a
    // sample, the ramp's temperature and 50.00 % humidity; count is the number of samples.
    static Recording HumidityRecordingOf(quint16 type, const QDateTime& firstSample, int count, quint32 interval = 300,
                                         double step = 0.5);
    // A recording of two values a sample: a q7LcdMuH's or a q7MuH's temperature and humidity, an
    // oRik's internal and external probe; NaN where the logger wrote no word (0xFFFF). Its sector
    // keeps each channel's maximum, minimum and average of the values written, as the logger does.
    static Recording TwoChannelRecordingOf(quint16 type, const QDateTime& firstSample, const QList<double>& first,
                                           const QList<double>& second, quint32 interval = 300);
    // The four families by name and device type, for the tables of tests that run on each.
    struct Family
    {
        const char* name;
        quint16 type;
    };
    static QList<Family> Families();
    // A logger's data file of the family as the program saves it, read at readTime, without a
    // note or annotations.
    static QByteArray SavedFileOf(quint16 type, const QByteArray& dataFile, const QDateTime& readTime);

    // Firmware. A writer for the upload that writes as the program does and then lets the
    // logger take the file: a command is answered at once; any other file is a piece of firmware,
    // noted as "<name> <size>" and appended to what the logger received.
    DriveWriter Writer();
    QStringList FirmwareWrites() const { return m_firmwareWrites; }
    QByteArray ReceivedFirmware() const { return m_receivedFirmware; }

private:
    void Register(const QString& folder);
    void Unregister();
    void Obey(const QString& command);
    bool IsBoxLogger() const;
    bool AnswerBoxLogger();

    QTemporaryDir m_dir;
    QString m_label;
    QString m_entry; // our part of QUORV_DRIVES
    QString m_dataName = "LOGGER.QRV";
    QTimer m_poll;
    QStringList m_commands;
    QStringList m_firmwareWrites;
    QByteArray m_receivedFirmware;
    double m_temperature = 23.45;
    std::optional<double> m_humidity;
    QDateTime m_clockBase;
    QElapsedTimer m_clockRunning;
};
