/*
 * Shows the notice in a window of its own, leaving the given parent unused, and turns a click on
 * the settings button into acceptance.
 */
#include "citaliantimezone.h"
#include "textwidths.h"
#include "ui_citaliantimezone.h"

#include "app/version.h"
#include "platform/slotsbyname.h"

CItalianTimeZone::CItalianTimeZone(QWidget*)
    : QDialog(nullptr)
    , ui(new Ui::CItalianTimeZone)
{
    ui->setupUi(this);
    Platform::ConnectSlotsByName(this);
    setWindowTitle(ProgramTitle());
    FitWidthsToTexts(this);
}

CItalianTimeZone::~CItalianTimeZone() { delete ui; }

void CItalianTimeZone::on_m_pushButtonSettings_clicked() { accept(); }
