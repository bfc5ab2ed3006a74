// Calibration coefficient files and table files: write -> read round trips, the text the files
// hold, their names, and the refusal of damaged files, which leaves the record as it was.
#include "testenv.h"

#include "app/appsettings.h"
#include "app/cfile.h"
#include "calibration/caltable.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

namespace QUORV_TEST_UNIT {

namespace {

const QDate kCalDate(2026, 3, 12);
const QDate kCalDue(2027, 3, 12);

// Values that a careless text form would not bring back: thirds, tiny and large numbers.
double Sample(int set, int array, int i) { return (set + 1) * (-40.0 + 12.345 * i) + array / 3.0 + i * 1e-9; }

void FillSet(CalTabCoef& set, int seed, qint32 count)
{
    set.calNbPoint = count;
    CalTabCoef::Values* arrays[] = {&set.calRef, &set.calLogg, &set.calCoeff, &set.calAdj, &set.calNewErr, &set.calNewVal};
    for (int a = 0; a < 6; ++a)
        for (int i = 0; i < CalTabCoef::MaxPoints; ++i)
            (*arrays[a])[size_t(i)] = Sample(seed, a, i);
}

CalibrationPoints Record(qint32 points, qint32 humidityPoints)
{
    CalibrationPoints cal;
    cal.sensorId = "LS9A123456";
    cal.calDate = kCalDate;
    cal.calDue = kCalDue;
    FillSet(cal, 0, points);
    cal.calNbPointHum = humidityPoints;
    CalTabCoef humidity;
    FillSet(humidity, 5, 0);
    cal.calRefHum = humidity.calRef;
    cal.calLoggHum = humidity.calLogg;
    cal.calAdjHum = humidity.calAdj;
    cal.calNewErrHum = humidity.calNewErr;
    cal.calNewValHum = humidity.calNewVal;
    cal.calCoeffHumC0 = 1.0 / 3.0;
    cal.calCoeffHumC1 = -0.0123456789;
    return cal;
}

// A record full of values no file holds, to see what a reader writes and what it leaves.
CalibrationPoints Stale()
{
    CalibrationPoints cal;
    cal.sensorId = "STALE";
    cal.calDate = QDate(2001, 1, 1);
    FillSet(cal, 9, 3);
    FillSet(cal.calTabCoefIntHT, 9, 3);
    FillSet(cal.calTabCoefAmbientHT, 9, 3);
    cal.calRefHum = cal.calRef;
    cal.calLoggHum = cal.calLogg;
    cal.calNbPointHum = 2;
    cal.calCoeffHumC0 = 99.0;
    cal.calTable.calNbPoint = 2;
    cal.calTable.calRef = cal.calRef;
    return cal;
}

template <class T>
bool SameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The first `entries` entries of the arrays of two sets; of the coefficients the seven there are.
bool SameEntries(const CalTabCoef& a, const CalTabCoef& b, int entries)
{
    const CalTabCoef::Values CalTabCoef::*arrays[] = {&CalTabCoef::calRef, &CalTabCoef::calLogg, &CalTabCoef::calAdj,
                                                      &CalTabCoef::calNewErr, &CalTabCoef::calNewVal};
    for (auto array : arrays)
        if (std::memcmp((a.*array).data(), (b.*array).data(), size_t(entries) * sizeof(double)) != 0)
            return false;
    return std::memcmp(a.calCoeff.data(), b.calCoeff.data(), 7 * sizeof(double)) == 0;
}

bool SameRecord(const CalibrationPoints& a, const CalibrationPoints& b)
{
    return a.calFileName == b.calFileName && a.sensorId == b.sensorId && a.calDate == b.calDate && a.calDue == b.calDue
        && SameBytes(static_cast<const CalTabCoef&>(a), static_cast<const CalTabCoef&>(b))
        && SameBytes(a.calTable, b.calTable) && SameBytes(a.calTabCoefIntHT, b.calTabCoefIntHT)
        && SameBytes(a.calTabCoefAmbientHT, b.calTabCoefAmbientHT) && a.calNbPointHum == b.calNbPointHum
        && SameBytes(a.calRefHum, b.calRefHum) && SameBytes(a.calLoggHum, b.calLoggHum)
        && SameBytes(a.calAdjHum, b.calAdjHum) && SameBytes(a.calNewErrHum, b.calNewErrHum)
        && SameBytes(a.calNewValHum, b.calNewValHum) && a.calCoeffHumC0 == b.calCoeffHumC0
        && a.calCoeffHumC1 == b.calCoeffHumC1;
}

QStringList Lines(const QString& path)
{
    return QString::fromUtf8(QuorvTest::ReadTestFile(path)).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class TstCalFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    AppSettings m_settings;

    int m_written = 0;

    // A new name for each file: the settings class keeps a file it has read and takes it again
    // unless its size or time changed, which a test writing fast can miss.
    QString Write(const QByteArray& text)
    {
        const QString path = m_dir.filePath(QString("given%1.ini").arg(++m_written));
        return QuorvTest::WriteTestFile(path, text) ? path : QString();
    }

private slots:
    void init()
    {
        m_settings = AppSettings();
        m_settings.appVersion = "1.26.02";
        m_settings.CalHomePath = m_dir.path();
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
    }

    // Humidity variant: what was written reads back exactly, counts and all the points the
    // count covers (at least the seven slots every file has); entries beyond stay untouched.
    void roundTrip_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("humidityPoints");
        QTest::newRow("one point") << 1 << 0;
        QTest::newRow("seven points") << 7 << 0;
        QTest::newRow("ten points") << 10 << 0;
        QTest::newRow("32 points") << 32 << 0;
        QTest::newRow("humidity") << 5 << 4;
        QTest::newRow("ten humidity points") << 3 << 10;
    }
    void roundTrip()
    {
        QFETCH(int, points);
        QFETCH(int, humidityPoints);
        m_settings.calibration = Record(points, humidityPoints);
        QString path;
        QVERIFY(CFile::WriteCalFile(m_settings, false, &path));
        QCOMPARE(path, m_dir.filePath("LS9A123456.ini"));

        CalibrationPoints read = Stale();
        const CalibrationPoints stale = read;
        QVERIFY(CFile::ReadCalFile(path, read));
        const CalibrationPoints& written = m_settings.calibration;
        QCOMPARE(read.sensorId, written.sensorId);
        QCOMPARE(read.calDate, kCalDate);
        QCOMPARE(read.calDue, kCalDue);
        QCOMPARE(read.calNbPoint, points);
        const int stored = qMax(7, points);
        QVERIFY(SameEntries(read, written, stored));
        QVERIFY(stored == 32 || read.calRef[size_t(stored)] == stale.calRef[size_t(stored)]);
        QCOMPARE(read.calNbPointHum, humidityPoints);
        if (humidityPoints == 0) {
            // The file has nothing of humidity but its count: the record keeps its own.
            QVERIFY(SameBytes(read.calRefHum, stale.calRefHum));
            QCOMPARE(read.calCoeffHumC0, stale.calCoeffHumC0);
        } else {
            const size_t bytes = size_t(qMax(7, humidityPoints)) * sizeof(double);
            QVERIFY(std::memcmp(read.calRefHum.data(), written.calRefHum.data(), bytes) == 0);
            QVERIFY(std::memcmp(read.calNewValHum.data(), written.calNewValHum.data(), bytes) == 0);
            QCOMPARE(read.calCoeffHumC0, written.calCoeffHumC0);
            QCOMPARE(read.calCoeffHumC1, written.calCoeffHumC1);
        }
        QCOMPARE(read.calTable.calNbPoint, 0);
    }

