#include "calreference.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <array>
#include <cctype>

namespace {

// Lines this short (the line break counted) carry no sample.
constexpr int kShortestLine = 10;

enum class LineForm { None, Comma, Dash, Misura };

// Reads up to width digits after optional blanks; false when no digit is there.
bool ReadNumber(const char*& p, int width, unsigned& out)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    out = 0;
    int digits = 0;
    for (; digits < width && std::isdigit(static_cast<unsigned char>(*p)); ++digits, ++p)
        out = out * 10 + unsigned(*p - '0');
    return digits > 0;
}

// Three numbers of the given widths joined by separator, as "%02u-%02u-%04u" reads them.
bool ReadTriple(const QByteArray& text, char separator, const std::array<int, 3>& widths, std::array<unsigned, 3>& out)
{
    const char* p = text.constData();
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && *p++ != separator)
            return false;
        if (!ReadNumber(p, widths[size_t(i)], out[size_t(i)]))
            return false;
    }
    return true;
}

// Local date-times to UTC seconds. The samples come in order, so the conversion of the last
// minute is kept: a time-zone rule changes on a whole minute at the finest.
class LocalClock
{
public:
    bool ToUtc(int year, int month, int day, const std::array<unsigned, 3>& hms, double& out)
    {
        const QDate date(year, month, day);
        if (!date.isValid() || hms[0] > 23 || hms[1] > 59 || hms[2] > 59)
            return false;
        const qint64 minuteKey = date.toJulianDay() * 1440 + hms[0] * 60 + hms[1];
        if (minuteKey != m_minuteKey) {
            m_minuteKey = minuteKey;
            m_minuteStart = QDateTime(date, QTime(int(hms[0]), int(hms[1]))).toSecsSinceEpoch();
        }
        out = double(m_minuteStart + hms[2]);
        return true;
    }

private:
    qint64 m_minuteKey = -1;
    qint64 m_minuteStart = 0;
};

LineForm FormOf(const QByteArray& line, bool commaExport)
{
    if (commaExport)
        return LineForm::Comma;
    if (line.size() > 5 && line[2] == '-' && line[5] == '-')
        return LineForm::Dash;
    if (line.size() > 5 && line[2] == '/' && line[5] == '/' && line.contains("Misura"))
        return LineForm::Misura;
    return LineForm::None;
}

bool ReadValue(const QByteArray& field, double& out)
{
    bool ok = false;
    out = field.trimmed().toDouble(&ok);
    return ok;
}

struct Sample
{
    double time = 0.0, value = 0.0;
};

// One line of a known form to a sample; false when a field is missing or unreadable.
bool ReadLine(QByteArray line, LineForm form, bool humidity, LocalClock& clock, Sample& sample)
{
    std::array<unsigned, 3> date{}, hms{};
    QList<QByteArray> fields;
    int valueField = 2;
    switch (form) {
    case LineForm::Comma:
        line.replace(".0,", ",");
        line.replace("\r", "").replace("\n", "");
        fields = line.split(',');
        if (fields.size() < 6 || !ReadTriple(fields[5], '-', {4, 2, 2}, date) || !ReadTriple(fields[4], ':', {2, 2, 2}, hms))
            return false;
        break;
    case LineForm::Dash:
        line.replace(',', '.');
        fields = line.split('\t');
        if (fields.size() < (humidity ? 4 : 3))
            return false;
        if (!humidity)
            fields[1].replace('-', ':');
        if (!ReadTriple(fields[0], '-', {2, 2, 4}, date) || !ReadTriple(fields[1], ':', {2, 2, 2}, hms))
            return false;
        // month, day, two-digit year
        date = {date[2] + 2000, date[0], date[1]};
        valueField = humidity ? 3 : 2;
        break;
    case LineForm::Misura:
        line.replace(',', '.');
        line.replace("\r", "").replace("\n", "");
        line.replace("Misura\t", "");
        fields = line.split('\t');
        if (fields.size() < 3 || !ReadTriple(fields[0], '/', {2, 2, 4}, date) || !ReadTriple(fields[1], ':', {2, 2, 2}, hms))
            return false;
        date = {date[2], date[1], date[0]};
        valueField = (humidity || fields.size() == 3) ? 2 : 3;
        break;
    case LineForm::None:
        return false;
    }
    return valueField < fields.size() && ReadValue(fields[valueField], sample.value)
           && clock.ToUtc(int(date[0]), int(date[1]), int(date[2]), hms, sample.time);
}

} // namespace

QString ReferenceSeries::Problem(const QString& path) const
{
    if (!opened)
        return QCoreApplication::translate("CCalReport", "Cannot open the reference file: ") + path;
    if (times.isEmpty())
        return QCoreApplication::translate("CCalReport", "No reference samples in: ") + path;
    if (damaged > 0)
        return QCoreApplication::translate("CCalReport", "%1 damaged lines skipped in: ").arg(damaged) + path;
    return QString();
}

ReferenceSeries ReadReferenceText(const QString& path, bool humidity, double offset)
{
    ReferenceSeries series;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return series;
    series.opened = true;
    bool commaExport = false;
    if (!humidity) {
        // The temperature export opens with a header line that is never a sample.
        commaExport = file.readLine().startsWith("DATA_");
    }
    LocalClock clock;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.size() <= kShortestLine)
            continue;
        const LineForm form = FormOf(line, commaExport);
        if (form == LineForm::None)
            continue;
        Sample sample;
        if (!ReadLine(line, form, humidity, clock, sample)) {
            ++series.damaged;
            continue;
        }
        series.times.append(sample.time + offset);
        series.values.append(sample.value);
    }
    return series;
}
