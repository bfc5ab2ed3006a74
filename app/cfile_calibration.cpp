// Calibration coefficient files: the calibration record as INI text. Section "Settings" holds the
// identifier, the dates and the point sets (humidity variant: working temperature set and
// humidity set; ambient variant: the two channels of a high-temperature model); an optional
// section "calTable" holds a calibration table. Seven slots of each array are always written,
// so older readers find what they expect; points beyond the seventh follow up to the count.
#include "cfile.h"

#include "appsettings.h"
#include "atomicwrite.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <cmath>
#include <type_traits>

namespace {

constexpr int kFileSlots = 7;
constexpr const char* kDateFormat = "MM/dd/yyyy";
constexpr const char* kStampFormat = "_yyyyMMdd_hhmmss";

int Usable(qint32 count) { return qBound(0, count, CalTabCoef::MaxPoints); }

// Key stems of one point set; a set without coefficients of its own has no coeff stem.
struct SetKeys
{
    const char* ref;
    const char* logg;
    const char* coeff;
    const char* adj;
    const char* newErr;
    const char* newVal;
};
constexpr SetKeys kTemperatureKeys{"calRef", "calLogg", "calCoeff", "calAdj", "calNewErr", "calNewVal"};
constexpr SetKeys kAmbientKeys{"calRefAmbient", "calLoggAmbient", "calCoeffAmbient",
                               "calAdjAmbient", "calNewErrAmbient", "calNewValAmbient"};
constexpr SetKeys kHumidityKeys{"calRefHum", "calLoggHum", nullptr, "calAdjHum", "calNewErrHum", "calNewValHum"};

// The arrays of one set, in the order of its keys; const for writing.
template <class Values>
struct SetArraysOf
{
    Values* ref;
    Values* logg;
    Values* coeff;
    Values* adj;
    Values* newErr;
    Values* newVal;
};
using SetArrays = SetArraysOf<CalTabCoef::Values>;
using ConstSetArrays = SetArraysOf<const CalTabCoef::Values>;

template <class Set>
auto ArraysOf(Set& set)
{
    return SetArraysOf<std::remove_reference_t<decltype((set.calRef))>>{
        &set.calRef, &set.calLogg, &set.calCoeff, &set.calAdj, &set.calNewErr, &set.calNewVal};
}
template <class Points>
auto HumidityArrays(Points& p)
{
    return SetArraysOf<std::remove_reference_t<decltype((p.calRefHum))>>{
        &p.calRefHum, &p.calLoggHum, nullptr, &p.calAdjHum, &p.calNewErrHum, &p.calNewValHum};
}

QString Key(const char* stem, int index) { return QString::fromLatin1(stem) + QString::number(index); }

// Reads values of the current section. An absent key reads as 0, empty text or a null date; a
// key that is there but holds no valid value marks the file as damaged.
class IniReader
{
public:
    explicit IniReader(QSettings& ini)
        : m_ini(ini)
    {
    }
    bool Damaged() const { return m_damaged; }
    bool Has(const QString& key) const { return m_ini.contains(key); }