    // Ambient variant of a high-temperature model: the internal channel's set under the working
    // count, the ambient set under its own; read back, the internal set is also the working set
    // and the humidity coefficients, which such files lack, are 0.
    void ambientRoundTrip()
    {
        CalibrationPoints& cal = m_settings.calibration;
        cal = Record(8, 0);
        FillSet(cal.calTabCoefIntHT, 1, 8);
        FillSet(cal.calTabCoefAmbientHT, 2, 5);
        QString path;
        QVERIFY(CFile::WriteCalFileAmbient(m_settings, false, &path));
        QVERIFY(!Lines(path).contains("calNbPointHum=0"));

        CalibrationPoints read = Stale();
        QVERIFY(CFile::ReadCalFileAmbient(path, read));
        QCOMPARE(read.calNbPoint, 8);
        QVERIFY(SameEntries(read.calTabCoefIntHT, cal.calTabCoefIntHT, 8));
        QVERIFY(SameEntries(read, cal.calTabCoefIntHT, 8));
        QCOMPARE(read.calTabCoefAmbientHT.calNbPoint, 5);
        QVERIFY(SameEntries(read.calTabCoefAmbientHT, cal.calTabCoefAmbientHT, 7));
        QCOMPARE(read.calCoeffHumC0, 0.0);
        QCOMPARE(read.calCoeffHumC1, 0.0);
    }

