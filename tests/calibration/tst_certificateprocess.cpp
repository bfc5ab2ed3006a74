// The automatic certificate process against a stand-in of the window: a run over three loggers
// that uploads nothing, the plateau check, a failing plateau, a server that never answers, and
// the Auto button.
#include "testenv.h"

#include "calibration/certificateprocess.h"

namespace QUORV_TEST_UNIT {

namespace {

CalPlateau Fitted(double reference, double adjusted, bool fitted = true, bool steady = true)
{
    CalPlateau p;
    p.refAverage = reference;
    p.adjusted = adjusted;
    p.fitted = fitted;
    if (steady)
        p.logValues = {adjusted};
    return p;
}

// The window as the process sees it: loggers by serial, the current one, and what was done.
struct World
{
    QStringList serials{"S1", "S2", "S3"};
    int current = 0;
    QList<double> adjustedOffsets{0.1, 0.1, 0.1}; // per logger, of its one plateau
    bool replies = true;
    bool refused = false;
    QStringList statuses, certificates;
    int restores = 0;
    CalReportAnalysis report;
    AppSettings settings;
    int state = 0;
    CertificateProcess process{state, report, settings};

    World()
    {
        settings.calRepAccuracy = 0.3;
        settings.calRepAccuracyHum = 2.0;
        CertificateProcess::Steps& s = process.m_steps;
        s.loggerCount = [this] { return int(serials.size()); };
        s.hasCurrent = [this] { return current >= 0 && current < serials.size(); };
        s.currentSerial = [this] { return serials.value(current); };
        s.selectLoggerRow = [this](int row) { current = row; };
        s.setAsFound = [] {};
        s.setAsLeft = [] {};
        // The adjustment fits the logger's plateaus.
        s.setAdjust = [this] {
            report.m_plateaus = {Fitted(20.0, 20.0 + adjustedOffsets.value(current)), Fitted(40.0, 40.0)};
        };
        s.clearCalibrationReply = [] {};
        s.calibrationReply = [this] {
            if (refused)
                return CertificateProcess::Reply::Failed;
            return replies ? CertificateProcess::Reply::Arrived : CertificateProcess::Reply::Waiting;
        };
        s.createCertificate = [this] {
            certificates << serials[current];
            return QString();
        };
        s.clearSensorId = [] {};
        s.restoreReportKind = [this] { ++restores; };
        s.updateGraph = [] {};
        s.status = [this](const QString& text, int) { statuses << text; };
    }
    // Ticks until the run is idle again; the number of ticks it took.
    int Run(int limit = 1000)
    {
        process.Toggle();
        int ticks = 0;
        while (state != 0 && ticks < limit) {
            process.Step();
            ++ticks;
        }
        return ticks;
    }
};

} // namespace

class TstCertificateProcess : public QObject
{
    Q_OBJECT

private slots:
    void threeLoggersThreeCertificates()
    {
        World w;
        // A certificate server set changes nothing: nine steps a logger, none of them an upload.
        w.settings.calCertServerAddress = "127.0.0.1/calCert";
        QCOMPARE(w.Run(), 1 + 3 * 9 + 1);
        QCOMPARE(w.certificates, QStringList({"S1", "S2", "S3"}));
        QCOMPARE(w.statuses.first(), QString("Initialize CalCert Auto process..."));
        // Each logger's first message names the logger current before it.
        QCOMPARE(w.statuses.mid(1, 7), QStringList({"Select Logger:S1", "Set As Found:S1", "Set As Left:S1",
                                                   "Set Adjust:S1", "Check results:S1", "Create CalCert Report:S1",
                                                   "Select Logger:S1"}));
        QVERIFY(w.statuses.contains("Select Logger:S2"));
        QCOMPARE(w.statuses.last(), QString("CalReport Auto: done..."));
        QCOMPARE(w.restores, 1);
        QVERIFY(w.statuses.filter("Upload").isEmpty());
    }

    // The run ends at the first failing plateau, without its certificate.
    void failingPlateauStopsTheRun()
    {
        World w;
        w.adjustedOffsets = {0.1, 0.5, 0.1};
        w.Run();
        QCOMPARE(w.certificates, QStringList({"S1"}));
        QVERIFY2(w.statuses.last().startsWith("CalReport Auto: ERROR..."), qPrintable(w.statuses.last()));
        QVERIFY(w.statuses.last().contains("S2"));
        QVERIFY(w.process.m_autoError);
    }

