#pragma once
// A message that closes itself after a number of seconds (none: it stays until closed).

#include <QDialog>

class QTimer;

namespace Ui {
class CMessage;
}

class CMessage : public QDialog
{
    Q_OBJECT
public:
    CMessage(QWidget* parent, const QString& text, int seconds);
    ~CMessage() override;

    Ui::CMessage* ui;
    QTimer* m_timer = nullptr;
    qint32 m_countdown = 0; // tenths of a second

private slots:
    void Timer();
};