    // The forms the files share with the maker's server and older versions: section, key names,
    // shortest decimal numbers, "MM/dd/yyyy" dates, an empty value for a null date, seven slots
    // of each array, coefficients never beyond seven.
    void fileText()
    {
        CalibrationPoints& cal = m_settings.calibration;
        cal = Record(10, 0);
        cal.calDue = QDate();
        cal.calRef[0] = 25.0;
        cal.calRef[1] = 0.1;
        cal.calLogg[2] = -12.345;
        QString path;
        QVERIFY(CFile::WriteCalFile(m_settings, false, &path));
        const QStringList lines = Lines(path);
        QCOMPARE(lines.value(0), QString("[Settings]"));
        for (const char* line : {"appVersion=1.26.02", "sensorId=LS9A123456", "calDate=03/12/2026", "calDue=",
                                 "calNbPoint=10", "calRef0=25", "calRef1=0.1", "calLogg2=-12.345", "calNbPointHum=0"})
            QVERIFY2(lines.contains(line), line);
        QVERIFY(lines.contains("calCoeff6=" + QString::number(cal.calCoeff[6], 'g', QLocale::FloatingPointShortest)));
        QVERIFY(lines.filter(QRegularExpression("^calNewVal9=")).size() == 1);
        QVERIFY(lines.filter(QRegularExpression("^calCoeff[7-9]=")).isEmpty());
        QVERIFY(lines.filter(QRegularExpression("^calRef1[0-9]=")).isEmpty());
        QVERIFY(lines.filter(QRegularExpression("Hum[0-9]|HumC")).isEmpty());

        CalibrationPoints read;
        QVERIFY(CFile::ReadCalFile(path, read));
        QVERIFY(!read.calDue.isValid());
    }

    // With a time stamp the name carries the local time of the write.
    void timeStampedName()
    {
        m_settings.calibration = Record(3, 0);
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        QString path;
        QVERIFY(CFile::WriteCalFile(m_settings, true, &path));
        const QRegularExpression name("/LS9A123456_(\\d{8}_\\d{6})\\.ini$");
        const QRegularExpressionMatch match = name.match(path);
        QVERIFY2(match.hasMatch(), qPrintable(path));
        const QDateTime stamp = QDateTime::fromString(match.captured(1), "yyyyMMdd_hhmmss");
        QVERIFY(stamp >= before.addMSecs(-before.time().msec()) && stamp <= QDateTime::currentDateTime());
        QVERIFY(QFile::exists(path));
    }

    // Older files kept seven points whatever their count: the count is cut to the points they hold.
    void olderFileCutToStoredPoints()
    {
        QByteArray text = "[Settings]\nsensorId=OLD1\ncalNbPoint=10\n";
        for (int i = 0; i < 7; ++i)
            text += QString("calRef%1=%2\ncalLogg%1=%3\n").arg(i).arg(i * 10).arg(i * 10 + 0.5).toUtf8();
        CalibrationPoints read = Stale();
        QVERIFY(CFile::ReadCalFile(Write(text), read));
        QCOMPARE(read.calNbPoint, 7);
        QCOMPARE(read.calLogg[6], 60.5);
    }

