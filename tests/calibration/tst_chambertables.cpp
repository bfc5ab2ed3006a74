// The chamber lookup tables: the document's checks (shape, rows, values, set-point names), the
// choice of the nearest set point, positions counted from 1, and the misses that must not read as
// a correction.
#include "testenv.h"

#include "calibration/chambertables.h"

#include <cmath>

namespace QUORV_TEST_UNIT {

namespace {

const QSize kShape(10, 24);

// A 24 x 10 table whose cell (row r, column c) holds base + r + c / 100, rows and columns from 1.
QByteArray Table(double base, int rows = 24, int columns = 10, const QByteArray& odd = QByteArray())
{
    QByteArray text = "[";
    for (int r = 1; r <= rows; ++r) {
        text += r > 1 ? ",[" : "[";
        for (int c = 1; c <= columns; ++c)
            text += (c > 1 ? "," : "") + QByteArray::number(base + r + c / 100.0);
        if (r == 2 && !odd.isEmpty())
            text += "," + odd;
        text += "]";
    }
    return text + "]";
}

} // namespace

class TestChamberTables : public QObject
{
    Q_OBJECT
private slots:
    void nearestSetPointAndPositions();
    void documentChecks();
};

void TestChamberTables::nearestSetPointAndPositions()
{
    ChamberTables tables;
    const QByteArray json = "{\"Level 1\": {\"18\": " + Table(1000) + ", \"22\": " + Table(2000) + "},"
                            "\"Level 2\": {\"19\": " + Table(3000) + ", \"21\": " + Table(4000) + "}}";
    QVERIFY(ParseChamberTables(json, kShape, tables));
    struct Case
    {
        int level, setPoint, row, col;
        double expected; // NaN: a miss
    };
    const double nan = std::nan("");
    const QList<Case> cases = {
        {1, 20, 1, 1, 1001.01},  // 18 and 22 equally near: the lower
        {1, 21, 1, 1, 2001.01},  {1, 19, 1, 1, 1001.01}, {1, 18, 24, 10, 1024.10},
        {2, 20, 3, 4, 3003.04},  // 19 before 21
        {1, 25, 1, 1, nan},      // nothing within 2
        {1, 20, 0, 0, nan},      {1, 20, 25, 1, nan}, {1, 20, 1, 11, nan},
        {3, 20, 1, 1, nan},      // no such level
    };
    for (const Case& c : cases) {
        const double value = LookupChamberTable(tables, kShape, c.level, c.setPoint, c.row, c.col);
        const QByteArray name = QByteArray::number(c.level) + "/" + QByteArray::number(c.setPoint) + "/"
                                + QByteArray::number(c.row) + "/" + QByteArray::number(c.col);
        if (std::isnan(c.expected))
            QVERIFY2(std::isnan(value), name);
        else
            QVERIFY2(std::abs(value - c.expected) < 1e-9, name);
    }
}

void TestChamberTables::documentChecks()
{
    ChamberTables tables;
    // 23 rows, a row of 9, a string in a row, a name that is no number: only "5" and "05" are
    // valid, and the later name in sorted order wins.
    const QByteArray json = "{\"Level 1\": {\"1\": " + Table(0, 23) + ", \"2\": " + Table(0, 24, 9) + ", \"3\": "
                            + Table(0, 24, 10, "\"x\"") + ", \"warm\": " + Table(0) + ", \"05\": " + Table(500)
                            + ", \"5\": " + Table(600) + "}, \"Level 2\": {\"1\": " + Table(0, 23)
                            + "}, \"Level 3\": 7}";
    QVERIFY(ParseChamberTables(json, kShape, tables));
    QCOMPARE(tables.keys(), QStringList{"Level 1"}); // a level whose set points all fail is not kept
    QCOMPARE(tables["Level 1"].keys(), QList<int>{5});
    QCOMPARE(LookupChamberTable(tables, kShape, 1, 5, 1, 1), 601.01);

    // No JSON: the tables stay; JSON without a table: they are emptied.
    QVERIFY(!ParseChamberTables("{not json", kShape, tables));
    QCOMPARE(tables.size(), 1);
    QVERIFY(ParseChamberTables("{}", kShape, tables));
    QVERIFY(tables.isEmpty());
}

QUORV_TEST_MAIN(TestChamberTables)
#include "tst_chambertables.moc"
} // namespace QUORV_TEST_UNIT
