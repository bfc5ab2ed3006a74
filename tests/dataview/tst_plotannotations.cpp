// Text annotations edited with the keyboard and kept with a q7LcdMu recording; the visible window
// as sample indexes; the JPEG file, the clipboard picture and the read-out's sort order.
#include <QApplication>

#include "testenv.h"

#include "plotfixtures.h"

#include <QClipboard>
#include <QImageReader>
#include <QKeyEvent>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

using namespace PlotFixtures;

// Drives a CPlot on a real, shown QCustomPlot and checks what a user would see: the text of edited
// notes, the samples behind the visible window, the saved or copied picture, the read-out's order
// and the axes the wheel zooms. init() builds a new widget, plot and 100-sample recording and
// draws them, so a test starts from a finished graph that it reaches through the shared members.
// Keys go straight to EditAnnotation() instead of through the window, and the result is read back
// from the annotation's own text, where "|" is the caret of an open edit. A test that changes the
// records or the driver facts has to call Draw() again before the plot shows them.
class TestPlotAnnotations : public QObject
{
    Q_OBJECT

    QCustomPlot* m_widget = nullptr;
    CPlot* m_plot = nullptr;
    DeviceFacts m_facts;
    // BuildGraph() gets the address of this list, so it is a member that outlives the Draw() call.
    QList<LoggerRecord> m_records;

    // Installs the facts before each build because InstallOn() hands the plot a copy: an entry
    // added to m_facts later reaches the plot with the next Draw().
    void Draw()
    {
        AppSettings s = Settings();
        m_facts.InstallOn(*m_plot);
        m_plot->BuildGraph(&m_records, {0}, m_widget, s, true, false);
    }
    // A key as the main window hands it over; returns the new edit mode.
    bool Key(int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool editMode = true)
    {
        // editMode stays true by default, even after a Return that gave back false, so a test
        // reopens an edit by selecting the annotation and sending the next key.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        return m_plot->EditAnnotation(editMode, m_widget, &event);
    }
    // The text includes the caret while an edit is open; i must be an index that m_annotations
    // holds.
    QString Shown(int i = 0) const { return m_plot->m_annotations[i]->text(); }
    // One event per character, with key code 0, so only the event's text can tell the editor what
    // was typed.
    void Type(const QString& text)
    {
        for (QChar c : text)
            Key(0, QString(c));
    }
    QPoint Middle() const { return m_widget->axisRect()->rect().center(); }

private slots:
    void init()
    {
        m_widget = new QCustomPlot;
        m_widget->resize(800, 500);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget));
        m_plot = new CPlot;
        // QtTest runs all test functions on one object, so facts left by an earlier test would
        // otherwise carry over.
        m_facts = DeviceFacts();
        // 20.00 to 24.95 °C, one sample a minute, the last one 5,940 s after the first.
        m_records = {Record(DeviceTypeQ7Lcd, "q7Lcd", Ramp(100, 20.0, 0.05))};
        Draw();
    }
    void cleanup()
    {
        // The plot goes first, while the widget it drew on still exists.
        delete m_plot;
        delete m_widget;
    }

    void typingReplacesThePlaceholder();
    void clickElsewhereThrowsTheEditAway();
    void escapeRestores();
    void caretStaysInsideTheText();
    void deleteKeys();
    void savedFormHasNoCaret();
    void annotationsOfQ7LcdMuComeBack();
    void graphRange();
    void pixelToSample_data();
    void pixelToSample();
    void jpegFile();
    void jpegFileOnFullDisk();
    void clipboardPicture();
    void tooltipRowOrder_data();
    void tooltipRowOrder();
    void wheelZoomsTheSelectedAxis();
};

void TestPlotAnnotations::typingReplacesThePlaceholder()
{
    m_plot->AddTextAnnotation(Middle(), m_widget, Settings());
    QCOMPARE(Shown(), QString(">--TEXT--<"));
    QVERIFY(m_plot->m_annotations[0]->selected());
    // Plot coordinates tie the note to a time and a value, so it moves with the data when the axes
    // change.
    QCOMPARE(m_plot->m_annotations[0]->position->type(), QCPItemPosition::ptPlotCoords);
    QCOMPARE(m_plot->m_annotations[0]->font().pointSize(), 16);
    QCOMPARE(m_widget->selectionRectMode(), QCP::srmNone);
    QVERIFY(m_widget->interactions().testFlag(QCP::iSelectItems));

    Type("Ab");
    QCOMPARE(Shown(), QString("Ab|"));
    // The caret goes from "Ab|" to "A|b", and the next character lands in front of it.
    Key(Qt::Key_Left);
    Type("x");
    QCOMPARE(Shown(), QString("Ax|b"));
    QVERIFY(!Key(Qt::Key_Return));
    QCOMPARE(Shown(), QString("Axb"));
    QVERIFY(!m_plot->m_annotations[0]->selected());
    QVERIFY(m_plot->m_textCommitted);
    QVERIFY(m_widget->interactions().testFlag(QCP::iRangeDrag));
}