    // A table file read as a coefficient file: no Settings section, so identifier, dates and the
    // working count are emptied and the table is loaded.
    void tableFileThroughCoefficientReader()
    {
        m_settings.calibration = Record(3, 0);
        const CalibrationPoints::CalTable table = MakeCalTable({{-12.345, 1873.9}, {20.5, 2400.0}, {60.25, 3100.4}});
        QString path;
        QVERIFY(WriteCalTableFile(m_settings, table, false, &path));
        QCOMPARE(path, m_dir.filePath("LS9A123456_table.ini"));
        const QStringList lines = Lines(path);
        QCOMPARE(lines.value(0), QString("[calTable]"));
        for (const char* line : {"appVersion=1.26.02", "sensorId=LS9A123456", "calDate=03/12/2026", "calDue=03/12/2027",
                                 "calNbPoint=3", "calRef0=-12.345", "calLogg0=1873.9", "calRef2=60.25"})
            QVERIFY2(lines.contains(line), line);

        CalibrationPoints read = Stale();
        QVERIFY(CFile::ReadCalFile(path, read));
        QCOMPARE(read.sensorId, QString());
        QVERIFY(!read.calDate.isValid());
        QCOMPARE(read.calNbPoint, 0);
        QCOMPARE(read.calRef[6], 0.0);
        QCOMPARE(read.calNbPointHum, 0);
        QCOMPARE(read.calTable.calNbPoint, 3);
        QCOMPARE(read.calTable.calRef[0], -12.345);
        QCOMPARE(read.calTable.calLogg[2], 3100.4);
    }

    // A table holds 32 points: a longer list is cut for the file; a file that says 40 loads 32
    // points and keeps its count.
    void tableBeyond32()
    {
        QList<CalTablePoint> points;
        for (int i = 0; i < 40; ++i)
            points.append({i * 2.5, 1000.0 + i});
        m_settings.calibration = Record(3, 0);
        const CalibrationPoints::CalTable table = MakeCalTable(points);
        QCOMPARE(table.calNbPoint, 32);
        QString path;
        QVERIFY(WriteCalTableFile(m_settings, table, true, &path));
        QVERIFY(path.endsWith("_table.ini"));
        QVERIFY(Lines(path).contains("calNbPoint=32"));
        QVERIFY(!Lines(path).contains("calRef32=80"));

        QByteArray text = "[calTable]\ncalNbPoint=40\n";
        for (int i = 0; i < 40; ++i)
            text += QString("calRef%1=%1\ncalLogg%1=%2\n").arg(i).arg(2000 + i).toUtf8();
        CalibrationPoints read;
        QVERIFY(CFile::ReadCalFile(Write(text), read));
        QCOMPARE(read.calTable.calNbPoint, 40);
        QCOMPARE(read.calTable.calLogg[31], 2031.0);
    }

