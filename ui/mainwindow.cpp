#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "chomeview.h"
#include "firstframe.h"
#include "textwidths.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "dataview/cplot.h"
#include "dataview/ctable.h"
#include "preferences/csettings.h"
#include "app/version.h"
#include "platform/slotsbyname.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

namespace {

constexpr int HomePageDelayMs = 2000;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setAcceptDrops(true);
    // Files dropped on the reference-file edits reach the window's drop handler, not the edit.
    ui->m_lineEditCalReportRefFile->setAcceptDrops(false);
    ui->m_lineEditCalReportRefFileHum->setAcceptDrops(false);
    // The form makes it read-only; the echo stays masked.
    ui->m_lineEditConfPassword->setReadOnly(false);
    ui->m_tabWidget->setCurrentWidget(ui->m_configure);
    SetUpFixedWidgets();

    m_progressBar = new QProgressBar(this);
    // As wide as its longest text with a logger's label, not half the status bar: the messages
    // on its left keep the rest of the bar.
    m_progressBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_progressBar->setFixedWidth(
        m_progressBar->fontMetrics().horizontalAdvance(tr("Ready, please disconnect logger: ") + "LS9A12345678") + 24);
    statusBar()->addPermanentWidget(m_progressBar, 0);
    m_progressBar->setRange(0, 100);
    m_progressBar->setAlignment(Qt::AlignCenter);

    m_app = new CMainApp(this);
    FirstFrame::Then(this, [app = m_app] { app->ReadStoredSecrets(); });
    m_app->m_table->AttachView(ui->m_tableWidgetTable);
    QString title = QString("%1 Admin %2 QLib:%3").arg(ProgramName, ProgramVersion, qVersion());
    if (m_app->m_settings.modeHVTEnable != 0)
        title += " for Hemvale Transfusion Service";
    setWindowTitle(title);
    ui->m_dateTimeEditConfStartTime->setDateTime(QDateTime::currentDateTime());
    ui->m_dateTimeEditConfStopTime->setDateTime(QDateTime::currentDateTime());
    ConnectGraph();

    if (m_app->m_settings.modeTemplateEnable == 0)
        RemovePage(ui->m_tabWidget, ui->m_tabTemplate);
    ApplyDockLayout();
    // What the start changed in the record read (a new version, a home folder filled in).
    m_app->m_file->SaveSettingsIfChanged(m_app->m_settings);
    StartTimers();
    if (IsFirstRun()) {
        CSettings defaults(this, &m_app->m_settings, nullptr);
        defaults.SetDefaults();
        m_app->m_file->SaveSettings(m_app->m_settings);
    }
    SetUpStartTempControls();
    SetUpConfigurePageFit();
    SetUpInputLimits();
    resize(width(), 900);
    ui->m_treeWidgetLogger->resize(1000, ui->m_treeWidgetLogger->height());
    SetUpCalibrationTab();
    SetUpProductionTab();
    ConnectProductionBench();
    SetUpCertificates();

    RefreshControls();
    UpdateCalibrationTab();
    RefreshTemplateTab(-1);
    RemovePage(ui->m_tabWidget, ui->m_tabDebug);
    ui->m_actionDebug->setVisible(false);
    ui->m_labelDebugNbReset->hide();
    ui->m_lineEditDebugNbReset->hide();
    ui->m_checkBoxConfManualResetAlarms->hide();
    ui->m_pushButtonRefreshQRV->show();
    if (m_app->m_settings.modeUAEnable == 0)
        RemovePage(ui->m_tabWidget, ui->m_tabUserAdmin);
    SetUpUserAdminTab();
    FillUserList();
    ShowUser();
    m_loginCancelled = !Login();
    SetUpHomePage();
    FitWidthsToTexts(this);
    for (const QScrollArea* area : FormPages())
        KeepWidthsFitToTexts(area->widget());
    ResizeToScreen();
    RestoreDockWidth();
}