    double Number(const QString& key)
    {
        if (!Has(key))
            return 0.0;
        bool ok = false;
        const double value = m_ini.value(key).toDouble(&ok);
        return Check(ok && std::isfinite(value)) ? value : 0.0;
    }
    qint32 Count(const QString& key)
    {
        if (!Has(key))
            return 0;
        bool ok = false;
        const int value = m_ini.value(key).toInt(&ok);
        return Check(ok && value >= 0) ? value : 0;
    }
    QDate Date(const QString& key)
    {
        const QString text = m_ini.value(key).toString();
        if (text.isEmpty())
            return {};
        const QDate date = QDate::fromString(text, kDateFormat);
        return Check(date.isValid()) ? date : QDate();
    }
    QString Text(const QString& key) { return m_ini.value(key).toString(); }

private:
    bool Check(bool valid)
    {
        m_damaged = m_damaged || !valid;
        return valid;
    }
    QSettings& m_ini;
    bool m_damaged = false;
};

// Slots 0 to 6 always; then the further points up to the count. A file that stops short of its
// count (older files kept seven points whatever the count) gives the points it holds: the count
// is cut to them rather than leaving stale entries in the set.
void ReadSet(IniReader& in, const SetKeys& keys, const SetArrays& set, qint32* count)
{
    const auto readPoint = [&](int i) {
        const size_t p = size_t(i);
        (*set.ref)[p] = in.Number(Key(keys.ref, i));
        (*set.logg)[p] = in.Number(Key(keys.logg, i));
        if (keys.coeff && i < kFileSlots)
            (*set.coeff)[p] = in.Number(Key(keys.coeff, i));
        (*set.adj)[p] = in.Number(Key(keys.adj, i));
        (*set.newErr)[p] = in.Number(Key(keys.newErr, i));
        (*set.newVal)[p] = in.Number(Key(keys.newVal, i));
    };
    for (int i = 0; i < kFileSlots; ++i)
        readPoint(i);
    for (int i = kFileSlots; i < Usable(*count); ++i) {
        if (!in.Has(Key(keys.ref, i))) {
            *count = i;
            return;
        }
        readPoint(i);
    }
}

void WriteSet(QSettings& ini, const SetKeys& keys, const ConstSetArrays& set, qint32 count)
{
    const int points = qMax(kFileSlots, Usable(count));
    const auto write = [&](const char* stem, const CalTabCoef::Values* values, int keyCount) {
        for (int i = 0; i < keyCount; ++i)
            ini.setValue(Key(stem, i), (*values)[size_t(i)]);
    };
    write(keys.ref, set.ref, points);
    write(keys.logg, set.logg, points);
    if (keys.coeff)
        write(keys.coeff, set.coeff, kFileSlots);
    write(keys.adj, set.adj, points);
    write(keys.newErr, set.newErr, points);
    write(keys.newVal, set.newVal, points);
}

void ReadCalTableSection(QSettings& ini, CalibrationPoints& p, bool* damaged)
{
    ini.beginGroup("calTable");
    IniReader in(ini);
    p.calTable.calNbPoint = in.Count("calNbPoint");
    for (int i = 0; i < Usable(p.calTable.calNbPoint); ++i) {
        p.calTable.calRef[size_t(i)] = in.Number(Key("calRef", i));
        p.calTable.calLogg[size_t(i)] = in.Number(Key("calLogg", i));
    }
    ini.endGroup();
    *damaged = *damaged || in.Damaged();
}

// Identifier, dates and the working count, shared by both variants.
void ReadHead(IniReader& in, CalibrationPoints& p)
{
    p.sensorId = in.Text("sensorId");
    p.calDate = in.Date("calDate");
    p.calDue = in.Date("calDue");
    p.calNbPoint = in.Count("calNbPoint");
}

void WriteHead(QSettings& ini, const AppSettings& settings)
{
    const CalibrationPoints& p = settings.calibration;
    ini.setValue("appVersion", settings.appVersion);
    ini.setValue("sensorId", p.sensorId);
    ini.setValue("calDate", CFile::CalDateText(p.calDate));
    ini.setValue("calDue", CFile::CalDateText(p.calDue));
    ini.setValue("calNbPoint", p.calNbPoint);
}

// Opens a calibration file for reading: it must exist, parse, and hold one of the two sections.
bool OpenForReading(const QString& path, QSettings& ini)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable() || ini.status() != QSettings::NoError)
        return false;
    const QStringList sections = ini.childGroups();
    return sections.contains("Settings") || sections.contains("calTable");
}

// Reads the file into a copy with read(ini, copy, damaged); the record changes only when the
// whole file was read without a damaged value.
template <class Read>
bool ReadInto(const QString& path, CalibrationPoints& points, Read read)
{
    QSettings ini(path, QSettings::IniFormat);
    if (!OpenForReading(path, ini))
        return false;
    CalibrationPoints next = points;
    bool damaged = false;
    read(ini, next, &damaged);
    ReadCalTableSection(ini, next, &damaged);
    if (damaged)
        return false;
    points = next;
    return true;
}

// Writes the section through write(ini), the file whole or not at all, and reports whether it
// reached the disk (error: why not).
template <class Write>
bool WriteFile(const AppSettings& settings, bool timeStamp, QString* writtenPath, QString* error, Write write)
{
    const QString path = CFile::CalFilePath(settings, timeStamp, ".ini");
    if (path.isEmpty())
        return false;
    if (writtenPath)
        *writtenPath = path;
    return WriteIniFileAtomic(
        path,
        [&](QSettings& ini) {
            ini.beginGroup("Settings");
            WriteHead(ini, settings);
            write(ini, settings.calibration);
            ini.endGroup();
        },
        error);
}

} // namespace