    // A damaged or foreign file is refused and the record stays exactly as it was.
    void damagedFilesRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ambientReaderToo");
        const QByteArray head = "[Settings]\nsensorId=X1\ncalNbPoint=3\n";
        QTest::newRow("value not a number") << head + "calRef1=abc\n" << true;
        QTest::newRow("value NaN") << head + "calRef1=nan\n" << true;
        QTest::newRow("value infinite") << head + "calLogg0=inf\n" << true;
        QTest::newRow("value a list") << head + "calRef1=1, 2\n" << true;
        QTest::newRow("negative count") << QByteArray("[Settings]\ncalNbPoint=-3\n") << true;
        QTest::newRow("count not whole") << QByteArray("[Settings]\ncalNbPoint=7.5\n") << true;
        QTest::newRow("humidity count text") << head + "calNbPointHum=some\n" << false;
        QTest::newRow("impossible date") << head + "calDate=13/45/2026\n" << true;
        QTest::newRow("date in another form") << head + "calDue=2026-03-12\n" << true;
        QTest::newRow("table value not a number") << QByteArray("[calTable]\ncalNbPoint=2\ncalRef0=1\ncalLogg1=x\n") << true;
        QTest::newRow("other sections only") << QByteArray("[General]\nfoo=1\n") << true;
        QTest::newRow("empty file") << QByteArray() << true;
        QByteArray binary;
        for (int i = 0; i < 512; ++i)
            binary += char((i * 37) & 0xFF);
        QTest::newRow("binary file") << binary << true;
    }
    void damagedFilesRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ambientReaderToo);
        const QString path = Write(text);
        QList<bool (*)(const QString&, CalibrationPoints&)> readers{&CFile::ReadCalFile};
        if (ambientReaderToo)
            readers << &CFile::ReadCalFileAmbient;
        for (auto read : readers) {
            CalibrationPoints cal = Stale();
            QVERIFY(!read(path, cal));
            QVERIFY(SameRecord(cal, Stale()));
        }
    }

    // A cancelled dialog gives an empty path; a path to nothing, or to a folder, reads nothing.
    void nothingToReadRefused()
    {
        for (const QString& path : {QString(), m_dir.filePath("missing.ini"), m_dir.path()}) {
            CalibrationPoints cal = Stale();
            QVERIFY(!CFile::ReadCalFile(path, cal));
            QVERIFY(!CFile::ReadCalFileAmbient(path, cal));
            QVERIFY(SameRecord(cal, Stale()));
        }
    }

    // A write reports a folder that cannot take the file; a serial that is not a plain file
    // name writes nothing anywhere.
    void writeFailures()
    {
        m_settings.calibration = Record(3, 0);
        m_settings.CalHomePath = m_dir.filePath("no such folder");
        QVERIFY(!CFile::WriteCalFile(m_settings, false));
        QVERIFY(!QDir(m_settings.CalHomePath).exists());

        m_settings.CalHomePath = m_dir.filePath("inner");
        QVERIFY(QDir().mkpath(m_settings.CalHomePath));
        for (const QString& id : {QString("../escape"), QString("a/b"), QString("c:d"), QString("line\nbreak"),
                                  QString("back\\slash"), QString("..")}) {
            m_settings.calibration.sensorId = id;
            QCOMPARE(CFile::CalFilePath(m_settings, false, ".ini"), QString());
            QVERIFY(!CFile::WriteCalFile(m_settings, false));
            QVERIFY(!CFile::WriteCalFileAmbient(m_settings, true));
            QVERIFY(!WriteCalTableFile(m_settings, MakeCalTable({{1.0, 2.0}}), false));
        }
        QVERIFY(QDir(m_settings.CalHomePath).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList());
    }

    // A file rewritten on a full disk stays as it was, and the reason is given.
    void fullDiskKeepsTheFile_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("coefficients") << 0;
        QTest::newRow("ambient coefficients") << 1;
        QTest::newRow("table") << 2;
    }
    void fullDiskKeepsTheFile()
    {
        QFETCH(int, kind);
        m_settings.calibration = Record(3, 0);
        QuorvTest::FullDisk disk(m_settings.calibration.sensorId + (kind == 2 ? "_table.ini" : ".ini"),
                                 "[Settings]\ncalNbPoint=2\n");
        if (!disk.IsMounted())
            QSKIP("needs the right to mount a small file system");
        m_settings.CalHomePath = disk.Root();
        QString error;
        const bool written = kind == 0 ? CFile::WriteCalFile(m_settings, false, nullptr, &error)
            : kind == 1                ? CFile::WriteCalFileAmbient(m_settings, false, nullptr, &error)
                                       : WriteCalTableFile(m_settings, MakeCalTable({{1.0, 2.0}}), false, nullptr, &error);
        QVERIFY(!written);
        QCOMPARE(error, QString("No space left on device"));
        QVERIFY(disk.OldFileKept());
    }
};

QUORV_TEST_MAIN(TstCalFiles)
#include "tst_calfiles.moc"
} // namespace QUORV_TEST_UNIT