// The Home view goes first: its page must not outlive the view, and the application object
// (deleted with the window's children) writes its audit entry and settings afterwards.
MainWindow::~MainWindow()
{
    StoreDockWidth();
    ReleaseHomeView();
    delete m_plot;
    delete m_plotProd;
    delete ui;
}

void MainWindow::ReleaseHomeView()
{
    CHomeView* view = ui->m_widgetWebHome;
    ui->gridLayout_45->removeWidget(view);
    delete view;
}

// No stored version, or a graph whose curve and background are both black.
bool MainWindow::IsFirstRun() const
{
    const AppSettings& s = m_app->m_settings;
    const auto black = [](const QColor& c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; };
    return s.appVersion.isEmpty() || (black(s.curveColor) && black(s.backgroundColor));
}

void MainWindow::RemovePage(QTabWidget* tabs, QWidget* page)
{
    const int index = tabs->indexOf(page);
    if (index >= 0)
        tabs->removeTab(index);
}

// Widgets whose state never changes after start.
void MainWindow::SetUpFixedWidgets()
{
    ui->m_actionNew_oRik->setVisible(false);

    ui->m_actionNew_q7Lcd->setText("q7LcdSu");
    ui->m_actionNew_q7LcdMu->setText("q7LcdMu");
    ui->m_actionNew_q7LcdMuH->setText("q7LcdMuH");
    ui->m_actionNew_q7LcdMuE->setText("q7LcdMuE");
    ui->m_actionNew_q7LcdMuEL->setText("q7LcdMuEL");
    ui->m_actionNew_q7LcdMuC->setText("q7LcdMuC");
    ui->m_actionNew_q7->setText("q7");
    ui->m_actionNew_q7Mu->setText("q7Mu");
    ui->m_actionNew_q7MuH->setText("q7MuH");
    ui->m_actionNew_q7MuV5->setText("q7MuV5");
    ui->m_actionNew_q7MuHV5->setText("q7MuHV5");

    // The state picture comes as a style sheet, which gives the label no size of its own.
    ui->m_labelStatusIcon->setMinimumSize(ui->m_labelStatusIcon->maximumSize());
    for (QLabel* label : {ui->m_labelProgressBar, ui->m_labelConfStartStopArrow, ui->m_labelConfDurationMax,
                          ui->m_labelBatt})
        label->setFrameShape(QFrame::NoFrame);
    ui->m_labelBatt->setStyleSheet(QString());

    // Offset in days of the calibration date.
    ui->m_comboBoxCalDateUpdate->addItem(tr("Today"));
    for (int day = 1; day <= 10; ++day)
        ui->m_comboBoxCalDateUpdate->addItem(QString("D-%1").arg(day));

    for (QAction* help : {ui->m_actionHelpPeloraRu, ui->m_actionHelpPeloraRE, ui->m_actionHelpPeloraRuTH,
                          ui->m_actionHelpPeloraMu, ui->m_actionHelpPeloraMuTH, ui->m_actionHelpPeloraSu,
                          ui->m_actionHelpUDek11, ui->m_actionHelpUDek36})
        help->setVisible(false);
}

// The pages that scroll when the window is too small for their form.
std::array<QScrollArea*, 6> MainWindow::FormPages() const
{
    return {ui->m_scrollAreaConfigure,  ui->m_scrollAreaTemplate,    ui->m_scrollAreaUserAdmin,
            ui->m_scrollAreaProduction, ui->m_scrollAreaCalibration, ui->m_scrollAreaDebug};
}

// The window's size with no form page scrolled; only known once the window is laid out.
QSize MainWindow::FormSize() const
{
    const QSize page = ui->m_tabWidget->currentWidget()->size();
    QSize missing(0, 0);
    for (const QScrollArea* area : FormPages())
        missing = missing.expandedTo(area->widget()->minimumSizeHint() - page);
    return size() + missing;
}

