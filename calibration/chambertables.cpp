/*
 * Turns a JSON text into grids by level and set point, and looks single values up in them. Parsing
 * goes down from level to set point to table to row, and only a grid that passes HasShape is
 * stored. The lookup relies on this, so both calls must be given the same shape.
 */
#include "chambertables.h"
#include "app/logcategories.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

// One row of numbers; empty when a value is no number.
QList<double> ReadRow(const QJsonArray& row, const QString& level, int setPoint)
{
    // An empty result makes ReadTable drop the row, which leaves the table too short for its
    // shape: with 2 rows expected and one of them bad, 1 remains and HasShape refuses the set
    // point.
    QList<double> values;
    for (const QJsonValue& value : row) {
        if (!value.isDouble()) {
            qCDebug(lcCalibration) << "Invalid value in table for level" << level << "set point" << setPoint;
            return {};
        }
        values.append(value.toDouble());
    }
    return values;
}

ChamberTable ReadTable(const QJsonArray& rows, const QString& level, int setPoint)
{
    ChamberTable table;
    for (const QJsonValue& row : rows) {
        if (!row.isArray()) {
            qCDebug(lcCalibration) << "Row is not an array for level" << level << "set point" << setPoint;
            return {};
        }
        const QList<double> values = ReadRow(row.toArray(), level, setPoint);
        if (!values.isEmpty())
            table.append(values);
    }
    return table;
}

bool HasShape(const ChamberTable& table, const QSize& shape)
{
    if (table.size() != shape.height())
        return false;
    for (const QList<double>& row : table) {
        if (row.size() != shape.width())
            return false;
    }
    return true;
}

QMap<int, ChamberTable> ReadLevel(const QJsonObject& level, const QString& name, const QSize& shape)
{
    QMap<int, ChamberTable> setPoints;
    for (auto it = level.begin(); it != level.end(); ++it) {
        bool ok = false;
        const int setPoint = it.key().toInt(&ok, 10);
        if (!ok) {
            qCDebug(lcCalibration) << "Invalid set point" << it.key() << "for level" << name;
            continue;
        }
        if (!it.value().isArray()) {
            qCDebug(lcCalibration) << "Set point" << it.key() << "is not an array for level" << name;
            continue;
        }
        const ChamberTable table = ReadTable(it.value().toArray(), name, setPoint);
        if (!HasShape(table, shape)) {
            qCDebug(lcCalibration) << "Invalid table dimensions for level" << name << "set point" << setPoint;
            continue;
        }
        // Keys that give the same number, such as "05" and "5", share one entry; the later one
        // replaces the earlier.
        setPoints.insert(setPoint, table);
    }
    return setPoints;
}

} // namespace

bool ParseChamberTables(const QByteArray& json, const QSize& shape, ChamberTables& tables)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull()) {
        qCDebug(lcCalibration) << "Invalid JSON format in downloaded data";
        return false;
    }
    // Cleared only once the text has parsed, so a broken download leaves the old tables in place.
    // Valid JSON without a usable table does empty them, and the result is still true.
    tables.clear();
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (!it.value().isObject()) {
            qCDebug(lcCalibration) << "Invalid format for level" << it.key();
            continue;
        }
        const QMap<int, ChamberTable> setPoints = ReadLevel(it.value().toObject(), it.key(), shape);
        if (!setPoints.isEmpty())
            tables.insert(it.key(), setPoints);
    }
    if (tables.isEmpty())
        qCDebug(lcCalibration) << "No valid data parsed from JSON";
    return true;
}

double LookupChamberTable(const ChamberTables& tables, const QSize& shape, int level, int setPoint, int row, int col)
{
    constexpr double missing = std::numeric_limits<double>::quiet_NaN();
    const QString key = QString::asprintf("Level %d", level);
    const auto found = tables.find(key);
    if (found == tables.end()) {
        qCDebug(lcCalibration) << "Invalid level:" << key;
        return missing;
    }
    // The order decides ties: asked for 25 with tables at 24 and 26, the lookup takes 24; with
    // tables at 23 and 26 it takes 26, since a step of 1 comes before a step of 2.
    for (int step : {0, -1, 1, -2, 2}) {
        const auto table = found->find(setPoint + step);
        if (table == found->end())
            continue;
        // Checked before at(), which must not be given an index outside the list; row 1 is index
        // 0.
        if (row < 1 || row > shape.height() || col < 1 || col > shape.width()) {
            qCDebug(lcCalibration) << "Invalid position: Row" << row << "Col" << col;
            return missing;
        }
        return table->at(row - 1).at(col - 1);
    }
    qCDebug(lcCalibration) << "No valid set point found within ±2 of" << setPoint << "for level" << key;
    return missing;
}
