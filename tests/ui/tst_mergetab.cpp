// The Calibration tab's Merge page through the real window, offscreen: the folders from their
// editors, the list of the loggers of both runs, the Merge button writing one file per logger
// with its row shaded, a pair of two loggers left alone, and a refusal told in the row. With
// QUORV_CAL_SHOTS naming a folder it also saves a picture of the page (under Xvfb).
#include <QApplication>

#include "testenv.h"

#include "app/cmainapp.h"
#include "calibration/calmerge.h"
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"
#include "uafixture.h"

#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {

QByteArray RunFile(qsizetype records)
{
    QByteArray bytes(CalMerge::HeaderSize, char(0xFF));
    bytes[0] = char(0xAA);
    bytes[1] = char(18);
    bytes[2] = char(0x01);
    bytes[3] = char(0x20); // version 288
    bytes[11] = char(0x04);
    bytes.append(QByteArray(CalMerge::RecordSize * records, char(0x11)));
    return bytes;
}

} // namespace

class TstMergeTab : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp* m_app = nullptr;
    Ui::MainWindow* ui = nullptr;
    QTemporaryDir m_dir;
    QString m_temp, m_hum, m_out;

    QTableWidget* Table() { return ui->m_tableWidgetCalMergeList; }
    QString Cell(int row, int column)
    {
        QTableWidgetItem* item = Table()->item(row, column);
        return item ? item->text() : QString();
    }
    void SetFolder(QLineEdit* edit, const QString& folder)
    {
        edit->setText(folder);
        emit edit->editingFinished();
    }

private slots:
    void init()
    {
        m_window = std::make_unique<MainWindow>();
        m_app = m_window->m_app;
        ui = m_window->ui;
        StopWindowTimers(*m_window);
        m_app->m_settings.modeUAEnable = 0;
        QDir(m_dir.path()).removeRecursively();
        m_temp = m_dir.filePath("temperature run");
        m_hum = m_dir.filePath("humidity run");
        m_out = m_dir.filePath("merged");
        for (const QString& folder : {m_temp, m_hum, m_out})
            QVERIFY(QDir().mkpath(folder));
        for (const char* name : {"A1_x.qrv", "B2_x.qrv", "C3_x.qrv", "D4_x.qrv"})
            QVERIFY(QuorvTest::WriteTestFile(m_temp + "/" + name, RunFile(100)));
        for (const char* name : {"A1_y.qrv", "C3_y.qrv", "D4_y.qrv"})
            QVERIFY(QuorvTest::WriteTestFile(m_hum + "/" + name, RunFile(QByteArray(name) == "C3_y.qrv" ? 60 : 100)));
        QVERIFY(QuorvTest::WriteTestFile(m_temp + "/A1_run.txt", "t0\tt1\tt2\tt3\n"));
        QVERIFY(QuorvTest::WriteTestFile(m_hum + "/A1_hum.txt", "h0\th1\th2\th3\n"));
        ui->m_tabWidget->setCurrentWidget(ui->m_tabCalibration);
        ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabMerge);
        SetFolder(ui->m_lineEditCalMergePathTemp, m_temp);
        SetFolder(ui->m_lineEditCalMergePathHum, m_hum);
        SetFolder(ui->m_lineEditCalMergePathFinal, m_out);
    }
    void cleanup() { m_window.reset(); }

    void listThenMerge()
    {
        QCOMPARE(m_app->m_settings.calMergePathFinal, m_out);
        QCOMPARE(Table()->rowCount(), 4);
        QCOMPARE(Table()->horizontalHeaderItem(2)->text(), QString("Merge"));
        const QStringList temperature{Cell(0, 0), Cell(1, 0), Cell(2, 0), Cell(3, 0)};
        const QStringList humidity{Cell(0, 1), Cell(1, 1), Cell(2, 1), Cell(3, 1)};
        QCOMPARE(temperature, QStringList({"A1", "C3", "D4", ""}));
        QCOMPARE(humidity, QStringList({"A1", "C3", "D4", ""}));

        ui->m_pushButtonCalMerge->click();
        QCOMPARE(QDir(m_out).entryList(QDir::Files, QDir::Name),
                 QStringList({"A1_merge.qrv", "A1_run_merge.txt", "C3_merge.qrv", "D4_merge.qrv"}));
        QCOMPARE(Cell(0, 2), QString("A1"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Table()->item(row, 0)->background().color(), QColor(200, 255, 200));
        // The short humidity run: its records only, and the row says how many were left out.
        QCOMPARE(QFileInfo(m_out + "/C3_merge.qrv").size(), CalMerge::HeaderSize + 60 * CalMerge::RecordSize);
        QVERIFY2(Table()->item(1, 2)->toolTip().contains("40 temperature records"), qPrintable(Table()->item(1, 2)->toolTip()));
        QVERIFY(m_window->statusBar()->currentMessage().contains("40 temperature records"));
        QCOMPARE(QuorvTest::ReadTestFile(m_out + "/A1_run_merge.txt"), QByteArray("t0\tt1\tt2\th3\r\n\r\n"));
    }

    // Pairs are taken by position: two files of one logger shift the pairs after them, and a
    // pair of two loggers is not merged.
    void pairOfTwoLoggersIsLeftAlone()
    {
        QVERIFY(QuorvTest::WriteTestFile(m_hum + "/A1_z.qrv", RunFile(100)));
        SetFolder(ui->m_lineEditCalMergePathHum, m_hum);
        ui->m_pushButtonCalMerge->click();
        QCOMPARE(Cell(1, 1), QString("A1"));
        QCOMPARE(Cell(1, 0), QString("C3"));
        QVERIFY(Table()->item(1, 0)->background().style() == Qt::NoBrush);
        QVERIFY(Table()->item(1, 2)->toolTip().contains("Different loggers"));
        QVERIFY(!QFileInfo::exists(m_out + "/C3_merge.qrv"));
    }

    // Without an output folder nothing is written anywhere, and each row says why.
    void noOutputFolder()
    {
        SetFolder(ui->m_lineEditCalMergePathFinal, QString());
        ui->m_pushButtonCalMerge->click();
        QVERIFY(!QFileInfo::exists("/A1_merge.qrv"));
        QVERIFY(Table()->item(0, 0)->toolTip().contains("output folder"));
    }

    void screenshot()
    {
        const QString folder = qEnvironmentVariable("QUORV_CAL_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_CAL_SHOTS not set");
        m_window->resize(1400, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ui->m_pushButtonCalMerge->click();
        QTest::qWait(200);
        QVERIFY(m_window->grab().save(folder + "/merge_tab.png"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstMergeTab)
#include "tst_mergetab.moc"
} // namespace QUORV_TEST_UNIT
