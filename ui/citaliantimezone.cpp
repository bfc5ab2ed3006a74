#include "citaliantimezone.h"
#include "ui_citaliantimezone.h"

CItalianTimeZone::CItalianTimeZone(QWidget*)
    : QDialog(nullptr)
    , ui(new Ui::CItalianTimeZone)
{
    ui->setupUi(this);
}

CItalianTimeZone::~CItalianTimeZone() { delete ui; }

void CItalianTimeZone::on_m_pushButtonSettings_clicked() { accept(); }
