/*
 * Plays a logger on a temporary folder and builds the data files such a logger would hold. Each
 * double lists its folder in the process-wide variable QUORV_DRIVES while it lives, and several
 * doubles can share that list. A command reaches Answer from a test, the poll timer or the
 * function Writer returns; Answer notes it, lets Obey set the clock if it asks for that, and then
 * leaves the reply. The static builders work in layers: one makes the sector, another lays the
 * sector and encoded words out as bytes, and the recording functions join both for a device type.
 */
#include "loggerdouble.h"

#include "app/loggerrecord.h"
#include "devices/q7lcd/q7lcdfiles.h"
#include "devices/q7lcdmu/q7lcdmudecode.h"
#include "devices/q7mu/q7mudecode.h"
#include "devices/q7mu/q7mufiles.h"
#include "devices/q7lcdmu/q7lcdmufiles.h"
#include "devices/orik/orikfiles.h"

#include "platform/drivefile.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numeric>

AppSettings QuietSettings()
{
    AppSettings settings;
    settings.modeCelsius = true;
    settings.mktActivationEvergy = 83.1447;
    settings.timeZone = "Europe/Paris";
    settings.language = 3;
    return settings;
}

// The clock runs from the start, but the poll timer is only connected here and stays idle until
// StartAnswering.
LoggerDouble::LoggerDouble(const QString& label)
    : m_label(label)
{
    SetClockOffset(0);
    connect(&m_poll, &QTimer::timeout, this, [this] { Answer(); });
    if (IsBoxLogger())
        QDir(m_dir.path()).mkdir("SYSTEM");
    // Listed last, so that a program scanning the drives finds a box logger's "SYSTEM" folder
    // already in place.
    Register(m_dir.path());
}

// The label given to the constructor decides this by exact, case-sensitive comparison, and with it
// which command file and which protocol Answer uses.
bool LoggerDouble::IsBoxLogger() const { return m_label == "oRik" || m_label == "uDek"; }

// The entry leaves the drive list before the members are destroyed, so the list does not name a
// folder that QTemporaryDir is about to delete.
LoggerDouble::~LoggerDouble() { Unregister(); }

QString LoggerDouble::RootPath() const { return m_dir.path() + "/"; }

QString LoggerDouble::DataPath() const { return FilePath(m_dataName); }

QString LoggerDouble::FilePath(const QString& name) const { return RootPath() + name; }

