// Production serials, the yearly production log and its two lookups.
#include "cproduction.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/logcategories.h"
#include "devices/driverdispatch.h"

#include <QDebug>
#include <QDir>
#include <QFile>

// When the settings hold no latest serial for the device's prefix, the configured serial is handed
// out unchanged and nothing is saved. Otherwise the serial in the settings is replaced by the
// latest one found among the files, advanced by IncrementSerial and saved.
QString CProduction::GenerateSerial()
{
    const QString prefix = SerialPrefix(DeviceName());
    const QString* latest = LatestSerialField(*m_settings, prefix);
    if (!latest || latest->isEmpty())
        return m_settings->prodSerial;
    m_settings->prodSerial = FindLatestSerial(prefix);
    IncrementSerial();
    return m_settings->prodSerial;
}

QString CProduction::FindLatestSerial(const QString& prefix)
{
    const QString root = SerialSearchRoot(m_settings->prodPath);
    if (root.isEmpty())
        return QString();
    return LatestSerialOf(m_app->m_file->ListFiles(root, prefix + "*.*rv", 0), prefix);
}

void CProduction::IncrementSerial()
{
    m_settings->prodSerial = IncrementedSerial(m_settings->prodSerial);
    m_app->m_file->SaveSettings(*m_settings);
}

// Changes the number in memory only; unlike IncrementSerial, it does not save the settings.
void CProduction::NextDescriptionNumber()
{
    bool overflow = false;
    m_settings->prodDescriptionNumber = NextDescriptionNumberText(m_settings->prodDescriptionNumber, &overflow);
    if (overflow)
        qCDebug(lcProduction) << "Overflow detected, adding a digit";
}

// The line goes to the file in one write, so a failure leaves no half line behind.
bool CProduction::LogResult(const LoggerRecord& record, const QString& results)
{
    // The identity remembered by the run is the fallback; it gives way when the record's
    // configuration bytes reach the lambda.
    LogIdentity identity = m_runIdentity;
    WithConfigBytes(record, [&](const quint8* bytes, qsizetype size) {
        identity = IdentityOf(record.m_type, DeviceName(), QByteArray(reinterpret_cast<const char*>(bytes), int(size)));
    });
    // A comma in the results could pass for a field separator, so "25,5" is logged as "25 5".
    QString cleaned = results;
    cleaned.replace(',', ' ');
    const QDateTime now = QDateTime::currentDateTime();
    const QString path = m_settings->prodPath + "/" + ProductionLogName(now.date().year());
    // The log stays on this computer, as the documents of the run do.
    if (m_app->m_loggerDrives.Hold(path))
        return false;
    // The header goes in only when the year's file does not exist yet, in the same write as its
    // first line.
    QString text;
    if (!QFile::exists(path))
        text = ProductionLogHeader(LogSeparator(m_settings->csvSepIndex));
    text += ProductionLogLine(now, identity, *m_settings, m_runLoggerTime, cleaned, m_failed);
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Append) && file.write(bytes) == bytes.size() && file.flush();
}

namespace {

// Looks through each .csv that ListFiles returns for the folder, not just the current year's log,
// so lines of earlier years count too.
QStringList MatchingLines(CFile& files, const QString& folder, const QString& text)
{
    QStringList lines;
    for (const QString& path : files.ListFiles(folder, "*.csv", 0)) {
        qCDebug(lcProduction) << path;
        lines += files.FindLines(path, text);
    }
    return lines;
}

} // namespace

bool CProduction::CheckHistory(const QString& text)
{
    // Without this, a run with no label would search for an empty text; it counts as a failed
    // history instead.
    if (text.isEmpty())
        return false;
    return HistoryAllows(MatchingLines(*m_app->m_file, m_settings->prodPath, text));
}

QString CProduction::FindTestRecord(const QString& serial)
{
    if (serial.isEmpty())
        return QString();
    return NewestTestRecord(MatchingLines(*m_app->m_file, m_settings->prodPath, serial));
}