// An edit left by clicking elsewhere shows the text of before the edit.
void TestPlotAnnotations::clickElsewhereThrowsTheEditAway()
{
    m_plot->AddTextAnnotation(Middle(), m_widget, Settings());
    Type("Axb");
    Key(Qt::Key_Return);
    m_plot->m_annotations[0]->setSelected(true);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    QCOMPARE(Shown(), QString("A|"));
    // Stands for the click elsewhere: the annotation loses its selection without a Return, and
    // ApplyPendingText() then brings back the committed "Axb".
    m_plot->m_annotations[0]->setSelected(false);
    QVERIFY(!m_plot->FindSelectedText(m_widget));
    m_plot->ApplyPendingText(m_widget);
    QCOMPARE(Shown(), QString("Axb"));
}

void TestPlotAnnotations::escapeRestores()
{
    m_plot->AddTextAnnotation(Middle(), m_widget, Settings());
    Type("Note");
    Key(Qt::Key_Return);
    m_plot->m_annotations[0]->setSelected(true);
    // Only the placeholder is replaced by typing; a reopened text gets its caret at the end and
    // grows from there.
    Type("s!");
    QCOMPARE(Shown(), QString("Notes!|"));
    Key(Qt::Key_Escape);
    QCOMPARE(Shown(), QString("Note"));
}

void TestPlotAnnotations::caretStaysInsideTheText()
{
    m_plot->AddTextAnnotation(Middle(), m_widget, Settings());
    Type("ab");
    Key(Qt::Key_Right);
    QCOMPARE(Shown(), QString("ab|"));
    // Two presses more than the text has characters: the caret must stop at the start, where
    // Backspace has nothing to remove.
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Left);
    QCOMPARE(Shown(), QString("|ab"));
    Key(Qt::Key_Backspace);
    QCOMPARE(Shown(), QString("|ab"));
    Key(Qt::Key_Shift); // a key without text
    QCOMPARE(Shown(), QString("|ab"));
}

// Shift + Delete removes the annotation; Delete alone the character at the caret.
void TestPlotAnnotations::deleteKeys()
{
    m_plot->AddTextAnnotation(Middle(), m_widget, Settings());
    Type("one");
    Key(Qt::Key_Return);
    m_plot->AddTextAnnotation(Middle() + QPoint(0, 60), m_widget, Settings());
    Type("two");
    Key(Qt::Key_Return);
    m_plot->m_annotations[0]->setSelected(true);
    QVERIFY(!Key(Qt::Key_Delete, QString(), Qt::ShiftModifier));
    QCOMPARE(m_plot->m_annotations.size(), 1);
    QCOMPARE(m_plot->m_selectedAnnotation, -1);
    // The removal moved "two" to index 0. Left turns "two|" into "tw|o", and Delete takes the "o"
    // behind the caret.
    m_plot->m_annotations[0]->setSelected(true);
    Key(Qt::Key_Left);
    Key(Qt::Key_Delete);
    QCOMPARE(Shown(), QString("tw|"));
}

// What goes into the data file never holds the caret: an edit still open counts with its text
// of before the edit.
void TestPlotAnnotations::savedFormHasNoCaret()
{
    m_plot->AddTextAnnotation(Middle(), m_widget, Settings());
    Type("Door open");
    Key(Qt::Key_Return);
    m_plot->m_annotations[0]->setSelected(true);
    Type(" 5 min");
    QVERIFY(Shown().contains('|'));
    const QList<PlotAnnotation> saved = m_plot->SavedAnnotations();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0].text, QString("Door open"));
    QCOMPARE(QPointF(saved[0].x, saved[0].y), m_plot->m_annotations[0]->position->coords());
    Key(Qt::Key_Return);
    QCOMPARE(m_plot->SavedAnnotations()[0].text, QString("Door open 5 min"));
}

