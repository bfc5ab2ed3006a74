// The LCD menu and options dialog: the boxes and the mask bits, the interlocks and Default
// buttons (no edit undone by a later refresh), the PDF range bounds, and what the Configure
// tab's button stores. A picture of the dialog when QUORV_FORM_SHOTS names a folder.
#include <QApplication>

#include "testenv.h"

#include "modalanswerer.h"

#include "app/appsettings.h"
#include "app/cmainapp.h"
#include "app/loggerrecord.h"
#include "devices/q7lcd/cq7lcd.h"
#include "devices/sectorbytes.h"
#include "ui/clcdmenu.h"
#include "ui/mainwindow.h"
#include "ui_clcdmenu.h"
#include "ui_mainwindow.h"

#include <QSettings>

#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// The first member has to stay mask, because several tests write MuBytes({value}) and aggregate
// initialisation puts that single value into the first field. The other fields then keep their
// defaults: humidity on, neither PDF flag set.
struct MuConfig
{
    quint16 mask = 0;
    bool humidity = true;
    bool full = false;
    bool set = false;
    // Whole signed values. The defaults lie strictly inside low to high, so both spin boxes have
    // room to move.
    qint16 max = 30, min = 0, low = -40, high = 80;
};

// Builds a 1024-byte configuration from zeros, so whatever is not set here reads as zero. Only the
// fields the dialog tests rely on are filled, at the offsets of LcdMenuLayout.
QByteArray MuBytes(const MuConfig& c)
{
    using namespace LcdMenuLayout;
    QByteArray bytes(1024, '\0');
    auto* b = reinterpret_cast<quint8*>(bytes.data());
    SetU16LE(b + Mask, c.mask);
    SetBit(b[HumidityByte], 2, c.humidity);
    SetBit(b[PdfFullByte], 1, c.full);
    SetBit(b[PdfSetByte], 7, c.set);
    // The cast keeps the two's complement pattern, so -40 is stored as 0xFFD8 and comes back as
    // -40 when read through qint16.
    SetU16LE(b + PdfMax, quint16(c.max));
    SetU16LE(b + PdfMin, quint16(c.min));
    SetU16LE(b + RangeLow, quint16(c.low));
    SetU16LE(b + RangeHigh, quint16(c.high));
    return bytes;
}

// A dialog on a record of the type, filled from bytes as the record's driver would give them.
struct Dialog
{
    Dialog(quint16 type, const QByteArray& bytes)
    {
        // The type is set before the menu is built on the record, so the dialog never sees a
        // record without its model.
        record.m_type = type;
        menu = std::make_unique<CLcdMenu>(nullptr, &record);
        // Callers pass a temporary, which is gone once the Dialog is built, so nothing may read
        // through this pointer later.
        menu->LoadFrom(reinterpret_cast<const quint8*>(bytes.constData()), size_t(bytes.size()));
        menu->UpdateUi();
    }
    template <class W>
    W* Find(const QString& name) const
    {
        // Gives null when no child has both this name and this widget type.
        return menu->findChild<W*>(name);
    }
    // Declared before menu because the menu holds its address: members are destroyed in reverse
    // order, so the record outlives the dialog.
    LoggerRecord record;
    std::unique_ptr<CLcdMenu> menu;
};

} // namespace

