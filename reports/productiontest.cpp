#include "reports/productiontest.h"

#include "app/cfile.h"
#include "production/productionrules.h"

#include <QRegularExpression>

namespace {

// Field counts of a record line with and without the identity block (Name, Serial,
// Description, Firmware, and vBatt further on); one more when the line ends in a description.
constexpr int kWithIdentity = 15;
constexpr int kWithoutIdentity = 10;

QString Reading(const QString& results, const char* key)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|\\s|\\.)%1=(\\S+)").arg(QLatin1String(key)));
    const QRegularExpressionMatch match = pattern.match(results);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

ProductionTest ParseProductionTest(const QString& line)
{
    QString text = NormaliseLogLine(line);
    text.remove(QStringLiteral("\r\n"));
    const QStringList f = text.split(QLatin1Char(','));
    ProductionTest t;
    int at = 0;
    if (f.size() == kWithIdentity || f.size() == kWithIdentity + 1)
        at = 4;
    else if (f.size() != kWithoutIdentity && f.size() != kWithoutIdentity + 1)
        return t;
    const int success = at == 4 ? 14 : 9;
    if (f[success] != QLatin1String("YES") && f[success] != QLatin1String("ERROR"))
        return t;
    const QStringList stamp = f[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (stamp.size() != 2)
        return t;
    t.valid = true;
    t.time = stamp[0];
    t.date = stamp[1];
    if (at == 4)
        t.serial = f[2];
    t.templatePath = f[at + 1];
    t.turnOff = f[at + 2];
    t.cleanCal = f[at + 3];
    t.statement = f[at + 4];
    t.doubleCheck = f[at + 5];
    t.loggerTime = f[at + 6];
    t.results = f[at + 7].trimmed();
    t.success = f[success];
    t.temperature = Reading(t.results, "T");
    t.humidity = Reading(t.results, "H");
    // What is left of the result text once the readings are out: the run's outcome and remarks.
    QString rest = t.results;
    rest.remove(QRegularExpression(QStringLiteral("[TH]=\\S+")));
    t.notes = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return t;
}

QString FindProductionTest(CFile& files, const QString& folder, const QString& serial)
{
    if (serial.isEmpty())
        return QString();
    QStringList exact;
    for (const QString& path : files.ListFiles(folder, QStringLiteral("*.csv"), 0)) {
        for (const QString& line : files.FindLines(path, serial)) {
            const ProductionTest test = ParseProductionTest(line);
            if (test.valid && test.serial == serial)
                exact << line;
        }
    }
    return NewestTestRecord(exact);
}