// Saved notes of a q7LcdMu recording come back at their places, not selected; notes on a q7Lcd
// recording go at the next drawing.
void TestPlotAnnotations::annotationsOfQ7LcdMuComeBack()
{
    m_plot->AddTextAnnotation(Middle(), m_widget, Settings());
    Draw();
    QVERIFY(m_plot->m_annotations.isEmpty());

    m_records = {Record(DeviceTypeQ7LcdMu, "q7LcdMu", Ramp(100, 20.0, 0.05))};
    const double t = m_records[0].m_times[0][10];
    // This entry has no model, so the reader set by InstallOn() fills in the record's names and
    // keeps the notes. x is in seconds since the epoch, like the sample times.
    m_facts[m_records[0].m_serial].annotations = {{"Loaded", t, 21.5}, {"Unloaded", t + 600, 22.0}};
    Draw();
    QCOMPARE(m_plot->m_annotations.size(), 2);
    QCOMPARE(Shown(1), QString("Unloaded"));
    QCOMPARE(m_plot->m_annotations[0]->position->coords(), QPointF(t, 21.5));
    QVERIFY(!m_plot->m_annotations[0]->selected());
    QCOMPARE(m_plot->SavedAnnotations()[1].x, t + 600);
}

// A window from 600 s to 3,600 s after the first sample of a 60 s recording: samples 10 to 60,
// the value range with the lower value first.
void TestPlotAnnotations::graphRange()
{
    const double first = m_records[0].m_times[0][0];
    m_widget->xAxis->setRange(first + 600, first + 3600);
    m_widget->yAxis->setRange(15.0, 30.0);
    // The rectangle carries figures, not pixels: left and right are sample indexes (600 / 60 = 10,
    // 3,600 / 60 = 60), top and bottom the ends of the value axis.
    const QRect range = m_plot->GetGraphRange(m_records[0]);
    QCOMPARE(range.left(), 10);
    QCOMPARE(range.right(), 60);
    QCOMPARE(range.top(), 15);
    QCOMPARE(range.bottom(), 30);
}

void TestPlotAnnotations::pixelToSample_data()
{
    QTest::addColumn<int>("wordsPerRecord");
    QTest::addColumn<double>("offset"); // seconds from the first sample
    QTest::addColumn<int>("index");
    QTest::newRow("left of the first") << 1 << -300.0 << 0;
    // 1,250 / 60 = 20.8 gives 20, the sample at or before the pixel and not the nearest one.
    QTest::newRow("inside") << 1 << 1250.0 << 20;
    QTest::newRow("right of the last") << 1 << 6500.0 << 99;
    // Two words per sample: the last sample, not the last word.
    QTest::newRow("two channels, right of the last") << 2 << 6500.0 << 99;
}

void TestPlotAnnotations::pixelToSample()
{
    QFETCH(int, wordsPerRecord);
    QFETCH(double, offset);
    QFETCH(int, index);
    LoggerRecord& r = m_records[0];
    r.m_wordsPerRecord = wordsPerRecord;
    // m_sampleCount counts words: with two channels 200 words are 100 samples, so the highest
    // index is 200 / 2 - 1 = 99.
    r.m_sampleCount = 100 * wordsPerRecord;
    const double first = r.m_times[0][0];
    // The window reaches past both ends of the recording, so the offsets -300 s and 6,500 s are
    // pixels inside the graph with no sample under them.
    m_widget->xAxis->setRange(first - 600, first + 6600);
    const int pixel = int(std::lround(m_widget->xAxis->coordToPixel(first + offset)));
    QCOMPARE(m_plot->PixelToSampleIndex(pixel, m_widget, r), index);
}

// 1024 x 768 pixels at 96 dots per inch, on the white background, whatever the widget's size.
void TestPlotAnnotations::jpegFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.jpg");
    QVERIFY(CPlot::SaveJpg(m_widget, path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(1024, 768));
    // QImage keeps whole dots per metre (96 / 0.0254 = 3,779.5), so the way back to inches needs
    // rounding.
    QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 96);
    const QColor corner = image.pixelColor(2, 2);
    // JPEG is lossy, so white is accepted with a small tolerance.
    QVERIFY2(corner.red() > 245 && corner.green() > 245 && corner.blue() > 245, qPrintable(corner.name()));
    // A comment rides beside the same pixels.
    const QString commented = dir.filePath("commented.jpg");
    QVERIFY(CPlot::SaveJpg(m_widget, commented, nullptr, "Graph of logger LS9A123456"));
    QImageReader withComment(commented);
    QCOMPARE(withComment.text("Description"), QString("Graph of logger LS9A123456"));
    QCOMPARE(withComment.read(), image);
}

