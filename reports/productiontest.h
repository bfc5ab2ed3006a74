#pragma once
// One line of the yearly production log read back for a quality report: the fields by the line
// format the bench writes (with or without the logger's identity block), never by a position
// that shifts between families. A line that does not have that format is not a test record.

#include <QString>
#include <QStringList>

class CFile;

struct ProductionTest
{
    bool valid = false;
    QString serial; // empty for a line written without the identity block
    QString date;   // "dd/MM/yyyy"
    QString time;   // "hh:mm:ss"
    QString templatePath;
    QString turnOff, cleanCal, statement, doubleCheck; // "Yes" or "-"
    QString loggerTime;
    QString results;   // the bench's result text
    QString success;   // "YES" or "ERROR", as logged
    QString temperature, humidity; // the values after "T=" and "H=", empty when not logged
    QStringList notes; // the words of the result text besides the readings

    bool Passed() const { return success == QLatin1String("YES"); }
};

// Separators ";" and tab read as ","; a trailing "\r\n" is ignored.
ProductionTest ParseProductionTest(const QString& line);

// The newest test record of exactly this serial among the "*.csv" logs under folder.
QString FindProductionTest(CFile& files, const QString& folder, const QString& serial);
