// File > New, recover mode, reassessment and the PDF ranges from the graph, through the real
// window offscreen with real data files and the logger test double: every record keeping its
// own configuration, counts never read past the data.
#include <QApplication>

#include "exportsfixture.h"

namespace QUORV_TEST_UNIT {

class TestExportsReassess : public ExportsFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newFiles_data();
    void newFiles();
    void recoverCountsAreLimitedToTheData();
    void recoverReassessTakesNewAlarmLevels();
    void reassessmentKeepsEachLoggersOwnConfiguration();
    void reassessmentModeReloadsAsItSays();
    void reassessmentEditorsShowTheSavedWindow();
    void reassessmentUpdateKeepsAnotherRecordingOnNo();
    void reportStartFromTheGraph();
    void pdfRangesFromTheGraph_data();
    void pdfRangesFromTheGraph();
};

void TestExportsReassess::init() { OpenWindow(); }

void TestExportsReassess::cleanup() { TearDownWindow(); }

void TestExportsReassess::newFiles_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("type");
    QTest::newRow("q7LcdSu") << "on_m_actionNew_q7Lcd_triggered" << "q7LcdSu" << 17;
    for (const char* model : {"q7LcdMu", "q7LcdMuH", "q7LcdMuE", "q7LcdMuEL", "q7LcdMuC"})
        QTest::newRow(model) << QString("on_m_actionNew_%1_triggered").arg(model) << model << 18;
    for (const char* model : {"q7", "q7Mu", "q7MuH"})
        QTest::newRow(model) << QString("on_m_actionNew_%1_triggered").arg(model) << model << 16;
    // The V5 models are the firmware 5 sectors of the same model names.
    QTest::newRow("q7MuV5") << "on_m_actionNew_q7MuV5_triggered" << "q7Mu" << 16;
    QTest::newRow("q7MuHV5") << "on_m_actionNew_q7MuHV5_triggered" << "q7MuH" << 16;
    QTest::newRow("uDek") << "on_m_actionNew_oRik_triggered" << "uDek" << 33;
}

// Each entry adds a record of its model at the end, current, empty, without a file; two in a
// row add two.
void TestExportsReassess::newFiles()
{
    QFETCH(QString, slot);
    QFETCH(QString, model);
    QFETCH(int, type);
    m_window->OpenFiles({Fixture("a.qrv", LcdFile(4, "FIRST0001"))});
    WindowTick();
    for (int n = 2; n <= 3; ++n) {
        Invoke(slot.toLatin1().constData());
        WindowTick();
        QCOMPARE(m_app->m_loggers.size(), n);
        QCOMPARE(m_app->m_current, n - 1);
        const LoggerRecord& record = m_app->m_loggers.last();
        QCOMPARE(record.m_deviceName, model);
        QCOMPARE(int(record.m_type), type);
        QCOMPARE(record.m_sampleCount, 0);
        QVERIFY(record.m_dataPath.isEmpty());
        QCOMPARE(record.m_connected, quint8(0));
        QVERIFY(DriverObject(record) && DriverObject(record) != DriverObject(m_app->m_loggers[n - 2]));
        QCOMPARE(Form()->m_lineEditConfDeviceName->text(), model);
        QCOMPARE(Form()->m_treeWidgetLogger->topLevelItemCount(), n);
    }
}