    void plateauCheck_data()
    {
        QTest::addColumn<QList<CalPlateau>>("temperature");
        QTest::addColumn<QList<CalPlateau>>("humidity");
        QTest::addColumn<bool>("secondSelected");
        QTest::addColumn<bool>("pass");
        const QList<CalPlateau> good{Fitted(20.0, 20.1), Fitted(40.0, 40.0)};
        QTest::newRow("within") << good << QList<CalPlateau>() << true << true;
        QTest::newRow("on the limit") << QList<CalPlateau>{Fitted(20.0, 20.25), Fitted(40.0, 40.0)} << QList<CalPlateau>()
                                      << true << true;
        QTest::newRow("outside") << QList<CalPlateau>{Fitted(20.0, 19.6), Fitted(40.0, 40.0)} << QList<CalPlateau>()
                                 << true << false;
        QTest::newRow("outside but not selected") << QList<CalPlateau>{Fitted(20.0, 20.0), Fitted(40.0, 45.0)}
                                                  << QList<CalPlateau>() << false << true;
        QTest::newRow("humidity on the limit") << good << QList<CalPlateau>{Fitted(50.0, 48.0), Fitted(70.0, 70.0)}
                                               << true << true;
        QTest::newRow("humidity outside") << good << QList<CalPlateau>{Fitted(50.0, 52.01), Fitted(70.0, 70.0)}
                                          << true << false;
        // A calibration point the fit did not take has no adjusted value to judge.
        QTest::newRow("steady but not fitted") << QList<CalPlateau>{Fitted(20.0, 20.0), Fitted(40.0, 40.0, false)}
                                               << QList<CalPlateau>() << true << false;
        QTest::newRow("unsteady is no point") << QList<CalPlateau>{Fitted(20.0, 20.0), Fitted(40.0, 99.0, false, false)}
                                              << QList<CalPlateau>() << true << true;
        QTest::newRow("nothing fitted") << QList<CalPlateau>() << QList<CalPlateau>() << true << false;
    }
    void plateauCheck()
    {
        CalReportAnalysis report;
        AppSettings settings;
        settings.calRepAccuracy = 0.25;
        settings.calRepAccuracyHum = 2.0;
        QFETCH(QList<CalPlateau>, temperature);
        QFETCH(QList<CalPlateau>, humidity);
        QFETCH(bool, secondSelected);
        report.m_plateaus = temperature;
        report.m_plateausHum = humidity;
        report.m_selected[1] = secondSelected;
        QStringList trace;
        QTEST(CertificateProcess::PlateausPass(report, settings, &trace), "pass");
    }

    // Without a reply the run gives up with its reason instead of waiting for ever.
    void serverThatNeverAnswers()
    {
        World w;
        w.replies = false;
        const int ticks = w.Run();
        QCOMPARE(ticks, 1 + 2 + CertificateProcess::ReplyTimeoutTicks + 1);
        QVERIFY(w.certificates.isEmpty());
        QCOMPARE(w.statuses.last(), QString("CalReport Auto: ERROR... No calibration reply from the server for S1."));
    }

    // A reply the channel refused (another serial, an error page, too late) stops the run at once.
    void refusedCalibrationReply()
    {
        World w;
        w.refused = true;
        QCOMPARE(w.Run(), 1 + 3 + 1);
        QCOMPARE(w.statuses.last(),
                 QString("CalReport Auto: ERROR... The calibration of S1 could not be fetched from the server."));
        QVERIFY(w.certificates.isEmpty());
    }

    void autoButtonAndEdges()
    {
        World w;
        w.process.Toggle();
        w.process.Toggle();
        QCOMPARE(w.state, 0);
        QCOMPARE(w.statuses, QStringList({"CalReport Auto: Stoped !"}));

        World none;
        none.serials.clear();
        none.Run();
        QCOMPARE(none.statuses.last(), QString("CalReport Auto: ERROR... No logger is open."));
        QCOMPARE(none.restores, 0);

        // Files closed during the run stop it rather than select rows that are gone.
        World shrinking;
        shrinking.process.m_steps.clearSensorId = [&shrinking] { shrinking.serials.removeLast(); };
        shrinking.Run();
        QCOMPARE(shrinking.certificates, QStringList({"S1", "S2"}));
        QVERIFY(shrinking.statuses.last().contains("closed during the run"));
    }
};

QUORV_TEST_MAIN(TstCertificateProcess)
#include "tst_certificateprocess.moc"
} // namespace QUORV_TEST_UNIT