// 1000 x 800, or larger where a form page needs it, but never past the screen: the form pages
// scroll, and the status bar and the window's lower edge stay in sight on a small screen.
void MainWindow::ResizeToScreen()
{
    QSize size(1000, 800);
    if (isVisible())
        size = size.expandedTo(FormSize());
    if (const QScreen* shown = screen())
        size = size.boundedTo(shown->availableGeometry().size() - (frameGeometry().size() - geometry().size()));
    resize(size);
}

void MainWindow::StartTimers()
{
    m_timer = new QTimer(this);
    connect(m_timer, SIGNAL(timeout()), this, SLOT(Timer()));
    m_timer->start(10);
    m_timer1s = new QTimer(this);
    connect(m_timer1s, SIGNAL(timeout()), this, SLOT(Timer1s()));
    m_timer1s->start(1000);
}

// The drivers read the comparison's index: 0 greater-or-equal, 1 less-or-equal.
void MainWindow::SetUpStartTempControls()
{
    QComboBox* comparison = ui->m_comboBoxConfStartTemp;
    comparison->clear();
    comparison->setMaximumWidth(96);
    if (m_app->m_settings.language != 6) {
        comparison->addItems({">=", "<="});
        ui->m_pushButtonConfMax->hide();
        ui->m_pushButtonConfMaxUnder->show();
        ui->m_spinBoxConfStartTemp->setMaximumWidth(75);
        return;
    }
    // The Italian texts are longer; the start blocks are told apart by colour.
    ui->m_checkBoxConfStopTime->setMinimumWidth(128);
    ui->m_checkBoxConfStopDelay->setMinimumWidth(128);
    comparison->addItems({">=Maggiore Sup.", "<=Minore Inf."});
    ui->m_pushButtonConfMax->show();
    ui->m_pushButtonConfMaxUnder->hide();
    ui->m_spinBoxConfStartTemp->setMaximumWidth(55);
    const QString red = "color: rgb(200, 0, 0);";
    const QString green = "color: rgb(0, 140, 0);";
    const QString blue = "color: rgb(0, 0, 200);";
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_checkBoxConfStartTime, ui->m_dateTimeEditConfStartTime,
                                                      ui->m_dateTimeEditConfStopTime, ui->m_checkBoxConfStopTime})
        w->setStyleSheet(red);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_checkBoxConfStartDelay, ui->m_dateTimeEditConfStartDelay,
                                                      ui->m_dateTimeEditConfStopDelay, ui->m_checkBoxConfStopDelay})
        w->setStyleSheet(green);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->m_checkBoxConfStartTemp, ui->m_comboBoxConfStartTemp,
                                                      ui->m_spinBoxConfStartTemp, ui->m_checkBoxConfStartTempDelay,
                                                      ui->m_dateTimeEditConfStartTempDelay})
        w->setStyleSheet(blue);
}

// The address comes from "url.txt" beside the program (never the working folder) or the
// installation's maker server, and only as an https address; links always leave through the
// restricted page. The page stays blank for the first two seconds so that the window shows at
// once. An address set while the program runs is taken when the Home tab is opened.
void MainWindow::SetUpHomePage()
{
    if (m_app->m_settings.flagAutoUpgradeDisable) {
        RemovePage(ui->m_tabWidget, ui->m_tabHome);
        return;
    }
    ui->m_widgetWebHome->ShowAddress(HomeAddress(), HomePageDelayMs);
    connect(ui->m_tabWidget, &QTabWidget::currentChanged, this, [this](int index) {
        if (ui->m_tabWidget->widget(index) == ui->m_tabHome)
            ui->m_widgetWebHome->ShowAddress(HomeAddress(), 0);
    });
}

QUrl MainWindow::HomeAddress() const
{
    const QString urlFile = QCoreApplication::applicationDirPath() + "/url.txt";
    return CHomeView::HomeAddress(m_app->m_file->ReadTextFile(urlFile));
}
