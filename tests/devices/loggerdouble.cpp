#include "loggerdouble.h"

#include "devices/q7lcd/q7lcdfiles.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cmath>

AppSettings QuietSettings()
{
    AppSettings settings;
    settings.modeCelsius = true;
    settings.mktActivationEvergy = 83.1447;
    settings.timeZone = "Europe/Paris";
    settings.language = 3;
    return settings;
}

LoggerDouble::LoggerDouble(const QString& label)
    : m_label(label)
{
    SetClockOffset(0);
    connect(&m_poll, &QTimer::timeout, this, [this] { Answer(); });
    Register();
}

LoggerDouble::~LoggerDouble() { Unregister(); }

QString LoggerDouble::RootPath() const { return m_dir.path() + "/"; }

QString LoggerDouble::DataPath() const { return FilePath(m_dataName); }

QString LoggerDouble::FilePath(const QString& name) const { return RootPath() + name; }

void LoggerDouble::WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(FilePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray LoggerDouble::ReadFile(const QString& name) const
{
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void LoggerDouble::WriteDataFile(const QByteArray& bytes, const QString& name)
{
    m_dataName = name;
    WriteFile(name, bytes);
}

void LoggerDouble::WritePdf(const QDateTime& createdAt)
{
    const QString name = QString(m_dataName).replace(".QRV", ".PDF").replace(".JRV", ".PDF");
    WriteFile(name, "%PDF-1.3\n(File Created at: " + createdAt.toString("dd/MM/yy hh:mm:ss").toLatin1()
                        + ")\n%%EOF\n");
}

void LoggerDouble::Unplug()
{
    m_poll.stop();
    m_dir.remove();
}

void LoggerDouble::Register()
{
    m_entry = m_dir.path() + "=" + m_label;
    QStringList drives = qEnvironmentVariable("QUORV_DRIVES").split(';', Qt::SkipEmptyParts);
    drives.append(m_entry);
    qputenv("QUORV_DRIVES", drives.join(';').toUtf8());
}

void LoggerDouble::Unregister()
{
    QStringList drives = qEnvironmentVariable("QUORV_DRIVES").split(';', Qt::SkipEmptyParts);
    drives.removeAll(m_entry);
    qputenv("QUORV_DRIVES", drives.join(';').toUtf8());
}

void LoggerDouble::StartAnswering(int pollMs) { m_poll.start(pollMs); }

bool LoggerDouble::Answer()
{
    const QString text = QString::fromLatin1(ReadFile("CMD.TXT")).trimmed();
    if (!text.startsWith('.'))
        return false;
    m_commands.append(text);
    Obey(text);
    WriteFile("CMD.TXT", ReplyText(m_temperature, Clock()));
    return true;
}

// ".31" hh mm ss dow dd MM yy in hexadecimal sets the clock; the other commands are only noted.
void LoggerDouble::Obey(const QString& command)
{
    if (!command.startsWith(".31") || command.size() < 17)
        return;
    int fields[7];
    for (int i = 0; i < 7; ++i)
        fields[i] = command.mid(3 + 2 * i, 2).toInt(nullptr, 16);
    m_clockBase = QDateTime(QDate(2000 + fields[6], fields[5], fields[4]), QTime(fields[0], fields[1], fields[2]));
    m_clockRunning.start();
}

void LoggerDouble::SetClockOffset(qint64 seconds)
{
    m_clockBase = QDateTime::currentDateTime().addSecs(seconds);
    m_clockRunning.start();
}

void LoggerDouble::SetClock(const QDateTime& wallClock)
{
    m_clockBase = wallClock;
    m_clockRunning.start();
}

QDateTime LoggerDouble::Clock() const { return m_clockBase.addMSecs(m_clockRunning.elapsed()); }

Q7LcdConfig LoggerDouble::RecordingSector(const QString& model, const QDateTime& firstSample, quint32 interval,
                                          quint16 count)
{
    AppSettings settings;
    settings.mktActivationEvergy = 83.1447;
    Q7LcdConfig sector = NewQ7LcdConfig(settings, "Test logger");
    sector.deviceName.SetText(model);
    sector.serial.SetText("LS9A123456");
    sector.interval = interval;
    sector.firstSampleTime.Set(firstSample);
    sector.endTime.Set(firstSample.addSecs(qint64(interval) * qMax(0, count - 1)));
    sector.recordCount = count;
    return sector;
}

QByteArray LoggerDouble::DataFile(const Q7LcdConfig& sector, const QList<quint16>& words, qsizetype size)
{
    QByteArray bytes = LayoutBytes(sector);
    for (quint16 word : words) {
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    if (bytes.size() < size)
        bytes.append(size - bytes.size(), char(0xFF));
    return bytes;
}

quint16 LoggerDouble::Word14(double celsius)
{
    const int hundredths = int(std::lround(celsius * 100.0));
    return quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
}

quint16 LoggerDouble::Word16(double celsius) { return quint16(qint16(std::lround(celsius * 100.0))); }

QByteArray LoggerDouble::ReplyText(double celsius, const QDateTime& clock)
{
    return QString::asprintf("%+.2f", celsius).toLatin1() + "\\260C\t" + clock.toString("dd/MM/yy hh:mm:ss").toLatin1()
        + "\r\n";
}
