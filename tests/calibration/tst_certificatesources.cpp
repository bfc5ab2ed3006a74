// The sources of a run's certificates: the loggers' data files without the reference loggers'
// own, and the reference's chamber place from its file name.
#include "testenv.h"

#include "calibration/certificatesources.h"

#include <QDir>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

class TstCertificateSources : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void loggerFiles_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("referenceHum");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"A0000001_x.qrv", "B0000002_x.QRV", "REF00042_a.qrv", "REF00042_b.qrv", "RH000007_a.qrv"};
        QTest::newRow("text references exclude nothing") << "/r/REF00042_(3,7,0).txt" << "/r/RH000007.txt" << all;
        // Neither REF00042 file bears the reference's full name, yet both are to go, as is
        // RH000007_a.qrv for RH000007_hum.qrv: what counts is the serial before the underscore.
        QTest::newRow("reference loggers' own files") << "/r/REF00042_(3,7,0).qrv" << "/r/RH000007_hum.qrv"
                                                      << QStringList{"A0000001_x.qrv", "B0000002_x.QRV"};
        // The suffix of a reference is matched by case, while the folder's own B0000002_x.QRV
        // still counts as a logger file.
        QTest::newRow("upper-case reference is read as text") << "/r/REF00042.QRV" << "" << all;
    }
    void loggerFiles()
    {
        const QString folder = m_dir.filePath("loggers");
        // A folder whose name ends like a data file; like notes.txt below, it must not turn up in
        // the result.
        QDir().mkpath(folder + "/sub.qrv");
        for (const char* name : {"A0000001_x.qrv", "B0000002_x.QRV", "REF00042_a.qrv", "REF00042_b.qrv",
                                 "RH000007_a.qrv", "notes.txt"})
            QVERIFY(QuorvTest::WriteTestFile(folder + "/" + name, "x"));
        QFETCH(QString, reference);
        QFETCH(QString, referenceHum);
        QFETCH(QStringList, expected);
        for (QString& name : expected)
            name = folder + "/" + name;
        // QCOMPARE on lists also checks the order, so the files must come back sorted by name and
        // with their full path.
        QCOMPARE(ReportLoggerFiles(folder, reference, referenceHum), expected);
        // An empty folder name must give an empty list, not the files of the working directory.
        QVERIFY(ReportLoggerFiles(QString(), reference, referenceHum).isEmpty());
    }

    void referencePosition_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("level");
        QTest::newRow("three numbers") << "/refs/REF_1_(3,7,0).qrv" << true << 3 << 7 << 0;
        QTest::newRow("last brackets") << "/refs/R_(1,1,1)_(12,4,2).qrv" << true << 12 << 4 << 2;
        // In the rows that find nothing, the expected 9s are the start values of the position, so
        // a failed parse must leave it untouched.
        QTest::newRow("no brackets") << "/refs/REF.qrv" << false << 9 << 9 << 9;
        QTest::newRow("two numbers") << "/refs/REF_(3,7).qrv" << false << 9 << 9 << 9;
        QTest::newRow("text file") << "/refs/REF_(3,7,0).txt" << false << 9 << 9 << 9;
    }
    void referencePosition()
    {
        QFETCH(QString, file);
        ChamberPosition position{9, 9, 9};
        // This call fills the position, so it has to stay ahead of the three comparisons below.
        QTEST(ReferencePosition(file, position), "found");
        QTEST(position.col, "col");
        QTEST(position.row, "row");
        QTEST(position.level, "level");
    }
};

QUORV_TEST_MAIN(TstCertificateSources)
#include "tst_certificatesources.moc"
} // namespace QUORV_TEST_UNIT
