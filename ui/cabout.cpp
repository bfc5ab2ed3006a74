/*
 * Fills the dialog once, in its constructor, with texts, pictures and two links. The settings of
 * the main window, when that is the parent, choose between the plain name and the customer's name
 * with a second logo. HistoryAddress builds the address of the version history, and MakeLink turns
 * an address into a label that opens outside the program.
 */
#include "cabout.h"
#include "textwidths.h"
#include "ui_cabout.h"

#include "app/cmainapp.h"
#include "app/installation.h"
#include "app/version.h"
#include "mainwindow.h"
#include "pdf/cpdf.h"
#include "platform/slotsbyname.h"

namespace {

constexpr const char* kHistoryPath = "app/hvt/RezOvova/QuorvManagerAdminHis.txt";
constexpr const char* kScientificLibraryVersion = "2.0";

// The history lies on the maker's server; without one set for this installation, on the
// maker's web site.
QUrl HistoryAddress()
{
    QUrl server = MakerServerAddress();
    if (server.isEmpty())
        server = QUrl(CPdf::MakerWebAddress);
    // The slash is added only where the path lacks one: "/files" and "/files/" both give
    // "/files/app/hvt/...".
    QString path = server.path();
    if (!path.endsWith('/'))
        path += '/';
    server.setPath(path + kHistoryPath);
    return server;
}

void MakeLink(QLabel* label, const QUrl& target, const QString& text)
{
    // One call of arg fills both places, so a "%20" in the encoded address is not taken for a
    // place marker.
    label->setText(QString("<a href=\"%1\">%2</a>").arg(target.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                                        text.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setOpenExternalLinks(true);
}

} // namespace

CAbout::CAbout(QWidget* parent)
    : QDialog(nullptr)
    , m_parent(parent)
    , ui(new Ui::CAbout)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // A parent that is null or of another class gives a null window, and with it the plain name
    // and no second logo.
    auto* window = qobject_cast<MainWindow*>(parent);
    const bool customer = window && window->m_app->m_settings.modeHVTEnable != 0;
    QString name = "QuorvManagerAdmin";
    if (customer)
        name += " for Hemvale Transfusion Service";
    setWindowTitle(QString("%1 %2").arg(name, ProgramVersion));
    ui->m_labelAppName->setText(name);
    ui->m_labelDevName->setText(tr("Developed by the Quorv software team"));
    MakeLink(ui->m_labelCompanyName, QUrl(CPdf::MakerWebAddress), "Quorv");
    MakeLink(ui->m_labelHistory, HistoryAddress(), tr("History"));
    ui->m_labelLogo->setPixmap(QPixmap(":/Pictures/QuorvLogo_002_small.jpeg"));
    ui->m_labelVersion->setText(tr("Version:")
                                + QString(" %1 QLib:%2 GSL:%3").arg(ProgramVersion, qVersion(), kScientificLibraryVersion));
    if (customer)
        ui->m_labelLogo2->setPixmap(QPixmap(":/Pictures/logoHVT.png"));
    FitWidthsToTexts(this);
}

CAbout::~CAbout() { delete ui; }