// A picture saved over an older one on a full disk keeps the older one and says why.
void TestPlotAnnotations::jpegFileOnFullDisk()
{
    QuorvTest::FullDisk disk("graph.jpg");
    if (!disk.IsMounted())
        QSKIP("needs the right to mount a small file system");
    QString error;
    QVERIFY(!CPlot::SaveJpg(m_widget, disk.FilePath(), &error));
    QCOMPARE(error, QString("No space left on device"));
    // Fails too when the writer leaves a partial or temporary file beside the old one.
    QVERIFY(disk.OldFileKept());
}

void TestPlotAnnotations::clipboardPicture()
{
    // Without this a picture already on the clipboard could pass for the new one.
    QApplication::clipboard()->clear();
    CPlot::CopyToClipboard(m_widget);
    const QImage image = QApplication::clipboard()->image();
    // The copy has the widget's own size, unlike the fixed 1024 x 768 of the file.
    QCOMPARE(image.size(), m_widget->size());
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(m_widget->palette().brush(QPalette::Inactive, QPalette::Window).color(), QColor(Qt::white));
}

void TestPlotAnnotations::tooltipRowOrder_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("before");
    // The row with the larger number comes first; the number is the fourth field between blanks,
    // and a unit behind it doesn't matter.
    QTest::newRow("21.5 before 19") << "S1 01/01/2026 10:00:00: 21.5°C" << "S2 01/01/2026 10:00:00: 19" << true;
    QTest::newRow("19 not before 21.5") << "S2 01/01/2026 10:00:00: 19" << "S1 01/01/2026 10:00:00: 21.5°C" << false;
    QTest::newRow("negative") << "S1 d t: -2.5°C" << "S2 d t: -10.0°C" << true;
    QTest::newRow("three fields only") << "S1 d t:" << "S2 d t: 19" << false;
    QTest::newRow("no number reads 0") << "S1 d t: x" << "S2 d t: -1" << true;
    // If doubled blanks counted as empty fields, the fourth field would be empty here and not
    // 30.0.
    QTest::newRow("blanks skipped") << "S1  d   t:  30.0°C" << "S2 d t: 29.0°C" << true;
}

void TestPlotAnnotations::tooltipRowOrder()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, before);
    // 3 is the value's field counted from 0, after serial, date and time.
    QCOMPARE(CompareTooltipRows(3, a, b), before);
}

void TestPlotAnnotations::wheelZoomsTheSelectedAxis()
{
    CPlot::SetWheelZoomAxes(m_widget);
    QCOMPARE(m_widget->axisRect()->rangeZoom(), Qt::Horizontal | Qt::Vertical);
    m_widget->xAxis->setSelectedParts(QCPAxis::spAxis);
    // The zoom directions follow the selection at the time of the call, so each change of
    // selection needs another call.
    CPlot::SetWheelZoomAxes(m_widget);
    QCOMPARE(m_widget->axisRect()->rangeZoom(), Qt::Horizontal);
    // With x still selected, the check below couldn't show that y alone leaves only the vertical
    // zoom.
    m_widget->xAxis->setSelectedParts(QCPAxis::spNone);
    m_widget->yAxis->setSelectedParts(QCPAxis::spAxis);
    CPlot::SetWheelZoomAxes(m_widget);
    QCOMPARE(m_widget->axisRect()->rangeZoom(), Qt::Vertical);
    CPlot::EnableDragZoom(m_widget, false);
    QVERIFY(!m_widget->interactions().testFlag(QCP::iRangeDrag));
    QVERIFY(!m_widget->interactions().testFlag(QCP::iRangeZoom));
}

// Registers the class under its file name without the ending, the first argument that picks it.
// The moc file is included inside the namespace because the class it completes is declared there.
QUORV_TEST_WIDGETS_MAIN(TestPlotAnnotations)
#include "tst_plotannotations.moc"
} // namespace QUORV_TEST_UNIT