bool CFile::IsPlainFileName(const QString& name)
{
    for (const QChar c : name) {
        if (c == '/' || c == '\\' || c == ':' || c.category() == QChar::Other_Control)
            return false;
    }
    return name != "." && name != "..";
}

QString CFile::CalFilePath(const AppSettings& settings, bool timeStamp, const QString& suffix)
{
    const QString& id = settings.calibration.sensorId;
    if (!IsPlainFileName(id) || settings.CalHomePath.isEmpty() || !QFileInfo(settings.CalHomePath).isDir())
        return {};
    const QString stamp = timeStamp ? QDateTime::currentDateTime().toString(kStampFormat) : QString();
    return settings.CalHomePath + "/" + id + stamp + suffix;
}

QString CFile::CalDateText(const QDate& date) { return date.toString(kDateFormat); }

bool CFile::ReadCalFile(const QString& path, CalibrationPoints& points)
{
    return ReadInto(path, points, [](QSettings& ini, CalibrationPoints& p, bool* damaged) {
        ini.beginGroup("Settings");
        IniReader in(ini);
        ReadHead(in, p);
        ReadSet(in, kTemperatureKeys, ArraysOf(p), &p.calNbPoint);
        p.calNbPointHum = in.Count("calNbPointHum");
        if (p.calNbPointHum != 0) {
            ReadSet(in, kHumidityKeys, HumidityArrays(p), &p.calNbPointHum);
            p.calCoeffHumC0 = in.Number("calCoeffHumC0");
            p.calCoeffHumC1 = in.Number("calCoeffHumC1");
        }
        ini.endGroup();
        *damaged = in.Damaged();
    });
}

bool CFile::ReadCalFileAmbient(const QString& path, CalibrationPoints& points)
{
    return ReadInto(path, points, [](QSettings& ini, CalibrationPoints& p, bool* damaged) {
        ini.beginGroup("Settings");
        IniReader in(ini);
        ReadHead(in, p);
        ReadSet(in, kTemperatureKeys, ArraysOf(p.calTabCoefIntHT), &p.calNbPoint);
        CalTabCoef& ambient = p.calTabCoefAmbientHT;
        ambient.calNbPoint = in.Count("calNbPointAmbient");
        if (ambient.calNbPoint != 0) {
            ReadSet(in, kAmbientKeys, ArraysOf(ambient), &ambient.calNbPoint);
            p.calCoeffHumC0 = in.Number("calCoeffHumC0");
            p.calCoeffHumC1 = in.Number("calCoeffHumC1");
        }
        ini.endGroup();
        // The internal channel becomes the working set; the count read above stays.
        const qint32 count = p.calNbPoint;
        static_cast<CalTabCoef&>(p) = p.calTabCoefIntHT;
        p.calNbPoint = count;
        *damaged = in.Damaged();
    });
}

bool CFile::WriteCalFile(const AppSettings& settings, bool timeStamp, QString* writtenPath, QString* error)
{
    return WriteFile(settings, timeStamp, writtenPath, error, [](QSettings& ini, const CalibrationPoints& p) {
        WriteSet(ini, kTemperatureKeys, ArraysOf(p), p.calNbPoint);
        ini.setValue("calNbPointHum", p.calNbPointHum);
        if (p.calNbPointHum == 0)
            return;
        WriteSet(ini, kHumidityKeys, HumidityArrays(p), p.calNbPointHum);
        ini.setValue("calCoeffHumC0", p.calCoeffHumC0);
        ini.setValue("calCoeffHumC1", p.calCoeffHumC1);
    });
}

bool CFile::WriteCalFileAmbient(const AppSettings& settings, bool timeStamp, QString* writtenPath,
                                QString* error)
{
    return WriteFile(settings, timeStamp, writtenPath, error, [](QSettings& ini, const CalibrationPoints& p) {
        // The internal channel's points under the working set's count.
        WriteSet(ini, kTemperatureKeys, ArraysOf(p.calTabCoefIntHT), p.calNbPoint);
        ini.setValue("calNbPointAmbient", p.calTabCoefAmbientHT.calNbPoint);
        if (p.calTabCoefAmbientHT.calNbPoint != 0)
            WriteSet(ini, kAmbientKeys, ArraysOf(p.calTabCoefAmbientHT), p.calTabCoefAmbientHT.calNbPoint);
    });
}
