#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "preferences/csettings.h"

#include <QCoreApplication>
#include <QWebEnginePage>
#include <QWebEngineView>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    m_app = new CMainApp(this);
    if (IsFirstRun()) {
        CSettings defaults(&m_app->m_settings);
        defaults.SetDefaults();
        m_app->m_file->SaveSettings(m_app->m_settings);
    }
    // Read beside the program, never from the working folder.
    m_homeUrl = m_app->m_file->ReadTextFile(QCoreApplication::applicationDirPath() + "/url.txt");
}

MainWindow::~MainWindow()
{
    delete m_app;
    ReleaseHomeView();
    delete ui;
}

// The Home view goes before the rest of the window: it leaves its layout and gets a throw-away
// page of its own, so no page of the web engine outlives the view that shows it.
void MainWindow::ReleaseHomeView()
{
    QWebEngineView* view = ui->m_widgetWebHome;
    ui->gridLayout_45->removeWidget(view);
    auto* page = new QWebEnginePage(this);
    view->setPage(page);
    delete page;
    delete view;
}

// No stored version, or a graph whose curve and background are both black.
bool MainWindow::IsFirstRun() const
{
    const AppSettings& s = m_app->m_settings;
    const auto black = [](const QColor& c) { return c.red() == 0 && c.green() == 0 && c.blue() == 0; };
    return s.appVersion.isEmpty() || (black(s.curveColor) && black(s.backgroundColor));
}