// A logger whose sector counts no samples while its memory holds 1000: Recover counts them;
// typed counts are taken within the data, limited beyond it, refused when not above 0; a new
// start moves every sample time and counts again.
void TestExportsReassess::recoverCountsAreLimitedToTheData()
{
    LoggerDouble logger;
    const Q7LcdConfig sector = LcdSector(0, "LOST00001", "Lost count");
    logger.WriteDataFile(LoggerDouble::DataFile(sector, RisingWords(1000)));
    logger.WritePdf(kStart);
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    WindowTick();
    QCOMPARE(m_app->m_loggers.size(), 1);
    QCOMPARE(m_app->m_loggers[0].m_sampleCount, 0);

    Form()->m_actionRecoverMode->trigger();
    QVERIFY(!Form()->m_groupBoxRecoverMode->isHidden());
    QTableWidget* table = Form()->m_tableWidgetRecoverMode;
    QCOMPARE(table->item(0, 1)->text(), QString("0"));
    QCOMPARE(table->item(1, 1)->text(), QString("01/01/2026 00:00:00"));
    Invoke("on_m_pushButtonRecoverMode_clicked");
    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_sampleCount, 1000);
    QCOMPARE(record.m_values.value(0).size(), 1000);
    QCOMPARE(table->item(0, 1)->text(), QString("1000"));

    table->item(0, 1)->setText("500");
    QCOMPARE(record.m_values.value(0).size(), 500);
    QCOMPARE(table->item(0, 1)->text(), QString("500"));

    // Limited to the samples before erased memory, none of it shown as samples.
    const int held = 1000;
    table->item(0, 1)->setText("70000");
    QCOMPARE(record.m_sampleCount, held);
    QCOMPARE(table->item(0, 1)->text(), QString::number(held));
    QVERIFY2(Status().contains(QString::number(held)), qPrintable(Status()));

    ModalAnswerer answers;
    for (const char* typed : {"-5", "0", "many"}) {
        table->item(0, 1)->setText(typed);
        QCOMPARE(record.m_sampleCount, held);
        QCOMPARE(table->item(0, 1)->text(), QString::number(held));
    }
    QCOMPARE(answers.m_texts.size(), 3);

    table->item(1, 1)->setText("01/01/2026 01:00:00");
    QCOMPARE(record.m_sampleCount, 1000);
    QCOMPARE(record.m_start, kStart.addSecs(3600));
    QCOMPARE(record.m_times.value(0).value(0), double(kStart.addSecs(3600).toSecsSinceEpoch()));
    table->item(1, 1)->setText("yesterday");
    QCOMPARE(record.m_start, kStart.addSecs(3600));
    QCOMPARE(answers.m_texts.size(), 4);

    // The recovered recording saves and reopens with its count.
    Invoke("on_m_actionSave_triggered");
    const QStringList saved = Files(m_home, "*.qrv");
    QCOMPARE(saved.size(), 1);
    m_window->OpenFiles({m_home + "/" + saved[0]});
    QCOMPARE(m_app->m_loggers.last().m_sampleCount, 1000);
    QCOMPARE(m_app->m_loggers.last().m_start, kStart.addSecs(3600));
}

// "Reassess" after lowering the high alarm level on the Configure tab: the samples above it are
// counted, the level shows as reached, and the record is an opened file out of recover mode.
void TestExportsReassess::recoverReassessTakesNewAlarmLevels()
{
    LoggerDouble logger;
    logger.WriteDataFile(LoggerDouble::DataFile(LcdSector(10, "ALARM0001", "Shelf"), RisingWords(10)));
    logger.WritePdf(kStart);
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    WindowTick();
    const LoggerRecord& record = m_app->m_loggers[0];
    constexpr int kHigh = 1;
    QCOMPARE(record.m_alarms[0].counters[kHigh], 0);
    Form()->m_actionRecoverMode->trigger();

    Form()->m_checkBoxConfAlarm_IT_H->click();
    Form()->m_spinBoxConfAlarm_IT_H->setValue(21.0);
    Invoke("on_m_spinBoxConfAlarm_IT_H_editingFinished");
    Invoke("on_m_pushButtonRecoverModeReassess_clicked");
    // 21.25 to 22.25 °C: five samples above the level.
    QCOMPARE(record.m_alarms[0].counters[kHigh], 5);
    QVERIFY(record.m_alarms[0].flags & (1 << (8 + kHigh)));
    QCOMPARE(record.m_alarms[0].thresholds[kHigh], 21.0);
    QCOMPARE(record.m_connected, quint8(0));
    QCOMPARE(record.m_recoverMode, quint8(0));
    QVERIFY(Form()->m_groupBoxRecoverMode->isHidden());
    QCOMPARE(record.m_values.value(0).size(), 10);
}