// Creates or replaces the file but no folders. After Unplug the folder is gone, so the open fails
// and the call has no effect.
void LoggerDouble::WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(FilePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A missing file and an empty one both give an empty array, which the answering code takes as no
// command waiting.
QByteArray LoggerDouble::ReadFile(const QString& name) const
{
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name is kept because DataPath and WritePdf derive their paths from the data file last
// written.
void LoggerDouble::WriteDataFile(const QByteArray& bytes, const QString& name)
{
    m_dataName = name;
    WriteFile(name, bytes);
}

// The PDF takes the data file's name, "LOGGER.QRV" giving "LOGGER.PDF". The data name must contain
// ".QRV" or ".JRV" in capitals; any other name passes through unchanged and would make the PDF
// replace the data file.
void LoggerDouble::WritePdf(const QDateTime& createdAt)
{
    const QString name = QString(m_dataName).replace(".QRV", ".PDF").replace(".JRV", ".PDF");
    WriteFile(name, "%PDF-1.3\n(File Created at: " + createdAt.toString("dd/MM/yy hh:mm:ss").toLatin1()
                        + ")\n%%EOF\n");
}

// Polling stops before the folder goes, so no timer tick looks for a command on a missing drive.
// The entry in QUORV_DRIVES stays until the destructor, as for a drive still listed but
// unreadable.
void LoggerDouble::Unplug()
{
    m_poll.stop();
    m_dir.remove();
}

void LoggerDouble::ListThroughLink(const QString& link)
{
    QFile::link(m_dir.path(), link);
    // Must come before Register, which overwrites m_entry, the text Unregister searches for. The
    // other order would leave the drive listed under its folder and take the link out again.
    // RootPath keeps naming the real folder.
    Unregister();
    Register(link);
}

// Appends "folder=label" to whatever is listed now, so the entries of other doubles survive.
// Skipping empty parts keeps an unset or empty variable from leaving a blank entry in front.
void LoggerDouble::Register(const QString& folder)
{
    m_entry = folder + "=" + m_label;
    QStringList drives = qEnvironmentVariable("QUORV_DRIVES").split(';', Qt::SkipEmptyParts);
    drives.append(m_entry);
    qputenv("QUORV_DRIVES", drives.join(';').toUtf8());
}

void LoggerDouble::Unregister()
{
    QStringList drives = qEnvironmentVariable("QUORV_DRIVES").split(';', Qt::SkipEmptyParts);
    // Matches the whole entry text, so other drives stay listed; if the entry is no longer there,
    // nothing changes.
    drives.removeAll(m_entry);
    qputenv("QUORV_DRIVES", drives.join(';').toUtf8());
}

void LoggerDouble::StartAnswering(int pollMs) { m_poll.start(pollMs); }

// Safe to call repeatedly: a reply starts with "+", not ".", so the file just answered is not
// mistaken for a new command on the next poll.
bool LoggerDouble::Answer()
{
    if (IsBoxLogger())
        return AnswerBoxLogger();
    const QString text = QString::fromLatin1(ReadFile("CMD.TXT")).trimmed();
    if (!text.startsWith('.'))
        return false;
    m_commands.append(text);
    // Obeyed before the reply is written, so the answer to a set-clock command already shows the
    // new time.
    Obey(text);
    WriteFile("CMD.TXT", ReplyText(m_temperature, Clock(), m_humidity));
    return true;
}

void LoggerDouble::Reply() { WriteFile("CMD.TXT", ReplyText(m_temperature, Clock(), m_humidity)); }

// The box logger takes "CMD.TXT" and the command from its "SYSTEM" folder and answers nothing.
bool LoggerDouble::AnswerBoxLogger()
{
    const QByteArray text = ReadFile("SYSTEM/CMD.TXT");
    if (!text.startsWith("CMD.TXT."))
        return false;
    // Dropping 7 characters removes "CMD.TXT" but keeps the dot checked above, so "CMD.TXT.31..."
    // becomes ".31...", the form Obey expects from either kind of logger.
    const QString command = QString::fromLatin1(text.mid(7)).trimmed();
    m_commands.append(command);
    Obey(command);
    // Emptying the file marks the command as taken; otherwise the next poll would record and obey
    // it again.
    WriteFile("SYSTEM/CMD.TXT", QByteArray());
    return true;
}

// ".31" hh mm ss dow dd MM yy in hexadecimal sets the clock; the other commands are only noted.
void LoggerDouble::Obey(const QString& command)
{
    // 17 characters are the three of ".31" plus seven fields of two digits. A shorter command is
    // ignored and the clock runs on.
    if (!command.startsWith(".31") || command.size() < 17)
        return;
    int fields[7];
    for (int i = 0; i < 7; ++i)
        fields[i] = command.mid(3 + 2 * i, 2).toInt(nullptr, 16);
    // The weekday, fields[3], is not used, since the date determines it. For example
    // ".310E1E00041A0C18" gives 14:30:00 on 26 December 2024: 0E is 14, 1E is 30, 1A is 26, 0C is
    // 12 and 18 is 24, counted from 2000.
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

// The time is the base plus what has elapsed since the timer started. Whoever sets m_clockBase
// must therefore restart m_clockRunning too, or the time elapsed before the change is added to the
// new base.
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
    // The last sample lies count - 1 intervals after the first: 3 samples at 300 s end 600 s
    // later. With no samples the end equals the first-sample time. Widening to qint64 keeps long
    // recordings from overflowing 32 bits.
    sector.endTime.Set(firstSample.addSecs(qint64(interval) * qMax(0, count - 1)));
    sector.recordCount = count;
    return sector;
}

// The words follow the sector directly, with no gap to fill. The size is a minimum: a longer
// recording is kept whole, not cut.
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

// Negative values wrap at 0x4000: -18.00 becomes -1800 + 16384 = 14584, or 0x38F8. The value must
// lie from -81.92 to 81.91, where the top two bits stay clear and TripMarked can use bit 15.
quint16 LoggerDouble::Word14(double celsius)
{
    const int hundredths = int(std::lround(celsius * 100.0));
    return quint16(hundredths < 0 ? hundredths + 0x4000 : hundredths);
}

// Uses the full word, so -18.00 becomes 0xF8F8. Bit 15 is the sign here and not free for a trip
// mark.
quint16 LoggerDouble::Word16(double celsius) { return quint16(qint16(std::lround(celsius * 100.0))); }

QByteArray LoggerDouble::ReplyText(double celsius, const QDateTime& clock, std::optional<double> humidity)
{
    // Without a humidity this is empty, and the clock follows the temperature's tab directly.
    const QByteArray middle = humidity ? QString::asprintf("%.2f%%\t", *humidity).toLatin1() : QByteArray();
    // The sign always follows a plus: "+-5.25" below zero.
    return QString::asprintf("+%.2f", celsius).toLatin1() + "\\260C\t" + middle
        + clock.toString("dd/MM/yy hh:mm:ss").toLatin1() + "\r\n";
}

Q7LcdMuConfig LoggerDouble::RecordingSectorMu(const QString& model, quint8 channels, const QDateTime& firstSample,
                                              quint32 interval, quint16 records)
{
    AppSettings settings;
    settings.modeCelsius = true;
    settings.mktActivationEvergy = 83.1447;
    Q7LcdMuConfig sector = NewQ7LcdMuConfig(settings, model, "Test logger");
    sector.version = 0x0508;
    sector.status[3] = channels;
    sector.strDeviceSerial.SetText("LM9B000001");
    sector.interval = interval;
    sector.memSize = 32000;
    sector.firstRecTime.Set(firstSample);
    sector.lastRecTime.Set(firstSample.addSecs(qint64(interval) * qMax(0, records - 1)));
    // nbRec counts words, not sampling moments: 100 moments of two words give 200. The lower bound
    // of 1 keeps the count from dropping to zero when the channels yield no words. The product
    // must fit 16 bits.
    sector.nbRec = quint16(records * qMax(1, sector.WordsPerRecord()));
    return sector;
}

QByteArray LoggerDouble::DataFileMu(const Q7LcdMuConfig& sector, const QList<quint16>& words, qsizetype size)
{
    QByteArray bytes = LayoutBytes(sector);
    // Together with the truncation below this makes the head exactly SampleOffset bytes long,
    // whichever is longer: a shorter layout is padded with erased bytes, while for a longer one
    // the padding is zero and the cut applies.
    bytes.append(sector.SampleOffset() - qMin(sector.SampleOffset(), bytes.size()), char(0xFF));
    bytes.truncate(sector.SampleOffset());
    for (quint16 word : words) {
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    if (bytes.size() < size)
        bytes.append(size - bytes.size(), char(0xFF));
    return bytes;
}

// The sector is taken by value, so the changes made here do not reach the caller's copy.
QByteArray LoggerDouble::OlderMemoryMu(Q7LcdMuConfig sector, const QList<quint16>& words, const QByteArray& end)
{
    sector.intHum.rangeHigh = 100;
    sector.intLight.rangeHigh = 240;
    QByteArray memory = LayoutBytes(sector);
    memory.append(DataFileSize - memory.size(), char(0xFF));
    // The words go over bytes that already exist and do not extend the memory. From byte 512 of
    // 65520 there is room for 32504 words.
    for (qsizetype w = 0; w < words.size(); ++w)
        SetU16BE(memory.data() + 512 + 2 * w, words[w]);
    // An empty end replaces nothing and leaves the memory as it is.
    return memory.replace(memory.size() - end.size(), end.size(), end);
}

// The same scheme as Word14 with one more bit: -18.00 becomes -1800 + 32768 = 0x78F8. It spans
// -163.84 to 163.83, which takes in the 125 °C of the HT models that Word14 cannot hold.
quint16 LoggerDouble::Word15(double celsius)
{
    const int hundredths = int(std::lround(celsius * 100.0));
    return quint16(hundredths < 0 ? hundredths + 0x8000 : hundredths);
}

// With one word a record, A B C and start 1 become C A B: A goes to place 1, B to 2, and C wraps
// to 0. The words of a record stay together. The list should hold whole records, as leftover words
// are not copied; an empty list gives an empty ring.
QList<quint16> LoggerDouble::RingWords(const QList<quint16>& inOrder, int wordsPerRecord, int start)
{
    const int records = int(inOrder.size()) / wordsPerRecord;
    QList<quint16> ring(inOrder.size());
    for (int r = 0; r < records; ++r) {
        for (int w = 0; w < wordsPerRecord; ++w)
            ring[((start + r) % records) * wordsPerRecord + w] = inOrder[r * wordsPerRecord + w];
    }
    return ring;
}

QByteArray LoggerDouble::LongWrappedRingMu(const QDateTime& firstSample)
{
    QByteArray file = RecordingOf(DeviceTypeQ7LcdMu, firstSample, 0).file;
    Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(file);
    SetBit(sector.status2, Q7LcdMuBit::FlagLoop, true);
    sector.nbLoop = 1;
    sector.memSize = 1000;
    // 100 days in seconds. The 1,000 words of memory then span 100,000 days, about 274 years.
    sector.interval = 100 * 86400;
    return file.replace(0, Q7LcdMuConfig::Size, LayoutBytes(sector));
}

quint16 LoggerDouble::HumidityWord(double percent) { return quint16(std::lround(percent * 100.0)); }

ORikConfig LoggerDouble::ORikRecordingSector(const QDateTime& firstSample, quint32 interval, quint16 count)
{
    AppSettings settings;
    settings.modeCelsius = true;
    settings.mktActivationEvergy = 83.1447;
    ORikConfig sector = NewORikConfig(settings, "Test box");
    sector.version = 0x0205;
    sector.versionLetter = 'B';
    sector.deviceName.SetText("oRik");
    sector.serial.SetText("OR2A000417");
    sector.capacity = ORikCapacity;
    sector.interval = interval;
    sector.firstSampleTime.Set(firstSample);
    sector.endTime.Set(firstSample.addSecs(qint64(interval) * qMax(0, count - 1)));
    sector.recordCount = count;
    return sector;
}

QByteArray LoggerDouble::ORikDataFile(const ORikConfig& sector, const QList<std::pair<quint16, quint16>>& records,
                                      qsizetype size)
{
    QByteArray bytes = LayoutBytes(sector);
    bytes.append(ORikConfig::SampleOffset - bytes.size(), char(0xFF));
    for (const auto& [internal, external] : records) {
        // Unlike the q7 builders, the low byte goes first. A record of 4.00 and -18.00, words
        // 0x0190 and 0x38F8, is stored as 90 01 F8 38.
        for (quint16 word : {internal, external}) {
            bytes.append(char(word & 0xFF));
            bytes.append(char(word >> 8));
        }
    }
    if (bytes.size() < size)
        bytes.append(size - bytes.size(), char(0xFF));
    return bytes;
}

Q7MuConfig LoggerDouble::Q7MuRecordingSector(const QString& model, const QDateTime& firstSample, quint32 interval,
                                           quint16 samples)
{
    AppSettings settings;
    settings.mktActivationEvergy = 83.1447;
    Q7MuConfig sector = NewQ7MuConfig(model, settings, "Test logger");
    sector.serial.SetText("1M9A123456");
    sector.interval = interval;
    sector.firstSampleTime.Set(firstSample);
    sector.endTime.Set(firstSample.addSecs(qint64(interval) * qMax(0, samples - 1)));
    // This count is in words as well, so it follows from the layout the sector describes and not
    // from the samples alone.
    sector.recordCount = quint16(samples * LayoutOf(sector).wordsPerSample);
    return sector;
}

Q7MuConfig LoggerDouble::Q7MuHtRecordingSector(const QDateTime& firstSample, quint32 interval, quint16 samples,
                                                bool ambient)
{
    Q7MuConfig sector = Q7MuRecordingSector(QStringLiteral("q7Mu"), firstSample, interval, samples);
    sector.deviceName.SetText(QStringLiteral("q7HT"));
    sector.version = 0x0501;
    sector.status[3] = 1 << Q7MuBit::StopButton;
    sector.intTemp.head = 1 << Q7MuBit::Sts40;
    // The humidity block carries the second channel even though that channel is a temperature
    // here, hence its range of -40 to 80 below. Without ambient the flag stays clear.
    sector.intHum.head = ambient ? 1 << Q7MuBit::Sts40 : 0;
    sector.intTemp.rangeLow = -40;
    sector.intTemp.rangeHigh = 125;
    sector.intHum.rangeLow = -40;
    sector.intHum.rangeHigh = 80;
    // Counted again because the base sector's count was made for the plain model, before the name,
    // version and flags above changed.
    sector.recordCount = quint16(samples * LayoutOf(sector).wordsPerSample);
    return sector;
}

QByteArray LoggerDouble::Q7MuDataFile(const Q7MuConfig& sector, const QList<quint16>& words, qsizetype size)
{
    QByteArray bytes = LayoutBytes(sector);
    bytes.append(Q7MuConfig::SampleOffset - bytes.size(), char(0xFF));
    for (quint16 word : words) {
        bytes.append(char(word >> 8));
        bytes.append(char(word & 0xFF));
    }
    if (bytes.size() < size)
        bytes.append(size - bytes.size(), char(0xFF));
    return bytes;
}

namespace {

// Each value is computed from its index, not added up, so rounding errors do not accumulate. With
// step 0.5 the fourth value is 5.50, which Word14 turns into 550.
QList<quint16> RampWords(int count, double step, quint16 (*word)(double))
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << word(4.0 + step * i);
    return words;
}

// The q7 loggers keep the height of their template's graph, which the program gives them.
constexpr quint16 kGraphHeight = 312;

} // namespace

// The count must fit 16 bits, because the sector stores it that way. The ramp must also stay
// within the family's word: at the default step the 157th sample is 82.00, beyond Word14, so
// longer recordings need a smaller step. A type without a case gives an empty Recording.
LoggerDouble::Recording LoggerDouble::RecordingOf(quint16 type, const QDateTime& firstSample, int count,
                                                  quint32 interval, double step)
{
    const quint16 samples = quint16(count);
    switch (type) {
    case DeviceTypeQ7Lcd: {
        Q7LcdConfig sector = RecordingSector("q7Lcd", firstSample, interval, samples);
        sector.pdf.graphHeight = kGraphHeight;
        return {"q7Lcd", DataFile(sector, RampWords(count, step, Word14)), Q7LcdConfig::SampleOffset + 2 * count};
    }
    case DeviceTypeQ7LcdMu: {
        Q7LcdMuConfig sector = RecordingSectorMu("q7LcdMu", 0x01, firstSample, interval, samples);
        sector.pdf.graphHeight = kGraphHeight;
        ComputeQ7LcdMuBatteryLevel(sector);
        return {"q7LcdMu", DataFileMu(sector, RampWords(count, step, Word14)), sector.SampleOffset() + 2 * count};
    }
    case DeviceTypeQ7Mu: {
        Q7MuConfig sector = Q7MuRecordingSector("q7Mu", firstSample, interval, samples);
        sector.pdf.graphHeight = kGraphHeight;
        ComputeBatteryLevel(sector);
        return {"q7Mu", Q7MuDataFile(sector, RampWords(count, step, Word15)), Q7MuConfig::SampleOffset + 2 * count};
    }
    case DeviceTypeORik: {
        const ORikConfig sector = ORikRecordingSector(firstSample, interval, samples);
        QList<std::pair<quint16, quint16>> records;
        // The external probe stays at -18.00 while the internal one follows the ramp, so a mix-up
        // of the two channels shows. Two words make the 4 bytes a sample counted below.
        for (quint16 word : RampWords(count, step, Word14))
            records.append({word, Word14(-18.0)});
        return {"oRik", ORikDataFile(sector, records), ORikConfig::SampleOffset + 4 * count};
    }
    default:
        return {};
    }
}

LoggerDouble::Recording LoggerDouble::HumidityRecordingOf(quint16 type, const QDateTime& firstSample, int count,
                                                          quint32 interval, double step)
{
    QList<quint16> words;
    // Word14 can serve both families as long as the ramp stays between 0 and 81.91, where Word14
    // and Word15 give the same word: 4.50 is 450 in either.
    for (quint16 word : RampWords(count, step, Word14))
        words << word << HumidityWord(50.0);
    const quint16 samples = quint16(count);
    switch (type) {
    case DeviceTypeQ7LcdMu: {
        Q7LcdMuConfig sector = RecordingSectorMu("q7LcdMuH", 1 << Q7LcdMuBit::HumidityChannel, firstSample, interval,
                                                 samples);
        sector.pdf.graphHeight = kGraphHeight;
        ComputeQ7LcdMuBatteryLevel(sector);
        return {"q7LcdMu", DataFileMu(sector, words), sector.SampleOffset() + 4 * count};
    }
    case DeviceTypeQ7Mu: {
        Q7MuConfig sector = Q7MuRecordingSector("q7MuH", firstSample, interval, samples);
        sector.pdf.graphHeight = kGraphHeight;
        ComputeBatteryLevel(sector);
        return {"q7Mu", Q7MuDataFile(sector, words), Q7MuConfig::SampleOffset + 4 * count};
    }
    default:
        return {};
    }
}

namespace {

// The figures a logger keeps of a channel: those of its values written, in hundredths.
void KeepFigures(AlarmChannel& block, const QList<double>& values)
{
    QList<double> written = values;
    // NaN has to go first: it compares false with everything, which would upset the search for the
    // extremes, and it would turn the average into NaN. Values 4.0, NaN and 5.0 leave 500, 400 and
    // 450, the average being over two values.
    written.removeIf([](double v) { return std::isnan(v); });
    // A channel without a single reading keeps the figures its new sector came with.
    if (written.isEmpty())
        return;
    const auto [lowest, highest] = std::minmax_element(written.begin(), written.end());
    block.maxValue = qint16(qRound(*highest * 100.0));
    block.minValue = qint16(qRound(*lowest * 100.0));
    const double average = std::accumulate(written.begin(), written.end(), 0.0) / double(written.size());
    block.avgValue = qint16(qRound(average * 100.0));
}

// NaN is caught before the encoder, as rounding it to an integer has no defined result. The
// encoders do not produce 0xFFFF within their ranges, so the gap cannot be confused with a
// reading.
quint16 WordOf(double value, quint16 (*word)(double)) { return std::isnan(value) ? quint16(0xFFFF) : word(value); }

} // namespace

LoggerDouble::Recording LoggerDouble::TwoChannelRecordingOf(quint16 type, const QDateTime& firstSample,
                                                            const QList<double>& first, const QList<double>& second,
                                                            quint32 interval)
{
    // The file stops at the shorter list, but KeepFigures looks at the whole of each, so pass
    // lists of equal length for figures that match the samples.
    const int count = int(qMin(first.size(), second.size()));
    const quint16 samples = quint16(count);
    QList<quint16> words;
    QList<std::pair<quint16, quint16>> records;
    for (int i = 0; i < count; ++i) {
        // The encoding depends on the family and the channel: only the q7Mu takes 15-bit
        // temperatures, and the second value is a temperature for the oRik and a humidity for the
        // others.
        const quint16 temperature = WordOf(first[i], type == DeviceTypeQ7Mu ? Word15 : Word14);
        const quint16 other = WordOf(second[i], type == DeviceTypeORik ? Word14 : HumidityWord);
        words << temperature << other;
        records.append({temperature, other});
    }
    switch (type) {
    case DeviceTypeORik: {
        ORikConfig sector = ORikRecordingSector(firstSample, interval, samples);
        // The figures must be in the sector before the data file is built, since that call copies
        // the sector into bytes.
        KeepFigures(sector.intTemp, first);
        KeepFigures(sector.extTemp, second);
        return {"oRik", ORikDataFile(sector, records), ORikConfig::SampleOffset + 4 * count};
    }
    case DeviceTypeQ7LcdMu: {
        Q7LcdMuConfig sector = RecordingSectorMu("q7LcdMuH", 1 << Q7LcdMuBit::HumidityChannel, firstSample, interval,
                                                 samples);
        sector.pdf.graphHeight = kGraphHeight;
        ComputeQ7LcdMuBatteryLevel(sector);
        KeepFigures(sector.intTemp, first);
        KeepFigures(sector.intHum, second);
        return {"q7LcdMu", DataFileMu(sector, words), sector.SampleOffset() + 4 * count};
    }
    case DeviceTypeQ7Mu: {
        Q7MuConfig sector = Q7MuRecordingSector("q7MuH", firstSample, interval, samples);
        sector.pdf.graphHeight = kGraphHeight;
        ComputeBatteryLevel(sector);
        KeepFigures(sector.intTemp, first);
        KeepFigures(sector.intHum, second);
        return {"q7Mu", Q7MuDataFile(sector, words), Q7MuConfig::SampleOffset + 4 * count};
    }
    default:
        return {};
    }
}

QList<LoggerDouble::Family> LoggerDouble::Families()
{
    return {{"q7Lcd", DeviceTypeQ7Lcd}, {"q7LcdMu", DeviceTypeQ7LcdMu}, {"q7Mu", DeviceTypeQ7Mu}, {"oRik", DeviceTypeORik}};
}

// The sector is read back from the data file's own head, so the saved file agrees with what the
// logger holds. The q7LcdMu builder wants the words already extracted, and the sector says where
// they start and how many there are. An unknown type gives an empty array.
QByteArray LoggerDouble::SavedFileOf(quint16 type, const QByteArray& dataFile, const QDateTime& readTime)
{
    switch (type) {
    case DeviceTypeQ7Lcd:
        return BuildQ7LcdSavedFile(LayoutFrom<Q7LcdConfig>(dataFile), dataFile, readTime, QString());
    case DeviceTypeQ7LcdMu: {
        const Q7LcdMuConfig sector = LayoutFrom<Q7LcdMuConfig>(dataFile);
        return BuildQ7LcdMuSavedFile(sector, Q7LcdMuWords(dataFile, sector.SampleOffset(), sector.nbRec), readTime,
                                     QString(), {});
    }
    case DeviceTypeQ7Mu:
        return BuildQ7MuSavedFile(LayoutFrom<Q7MuConfig>(dataFile), dataFile, readTime, QString());
    case DeviceTypeORik:
        return BuildORikSavedFile(LayoutFrom<ORikConfig>(dataFile), dataFile, readTime, QString());
    }
    return {};
}

// The returned function holds a pointer to this double, which must outlive it. A failed write
// returns false before anything is noted or answered.
DriveWriter LoggerDouble::Writer()
{
    return [this](const QString& staging, const QString& target, const QByteArray& bytes) {
        if (!Platform::WriteFileStaged(staging, target, bytes))
            return false;
        // Matches the box logger's "SYSTEM/CMD.TXT" too. Answering within the write means the
        // reply is there when the caller next reads the file, without the poll timer.
        if (target.endsWith("CMD.TXT")) {
            Answer();
        } else {
            // Removing the root leaves the name on the drive, so the target must be given under
            // RootPath. A 512-byte piece written to "A.BIN" there is noted as "A.BIN 512".
            m_firmwareWrites.append(target.mid(RootPath().size()) + " " + QString::number(bytes.size()));
            m_receivedFirmware += bytes;
        }
        return true;
    };
}
