// The Data tab's view over the table model: header, spans, widths, row height, and each cell's
// text, font, alignment, colours and picture through the item roles; refills replace all.
#include <QApplication>

#include "testenv.h"

#include "tablefixtures.h"

#include "dataview/ctable.h"
#include "dataview/ctablemodel.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

namespace QUORV_TEST_UNIT {

namespace {

const QDateTime kStart(QDate(2024, 3, 1), QTime(10, 0));

} // namespace

class TestTableModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    CTable* m_table = nullptr;
    std::unique_ptr<QTableView> m_view;

    QVariant Data(int row, int column, int role = Qt::DisplayRole) const
    {
        return m_view->model()->data(m_view->model()->index(row, column), role);
    }

private slots:
    void init()
    {
        m_app = TableApp();
        m_table = m_app->m_table;
        m_view = std::make_unique<QTableView>();
        m_table->AttachView(m_view.get());
    }
    void cleanup()
    {
        m_view.reset();
        m_app.reset();
    }

    void viewShowsTheSheet()
    {
        Fixture f(DeviceTypeQ7Lcd, "q7Lcd", "A");
        f.Samples({20.0, 30.0}, kStart, 60).U16(288, 300);
        f.record.m_sampleCount = 2;
        f.record.m_bookmarkCount = 1;
        f.record.m_alarms[0].thresholds = {100, 25, 0, 0};
        f.record.m_alarms[0].flags = 0x0102; // High enabled and raised
        FillFor(*m_app, {&f}, 0x0F | (1 << 7));
        QAbstractItemModel* model = m_view->model();
        QCOMPARE(model->columnCount(), 4);
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString("Internal T.°C"));
        const TableSheet& sheet = m_table->m_sheet;
        QCOMPARE(model->rowCount(), sheet.RowCount());

        // Title row: spanned, grey on light grey, bold.
        QCOMPARE(Data(0, 0).toString(), QString("Specification & Configuration"));
        QCOMPARE(m_view->columnSpan(0, 0), 4);
        QCOMPARE(Data(0, 0, Qt::FontRole).value<QFont>().pointSize(), 12);
        QVERIFY(Data(0, 0, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(Data(0, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(230, 230, 230));
        QCOMPARE(Data(0, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(128, 128, 128));
        // Label over the three fixed columns, value left-aligned.
        QCOMPARE(m_view->columnSpan(1, 0), 3);
        QCOMPARE(Data(1, 0).toString(), QString("Device Name:"));
        QCOMPARE(Data(1, 0, Qt::FontRole).value<QFont>().family(), QString("Helvetica"));
        QCOMPARE(Data(1, 3).toString(), QString("q7Lcd"));
        QCOMPARE(Data(1, 3, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

        // The alarm strips of the Alarms title row.
        const int alarms = RowOf(sheet, "Alarms (Time above / below Alarms)");
        QVERIFY(alarms > 0);
        QCOMPARE(Data(alarms, 3, Qt::DecorationRole).value<QPixmap>().size(), QSize(75, 15));
        QVERIFY(!Data(alarms, 0, Qt::DecorationRole).isValid());

        // The data lines: centred, the bookmarked one bold, the raised value coloured.
        const int first = RowOf(sheet, "Data") + 1;
        QCOMPARE(Data(first, 3).toString(), QString("--> 20.00 <--"));
        QVERIFY(Data(first, 0, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!Data(first + 1, 0, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(Data(first, 1, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(Data(first + 1, 3, Qt::BackgroundRole).value<QBrush>().color(), m_app->m_settings.alarmHColor);
        QCOMPARE(Data(first + 1, 3, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
        QVERIFY(!Data(first, 3, Qt::BackgroundRole).isValid());
        QCOMPARE(first + 2, model->rowCount());

        QCOMPARE(m_view->columnWidth(0), 65);
        QCOMPARE(m_view->columnWidth(1), 120);
        QCOMPARE(m_view->columnWidth(2), 160);
        QCOMPARE(m_view->columnWidth(3), 135);
        QCOMPARE(m_view->verticalHeader()->defaultSectionSize(), 18);
        QCOMPARE(m_view->font().family(), QString("Courier New"));
        QCOMPARE(m_view->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    }

    // On a wide page the columns widen in their proportions to use the whole width; on a narrow
    // one they keep their widths and the view scrolls.
    void columnsUseTheWidth()
    {
        Fixture f(DeviceTypeQ7Lcd, "q7Lcd", "A");
        f.Samples({20.0, 21.0});
        m_view->resize(1920, 600);
        m_view->show();
        FillFor(*m_app, {&f}, 0x0F);
        const int room = m_view->viewport()->width();
        QVERIFY(room > 2 * 480);
        int sum = 0;
        for (int column = 0; column < 4; ++column)
            sum += m_view->columnWidth(column);
        QCOMPARE(sum, room);
        QVERIFY(qAbs(m_view->columnWidth(2) * 65 - m_view->columnWidth(0) * 160) < 160 * 2);

        m_view->resize(300, 600);
        QCoreApplication::processEvents();
        QCOMPARE(m_view->columnWidth(0), 65);
        QCOMPARE(m_view->columnWidth(3), 135);
    }

    // A refill replaces the whole table, spans included; an empty selection clears it.
    void refillReplacesTheTable()
    {
        Fixture a(DeviceTypeQ7Lcd, "q7Lcd", "A");
        a.Samples({1.0, 2.0, 3.0});
        FillFor(*m_app, {&a}, 0x0F);
        const int before = m_view->model()->rowCount();
        QSignalSpy resets(m_view->model(), &QAbstractItemModel::modelReset);
        Fixture b(DeviceTypeQ7Lcd, "q7Lcd", "B");
        b.Samples({1.0});
        FillFor(*m_app, {&b}, 1 << 3);
        QVERIFY(resets.count() >= 1);
        QCOMPARE(m_view->model()->rowCount(), 2);
        QVERIFY(before > 2);
        QCOMPARE(Data(0, 0).toString(), QString("Data"));
        QCOMPARE(m_view->columnSpan(1, 0), 1);

        m_table->FillHeader(QList<int>());
        QCOMPARE(m_view->model()->rowCount(), 0);
        QCOMPARE(m_view->model()->columnCount(), 0);
    }
};

QUORV_TEST_WIDGETS_MAIN(TestTableModel)
#include "tst_tablemodel.moc"
} // namespace QUORV_TEST_UNIT
