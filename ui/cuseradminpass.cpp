#include "cuseradminpass.h"
#include "textwidths.h"
#include "ui_cuseradminpass.h"

#include "app/version.h"
#include "platform/slotsbyname.h"

#include <QStyle>

namespace {

// The window manager draws the title in a font of its own, often the bold of the window's and
// larger, beside the window's icon and up to three buttons: the dialog leaves room for them all.
int TitleBarWidth(const QWidget* window)
{
    QFont font = window->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    const int bar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 4 * bar;
}

} // namespace

CUserAdminPass::CUserAdminPass(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CUserAdminPass)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setWindowTitle(ProgramTitle());
    FitWidthsToTexts(this);
    // The title is the program and its version: a cut one tells neither.
    setMinimumWidth(qMax(minimumWidth(), TitleBarWidth(this)));
    resize(qMax(width(), minimumWidth()), height());
}

CUserAdminPass::~CUserAdminPass() { delete ui; }

void CUserAdminPass::on_m_lineEditUserName_editingFinished() { m_userName = ui->m_lineEditUserName->text(); }

void CUserAdminPass::on_m_lineEditPassword_editingFinished() { m_password = ui->m_lineEditPassword->text(); }
