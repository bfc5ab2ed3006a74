#pragma once
// The one-time notice that asks users of the Italian interface to check the time zone of the
// logger clocks. The picture button accepts (the caller opens the preferences); Cancel and the
// window's close button decline.

#include <QDialog>

namespace Ui {
class CItalianTimeZone;
}

class CItalianTimeZone : public QDialog
{
    Q_OBJECT
public:
    explicit CItalianTimeZone(QWidget* parent);
    ~CItalianTimeZone() override;

    Ui::CItalianTimeZone* ui;

private slots:
    void on_m_pushButtonSettings_clicked();
};