// Three loggers of three families, each with its own serial, description and alarm levels: one
// window applied to all saves each in its own file, reloads each with the window, and leaves
// every configuration its own.
void TestExportsReassess::reassessmentKeepsEachLoggersOwnConfiguration()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001")), Fixture("mu.qrv", MuFile(10, "MU0000001")),
                         Fixture("box.qrv", ORikFile(10, "BOX000001"))});
    WindowTick();
    QList<LoggerRecord> before = m_app->m_loggers;
    Select({0});
    Form()->m_actionReassessment->trigger();
    QVERIFY(Form()->m_actionReassessment->isChecked());
    QCOMPARE(Form()->m_tabWidget->currentWidget(), Form()->m_graph);
    QVERIFY(!Form()->m_groupBoxReassessment->isHidden());

    Form()->m_checkBoxReassessmentStart->click();
    Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(2 * 60));
    Invoke("on_m_pushButtonReassessmentApplyToAll_clicked");

    QCOMPARE(m_app->m_selection, QList<qint32>({0, 1, 2}));
    QVERIFY(!Form()->m_actionReassessment->isChecked());
    const QStringList serials = {"FIRST0001", "MU0000001", "BOX000001"};
    for (int i = 0; i < 3; ++i) {
        const LoggerRecord& record = m_app->m_loggers[i];
        QCOMPARE(record.m_serial, serials[i]);
        QCOMPARE(record.m_description, before[i].m_description);
        for (int channel = 0; channel < 4; ++channel)
            QVERIFY(record.m_alarms[channel].thresholds == before[i].m_alarms[channel].thresholds);
        QCOMPARE(record.m_sampleCount, 8);
        QCOMPARE(record.m_start, before[i].m_start.addSecs(2 * qint64(before[i].m_interval)));
        QVERIFY2(record.m_dataPath.startsWith(m_home + "/" + serials[i]), qPrintable(record.m_dataPath));
        // The file holds the whole recording with the window, and its own serial.
        LoggerRecord reopened;
        QVERIFY(ReadRecordFile(record.m_type, record.m_dataPath, true, m_app, m_app->m_settings, &reopened));
        QCOMPARE(reopened.m_serial, serials[i]);
        QCOMPARE(reopened.m_sampleCount, before[i].m_sampleCount);
    }
    QCOMPARE(Files(m_home, "*.qrv").size(), 3);
    QCOMPARE(m_window->m_progressBar->format(), QString("Reassessment: 3/3"));
}

// A file saved with a window opens showing it; entering the mode reloads every selected record
// whole and keeps the current one; "OK" reloads nothing; leaving through the menu reloads the
// current record with its window; a record that cannot be saved is not reloaded.
void TestExportsReassess::reassessmentModeReloadsAsItSays()
{
    Q7LcdConfig windowed = LcdSector(10, "WINDOW001", "Windowed");
    windowed.reassessmentFlags = 1;
    windowed.reassessmentStart = 2;
    windowed.reassessmentStop = 7;
    const QByteArray file =
        BuildQ7LcdSavedFile(windowed, LoggerDouble::DataFile(windowed, RisingWords(10)), kStart.addDays(30), QString());
    m_window->OpenFiles({Fixture("w.qrv", file), Fixture("b.qrv", LcdFile(4, "PLAIN0001")),
                         Fixture("c.qrv", LcdFile(5, "PLAIN0002"))});
    WindowTick();
    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_sampleCount, 6);
    Select({0, 1, 2});
    Form()->m_actionReassessment->trigger();
    QCOMPARE(record.m_sampleCount, 10);
    QCOMPARE(record.m_start, kStart);
    QCOMPARE(m_app->m_current, 2);
    QCOMPARE(Form()->m_tabWidget->currentWidget(), Form()->m_graph);

    Invoke("on_m_pushButtonReassessmentOK_clicked");
    QVERIFY(!Form()->m_actionReassessment->isChecked());
    QVERIFY(Form()->m_groupBoxReassessment->isHidden());
    QCOMPARE(record.m_sampleCount, 10);

    Select({0});
    Form()->m_actionReassessment->trigger();
    Form()->m_actionReassessment->trigger();
    QCOMPARE(record.m_sampleCount, 6);
    QCOMPARE(record.m_start, kStart.addSecs(2 * 60));

    Form()->m_actionReassessment->trigger();
    m_app->m_settings.HomePath = m_home + "/missing/deeper";
    ModalAnswerer answers;
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    QCOMPARE(answers.m_texts.size(), 1);
    QCOMPARE(record.m_sampleCount, 10);
    QCOMPARE(record.m_dataPath, m_files + "/w.qrv");
}

