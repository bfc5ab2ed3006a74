// A q7LcdMu logger through the real window, offscreen, against the logger double: the detection
// road and the deferred refresh put it on the Data page with its second channel; a trip shown
// there is the trip's own recording, a channel of a logger listed by channels never picks a
// trip, and choosing the logger in the tree shows the whole recording again.
#include <QApplication>

#include "testenv.h"

#include "../devices/loggerdouble.h"

#include "app/cmainapp.h"
#include "devices/driverdispatch.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QSettings>
#include <QTableView>
#include <QTreeWidget>

namespace {

using namespace Q7LcdMuBit;

const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));

void StoreSettings(bool tripsView)
{
    QSettings store("Quorv", "QuorvManagerAdmin");
    store.clear();
    store.beginGroup("Settings");
    store.setValue("appVersion", "1.26.02");
    store.setValue("language", 3);
    store.setValue("modeCelsius", true);
    store.setValue("flagAutoUpgradeDisable", true);
    store.setValue("dataStatus", 0x8F);
    store.setValue("modeUAEnable", 0);
    store.setValue("modeHVTEnable", tripsView ? 1 : 0);
}

} // namespace

class TstQ7LcdMuWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;

    Ui::MainWindow* Form() const { return m_window->ui; }
    QAbstractItemModel* Model() const { return Form()->m_tableWidgetTable->model(); }

    // The window with the logger's data file plugged, after one tick of detection and one of the
    // window's deferred refresh, showing the Data page.
    void PlugAndShow(LoggerDouble& logger, const QByteArray& dataFile, bool tripsView)
    {
        logger.WriteDataFile(dataFile);
        StoreSettings(tripsView);
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        m_app->m_timer1Sec->stop();
        m_window->m_timer->stop();
        m_window->m_timer1s->stop();
        m_app->m_settings.automtion = 1 << 14;
        Form()->m_tabWidget->setCurrentWidget(Form()->m_table);
        QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer"));
        QCOMPARE(m_app->m_loggers.size(), 1);
        QCOMPARE(m_app->m_loggers[0].m_type, quint16(DeviceTypeQ7LcdMu));
    }

    QString Labelled(const QString& label) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row) {
            if (Model()->index(row, 0).data().toString() == label)
                return Model()->index(row, 3).data().toString();
        }
        return "<no row " + label + ">";
    }
    // Date and time, then the values, of the sample rows at the end of the page.
    QStringList SampleRow(int fromEnd) const
    {
        const int row = Model()->rowCount() - 1 - fromEnd;
        QStringList texts;
        for (int column = 2; column < Model()->columnCount(); ++column)
            texts << Model()->index(row, column).data().toString();
        return texts;
    }
    int SampleRows() const { return Labelled("Total Records:").toInt(); }

private slots:
    void init() { qunsetenv("QUORV_DRIVES"); }
    void cleanup() { m_window.reset(); }

    void secondChannelOnDataPage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint8>("channels");
        QTest::addColumn<QList<quint16>>("secondWords");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("humidity") << "q7LcdMuH" << quint8(0x04)
                                  << QList<quint16>{LoggerDouble::HumidityWord(45.5), LoggerDouble::HumidityWord(46.0),
                                                    LoggerDouble::HumidityWord(47.25)}
                                  << "Internal R.H.%" << QStringList{"01/01/2026 00:02:00", "22.00", "47.25"};
        QTest::newRow("light") << "q7LcdMuL" << quint8(0x09) << QList<quint16>{120, 0, 240} << "Internal Lux"
                               << QStringList{"01/01/2026 00:02:00", "22.00", "240"};
    }
    void secondChannelOnDataPage()
    {
        QFETCH(QString, model);
        QFETCH(quint8, channels);
        QFETCH(QList<quint16>, secondWords);
        QFETCH(QString, header);
        QFETCH(QStringList, lastRow);
        const Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu(model, channels, kStart, 60, 3);
        QList<quint16> words;
        for (int r = 0; r < 3; ++r)
            words << LoggerDouble::Word14(20.0 + r) << secondWords[r];
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, words), false);
        QCOMPARE(Labelled("Device Name:"), model);
        // The logger counts the sample words of both channels.
        QCOMPARE(Labelled("Total Records:"), QString("6"));
        QCOMPARE(SampleRow(2).value(0), QString("01/01/2026 00:00:00"));
        QCOMPARE(Model()->headerData(4, Qt::Horizontal).toString(), header);
        QCOMPARE(SampleRow(0), lastRow);
    }

    // Trips 10, 26, 12 | a sample outside any trip | 30, 31. Shown as the tree's trip 1, the page
    // holds the trip alone; a logger listed by its channels shows the whole recording whatever
    // child was picked. The logger chosen in the tree shows the whole recording again.
    void tripShownAndWholeRecordingBack_data()
    {
        QTest::addColumn<bool>("tripsView");
        QTest::addColumn<int>("shownRows");
        QTest::addColumn<QString>("shownFirst");
        QTest::newRow("trips view") << true << 2 << "01/01/2026 00:04:00";
        QTest::newRow("channels view") << false << 6 << "01/01/2026 00:00:00";
    }
    void tripShownAndWholeRecordingBack()
    {
        QFETCH(bool, tripsView);
        QFETCH(int, shownRows);
        QFETCH(QString, shownFirst);
        Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMu", 0x01, kStart, 60, 6);
        SetBit(sector.status2, HvtMode, true);
        QList<quint16> words;
        for (double c : {10.0, 26.0, 12.0})
            words << LoggerDouble::TripMarked(LoggerDouble::Word14(c));
        words << LoggerDouble::Word14(5.0);
        for (double c : {30.0, 31.0})
            words << LoggerDouble::TripMarked(LoggerDouble::Word14(c));
        LoggerDouble logger("q7LcdMu");
        PlugAndShow(logger, LoggerDouble::DataFileMu(sector, words), tripsView);
        QCOMPARE(SampleRows(), 6);

        ShowTrip(m_app->m_loggers[0], 1);
        m_window->UpdateDataTable(0, true);
        QCOMPARE(SampleRows(), shownRows);
        QCOMPARE(SampleRow(shownRows - 1).value(0), shownFirst);
        QCOMPARE(SampleRow(0), (QStringList{"01/01/2026 00:05:00", "31.00"}));

        QTreeWidget* tree = Form()->m_treeWidgetLogger;
        tree->clearSelection();
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(m_app->m_selectedTrip, -1);
        QCOMPARE(SampleRows(), 6);
        QCOMPARE(SampleRow(5).value(0), QString("01/01/2026 00:00:00"));
        QCOMPARE(m_app->m_loggers[0].m_selectedTrip, -1);
    }
};

QUORV_TEST_WIDGETS_MAIN(TstQ7LcdMuWindow)
#include "tst_q7lcdmuwindow.moc"
