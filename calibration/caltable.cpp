#include "caltable.h"

#include "calfit.h"

#include "app/atomicwrite.h"
#include "app/cfile.h"

#include <QSettings>

CalibrationPoints::CalTable MakeCalTable(const QList<CalTablePoint>& points)
{
    CalibrationPoints::CalTable table;
    table.calNbPoint = qint32(qMin<qsizetype>(points.size(), CalTabCoef::MaxPoints));
    for (int i = 0; i < table.calNbPoint; ++i) {
        table.calRef[size_t(i)] = points[i].reference;
        table.calLogg[size_t(i)] = points[i].reading;
    }
    return table;
}

namespace {

void WriteTable(QSettings& ini, const AppSettings& settings, const CalibrationPoints::CalTable& table)
{
    const CalibrationPoints& points = settings.calibration;
    ini.beginGroup("calTable");
    ini.setValue("appVersion", settings.appVersion);
    ini.setValue("sensorId", points.sensorId);
    ini.setValue("calDate", CFile::CalDateText(points.calDate));
    ini.setValue("calDue", CFile::CalDateText(points.calDue));
    const int count = UsablePoints(table.calNbPoint);
    ini.setValue("calNbPoint", count);
    for (int i = 0; i < count; ++i) {
        ini.setValue(QString("calRef%1").arg(i), table.calRef[size_t(i)]);
        ini.setValue(QString("calLogg%1").arg(i), table.calLogg[size_t(i)]);
    }
    ini.endGroup();
}

} // namespace

bool WriteCalTableFile(const AppSettings& settings, const CalibrationPoints::CalTable& table, bool timeStamp,
                       QString* writtenPath, QString* error)
{
    const QString path = CFile::CalFilePath(settings, timeStamp, "_table.ini");
    if (path.isEmpty())
        return false;
    if (writtenPath)
        *writtenPath = path;
    return WriteIniFileAtomic(path, [&](QSettings& ini) { WriteTable(ini, settings, table); }, error);
}