// Start ticked at the third sample and "Save and Update Data": the record then shows its window
// only, and the editors still show the window as saved, counted from the recording's first
// sample, after the update and when the saved file is opened again.
void TestExportsReassess::reassessmentEditorsShowTheSavedWindow()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    Select({0});
    Form()->m_actionReassessment->trigger();
    Form()->m_checkBoxReassessmentStart->click();
    Form()->m_dateTimeEditReassessmentStart->setDateTime(kStart.addSecs(2 * 60));
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");

    const LoggerRecord& record = m_app->m_loggers[0];
    QCOMPARE(record.m_start, kStart.addSecs(2 * 60));
    const auto editorsShowTheWindow = [&] {
        QVERIFY(Form()->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(Form()->m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(Form()->m_dateTimeEditReassessmentStart->dateTime(), kStart.addSecs(2 * 60));
        QCOMPARE(Form()->m_dateTimeEditReassessmentStop->dateTime(), kStart.addSecs(9 * 60));
    };
    editorsShowTheWindow();

    const QString again = m_files + "/again.qrv";
    QVERIFY(QFile::copy(record.m_dataPath, again));
    m_window->OpenFiles({again});
    WindowTick();
    const int reopened = int(m_app->m_loggers.size()) - 1;
    QCOMPARE(m_app->m_loggers[reopened].m_dataPath, again);
    Select({reopened});
    editorsShowTheWindow();
}

// "Save and Update Data" onto a file that holds no recording of this logger asks once; on No the
// file is kept, and the user, whose answer it was, gets no second box.
void TestExportsReassess::reassessmentUpdateKeepsAnotherRecordingOnNo()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    Select({0});
    Form()->m_actionReassessment->trigger();
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    const QString path = m_app->m_loggers[0].m_dataPath;
    QVERIFY2(path.startsWith(m_home), qPrintable(path));
    QVERIFY(QuorvTest::WriteTestFile(path, "not a recording"));

    Form()->m_actionReassessment->trigger();
    ModalAnswerer answers(QMessageBox::No);
    Invoke("on_m_pushButtonReassessmentUpdateData_clicked");
    QCOMPARE(answers.m_texts.size(), 1);
    QVERIFY2(answers.m_texts.first().startsWith("The file " + QDir::toNativeSeparators(path) + " already exists."),
             qPrintable(answers.m_texts.first()));
    QCOMPARE(QuorvTest::ReadTestFile(path), QByteArray("not a recording"));
}