class TstLcdMenu : public QObject
{
    Q_OBJECT

private slots:
    // Each box shows its bit; accepting stores bit 9 set and bits 10 and 11 clear.
    void boxesShowTheMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("none") << 0x0000;
        QTest::newRow("all") << 0xFFFF;
        // This row and the next are complements: between them each box is seen both ticked and
        // unticked, which would show a box wired to the wrong bit.
        QTest::newRow("alternate bits") << 0xA5A5;
        QTest::newRow("the other bits") << 0x5A5A;
    }
    void boxesShowTheMask()
    {
        QFETCH(int, mask);
        Dialog d(DeviceTypeQ7LcdMu, MuBytes({quint16(mask)}));
        const QList<QPair<QString, int>> boxes = {
            {"m_checkBoxLcdMenuCurrentValue", 0}, {"m_checkBoxLcdMenuStat", 1},         {"m_checkBoxLcdMenuMkt", 2},
            {"m_checkBoxLcdMenuAlarm", 3},        {"m_checkBoxLcdMenuNbRecords", 4},    {"m_checkBoxLcdMenuTime", 5},
            {"m_checkBoxLcdMenuBattery", 6},      {"m_checkBoxLcdMenuSerial", 7},       {"m_checkBoxLcdMenuConf", 8},
            {"m_checkBoxLcdOptionShowTemp30s", 12}, {"m_checkBoxLcdOptionShowAlarm", 13},
            {"m_checkBoxLcdOptionAlternateTH", 14}, {"m_checkBoxLcdOptionHumBig", 15}};
        for (const auto& [name, bit] : boxes)
            QVERIFY2(d.Find<QCheckBox>(name)->isChecked() == bool((mask >> bit) & 1), qPrintable(name));
        // 0xF1FF drops bits 9 to 11, which have no box here, and 0x0200 puts bit 9 back. For
        // 0xA5A5 that gives 0xA1A5, then 0xA3A5.
        QCOMPARE(int(d.menu->ReadMenuMask()), (mask & 0xF1FF) | 0x0200);
    }

    // Clicks in order, then the mask an OK would store: no click undoes an earlier one.
    void clicksGiveTheMask_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("stored");
        // Every expected value includes 0x0200, since ReadMenuMask sets bit 9 whatever was
        // clicked.
        QTest::newRow("menu default") << 0x0000 << QStringList{"m_pushButtonLcdMenu"} << 0x03FF;
        // Bit 12 is left as it was, bit 13 is on, and bits 14 and 15 are cleared: 0xF000 becomes
        // 0x3000, plus bit 9.
        QTest::newRow("options default keeps Show Temp./30s")
            << 0xF000 << QStringList{"m_pushButtonLcdOption"} << 0x3200;
        // Unticking bit 13 also clears bit 3. The next row shows that the link works one way only:
        // ticking bit 13 does not bring bit 3 back.
        QTest::newRow("hiding alarms hides the Alarms page")
            << 0x2008 << QStringList{"m_checkBoxLcdOptionShowAlarm"} << 0x0200;
        QTest::newRow("showing alarms leaves the page") << 0x0000 << QStringList{"m_checkBoxLcdOptionShowAlarm"} << 0x2200;
        QTest::newRow("alternate excludes humidity big")
            << 0x8000 << QStringList{"m_checkBoxLcdOptionAlternateTH"} << 0x4200;
        QTest::newRow("humidity big excludes alternate")
            << 0x4000 << QStringList{"m_checkBoxLcdOptionHumBig"} << 0x8200;
        // The clicks set bits 0, 12 and 7, the options Default adds bit 13, and the last two
        // clicks set bits 2 and 15. With bit 9 that is 0xB285, so a refresh that reloaded the old
        // mask would lose some of them.
        QTest::newRow("menu boxes survive every refresh")
            << 0x0000
            << QStringList{"m_checkBoxLcdMenuCurrentValue", "m_checkBoxLcdOptionShowTemp30s", "m_radioButtonPdfRangeFull",
                           "m_checkBoxLcdMenuSerial", "m_pushButtonLcdOption", "m_checkBoxLcdMenuMkt",
                           "m_checkBoxLcdOptionHumBig"}
            << 0xB285;
        QTest::newRow("unticked menu box stays unticked after Default of the options")
            << 0x03FF << QStringList{"m_checkBoxLcdMenuStat", "m_pushButtonLcdOption"} << 0x23FD;
    }
    void clicksGiveTheMask()
    {
        QFETCH(int, start);
        QFETCH(QStringList, clicks);
        QFETCH(int, stored);
        Dialog d(DeviceTypeQ7LcdMu, MuBytes({quint16(start)}));
        for (const QString& name : clicks) {
            // The common base class lets one list mix check boxes, radio buttons and push buttons.
            auto* button = d.Find<QAbstractButton>(name);
            QVERIFY2(button, qPrintable(name));
            // click() does nothing on a disabled button, so the rows with humidity options depend
            // on MuConfig's default of humidity on.
            button->click();
        }
        QCOMPARE(QString::number(d.menu->ReadMenuMask(), 16), QString::number(stored, 16));
    }

    void optionsDefaultOnAFullMask()
    {
        Dialog d(DeviceTypeQ7LcdMu, MuBytes({0xFFFF}));
        d.Find<QPushButton>("m_pushButtonLcdOption")->click();
        // Compares m_mask itself, not ReadMenuMask, which would clear bits 10 and 11. The button
        // alone removes just bits 14 and 15 from 0xFFFF.
        QCOMPARE(int(d.menu->m_mask), 0x3FFF);
    }

    // The humidity options need a humidity model; the PDF range is the q7LcdMu's alone.
    void whatEachModelOffers_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("humidityOptions");
        QTest::addColumn<bool>("pdf");
        // The humidity bit is set here, yet the options stay disabled: the model type decides as
        // well as the bit.
        QTest::newRow("q7Lcd") << int(DeviceTypeQ7Lcd) << true << false << false;
        QTest::newRow("q7LcdMu without humidity") << int(DeviceTypeQ7LcdMu) << false << false << true;
        QTest::newRow("q7LcdMu with humidity") << int(DeviceTypeQ7LcdMu) << true << true << true;
    }
    void whatEachModelOffers()
    {
        QFETCH(int, type);
        QFETCH(bool, humidity);
        QFETCH(bool, humidityOptions);
        QFETCH(bool, pdf);
        MuConfig c;
        c.humidity = humidity;
        // With the full-range flag loaded, the flag found in the zeroed buffer below tells whether
        // StoreInto wrote the PDF range at all.
        c.full = true;
        Dialog d(quint16(type), MuBytes(c));
        QCOMPARE(d.Find<QCheckBox>("m_checkBoxLcdOptionAlternateTH")->isEnabled(), humidityOptions);
        QCOMPARE(d.Find<QCheckBox>("m_checkBoxLcdOptionHumBig")->isEnabled(), humidityOptions);
        QCOMPARE(d.Find<QGroupBox>("groupBoxPdfRanges")->isEnabled(), pdf);

        // What is stored: the mask always, the PDF range for the q7LcdMu only.
        QByteArray bytes(1024, '\0');
        d.menu->ReadMenuMask();
        d.menu->StoreInto(reinterpret_cast<quint8*>(bytes.data()), size_t(bytes.size()));
        // The loaded mask was 0, so what remains is bit 9, the one ReadMenuMask sets.
        QCOMPARE(GetU16LE(bytes.constData() + LcdMenuLayout::Mask), quint16(0x0200));
        QCOMPARE(TestBit(quint8(bytes[LcdMenuLayout::PdfFullByte]), 1), pdf);
    }

    // The two spin boxes bound each other inside the model's range.
    void pdfRangeBounds()
    {
        MuConfig c;
        c.set = true;
        Dialog d(DeviceTypeQ7LcdMu, MuBytes(c));
        auto* max = d.Find<QSpinBox>("m_spinBoxPdfRangeMax");
        auto* min = d.Find<QSpinBox>("m_spinBoxPdfRangeMin");
        QVERIFY(d.Find<QRadioButton>("m_radioButtonPdfRangeSet")->isChecked());
        QVERIFY(max->isEnabled() && min->isEnabled());
        // Each bound stays one away from the other box's value: with min 0 and max 30, max starts
        // at 1 and min ends at 29. The outer ends are the model's -40 and 80.
        QCOMPARE(qMakePair(max->minimum(), max->maximum()), qMakePair(1, 80));
        QCOMPARE(qMakePair(min->minimum(), min->maximum()), qMakePair(-40, 29));
        max->setValue(10);
        QCOMPARE(qMakePair(min->minimum(), min->maximum()), qMakePair(-40, 9));
        min->setValue(-25);
        QCOMPARE(qMakePair(max->minimum(), max->maximum()), qMakePair(-24, 80));
        max->setValue(200); // beyond the model: held at its top
        QCOMPARE(max->value(), 80);

        d.Find<QRadioButton>("m_radioButtonPdfRangeAuto")->click();
        QVERIFY(!max->isEnabled() && !min->isEnabled());
        d.Find<QRadioButton>("m_radioButtonPdfRangeFull")->click();
        QByteArray bytes(1024, '\0');
        // Bit 7 is preset so that finding it clear afterwards proves StoreInto cleared it; a
        // zeroed buffer would prove nothing.
        bytes[LcdMenuLayout::PdfSetByte] = char(0x80);
        d.menu->StoreInto(reinterpret_cast<quint8*>(bytes.data()), size_t(bytes.size()));
        QVERIFY(TestBit(quint8(bytes[LcdMenuLayout::PdfFullByte]), 1));
        QVERIFY(!TestBit(quint8(bytes[LcdMenuLayout::PdfSetByte]), 7));
        // The two limits are stored even though Full is chosen, so the values typed under Set are
        // kept.
        QCOMPARE(qint16(GetU16LE(bytes.constData() + LcdMenuLayout::PdfMax)), qint16(80));
        QCOMPARE(qint16(GetU16LE(bytes.constData() + LcdMenuLayout::PdfMin)), qint16(-25));
    }

    // The Configure tab's button: OK writes the mask into the logger's configuration, Cancel nothing.
    void configureTabStoresOnOk_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void configureTabStoresOnOk()
    {
        QFETCH(bool, ok);
        QSettings("Quorv", "QuorvManagerAdmin").setValue("Settings/modeUAEnable", 0);
        MainWindow window;
        // The timers are stopped before a record is planted by hand, since a poll during the modal
        // dialog could change the logger list.
        window.m_app->m_timer1Sec->stop();
        window.m_timer->stop();
        window.m_timer1s->stop();
        Cq7Lcd driver(nullptr, window.m_app->m_settings);
        // Bits 10 and 11 are set on purpose: OK must clear them, while Cancel must leave even
        // these untouched.
        SetU16LE(BytesOf(driver.Quorv) + LcdMenuLayout::Mask, 0x0C01);
        LoggerRecord record;
        record.m_type = DeviceTypeQ7Lcd;
        record.m_q7Lcd = &driver;
        // The list takes a copy of the record, but the copy points to the same driver, so the test
        // can read the result from driver.
        window.m_app->m_loggers = {record};
        window.m_app->m_current = 0;

        ModalAnswerer answer;
        // Has to be in place before the slot is invoked, because that call does not return until
        // the modal dialog is closed.
        answer.m_other = [ok](QWidget* modal) {
            auto* menu = qobject_cast<CLcdMenu*>(modal);
            if (!menu)
                return;
            menu->findChild<QCheckBox*>("m_checkBoxLcdMenuBattery")->click();
            ok ? menu->accept() : menu->reject();
        };
        QVERIFY(QMetaObject::invokeMethod(&window, "on_m_pushButtonConfLcdMenu_clicked"));
        // OK keeps bit 0, adds bit 6 from the click and bit 9, and drops bits 10 and 11: 0x0241.
        QCOMPARE(GetU16LE(BytesOf(driver.Quorv) + LcdMenuLayout::Mask), quint16(ok ? 0x0241 : 0x0C01));
        // The driver is a local declared after window and so is destroyed first; emptying the list
        // keeps the window from holding a dangling pointer.
        window.m_app->m_loggers.clear();
    }

    void saveDialogPicture()
    {
        const QString folder = qEnvironmentVariable("QUORV_FORM_SHOTS");
        if (folder.isEmpty())
            QSKIP("QUORV_FORM_SHOTS not set");
        MuConfig c;
        // Ticks each menu box but Battery (bit 6 is clear), and Show Alarm through bit 13, so the
        // picture shows both states.
        c.mask = 0x23BF;
        c.set = true;
        Dialog d(DeviceTypeQ7LcdMu, MuBytes(c));
        d.menu->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.menu.get()));
        QTest::qWait(100);
        QVERIFY(d.menu->grab().save(folder + "/CLcdMenu.png"));
    }
};

QUORV_TEST_WIDGETS_MAIN(TstLcdMenu)
#include "tst_lcdmenu.moc"
} // namespace QUORV_TEST_UNIT