// In the mode, "Set Report Start" takes the sample under the mouse and checks the Start box.
void TestExportsReassess::reportStartFromTheGraph()
{
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    QVERIFY(!ContextEntry("Set Report Start"));
    Form()->m_actionReassessment->trigger();
    QCustomPlot* graph = Form()->m_widgetGraph;
    graph->resize(800, 400);
    graph->xAxis->setRange(double(kStart.toSecsSinceEpoch()), double(kStart.addSecs(9 * 60).toSecsSinceEpoch()));
    graph->replot();
    graph->replot();
    // Half a sample past the fifth, so that a pixel's rounding stays within it.
    m_window->m_mousePos = QPoint(qRound(graph->xAxis->coordToPixel(double(kStart.addSecs(4 * 60 + 30).toSecsSinceEpoch()))), 50);
    QAction* entry = ContextEntry("Set Report Start");
    QVERIFY(entry);
    entry->trigger();
    QVERIFY(Form()->m_checkBoxReassessmentStart->isChecked());
    QCOMPARE(Form()->m_dateTimeEditReassessmentStart->dateTime(), kStart.addSecs(4 * 60));
    const ConfigView sector(DeviceTypeQ7Lcd, FactsOf(m_app->m_loggers[0]).config);
    QCOMPARE(sector.U16(280), quint16(4));
    QVERIFY(sector.U16(276) & 1);
}

void TestExportsReassess::pdfRangesFromTheGraph_data()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    // NaN: the sensor's end of the range.
    const double sensor = qQNaN();
    QTest::newRow("°C cut") << true << 2.7 << 7.9 << 2.0 << 7.0;
    QTest::newRow("°C sensor") << true << -50.0 << 200.0 << sensor << sensor;
    QTest::newRow("°F stored in °C") << false << 50.0 << 86.0 << 10.0 << 30.0;
}

// Both entries for a q7LcdMu with humidity; the temperature range lands in °C.
void TestExportsReassess::pdfRangesFromTheGraph()
{
    QFETCH(bool, celsius);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, min);
    QFETCH(double, max);
    m_app->m_settings.modeCelsius = celsius;
    m_window->OpenFiles({Fixture("lcd.qrv", LcdFile(10, "FIRST0001"))});
    WindowTick();
    QVERIFY(!ContextEntry("Set Graph's range to Temperature PDF"));

    LoggerDouble logger("q7LcdMu");
    const Q7LcdMuConfig sector = LoggerDouble::RecordingSectorMu("q7LcdMuH", 0x04, kStart, 60, 10);
    QList<quint16> words;
    for (int r = 0; r < 10; ++r)
        words << LoggerDouble::Word14(5.0 + r) << LoggerDouble::HumidityWord(50.0);
    logger.WriteDataFile(LoggerDouble::DataFileMu(sector, words));
    logger.WritePdf(kStart);
    QVERIFY(QMetaObject::invokeMethod(m_app, "Timer1Sec"));
    WindowTick();
    QCOMPARE(m_app->m_loggers.last().m_type, quint16(DeviceTypeQ7LcdMu));
    QCustomPlot* graph = Form()->m_widgetGraph;
    graph->xAxis->setRange(double(kStart.addSecs(60).toSecsSinceEpoch()), double(kStart.addSecs(5 * 60).toSecsSinceEpoch()));
    graph->yAxis->setRange(lower, upper);
    QVERIFY(ContextEntry("Set Graph's range to Humidity PDF"));
    QAction* entry = ContextEntry("Set Graph's range to Temperature PDF");
    QVERIFY(entry);
    entry->trigger();
    const Cq7LcdMu& driver = *m_app->m_loggers.last().m_q7LcdMu;
    if (qIsNaN(min)) {
        min = driver.Quorv.intTemp.rangeLow;
        max = driver.Quorv.intTemp.rangeHigh;
        QVERIFY(min > -50.0 && max < 200.0);
    }
    QCOMPARE(driver.m_pdfManualRange1, quint8(1));
    QCOMPARE(driver.m_pdfRangeMin1, min);
    QCOMPARE(driver.m_pdfRangeMax1, max);
    QCOMPARE(driver.m_pdfRangeStart1, kStart.addSecs(60));
    QCOMPARE(driver.m_pdfRangeEnd1, kStart.addSecs(5 * 60));
    QCOMPARE(driver.m_pdfManualRange2, quint8(0));
}

QUORV_TEST_WIDGETS_MAIN(TestExportsReassess)
#include "tst_exportsreassess.moc"
} // namespace QUORV_TEST_UNIT
