#pragma once
// Asking for a password: OK opens only for an entry that passes the caller's test, which the
// dialog never sees the secret of.

#include <QDialog>
#include <QString>

#include <functional>

namespace Ui {
class CPassAsk;
}

class CPassAsk : public QDialog
{
    Q_OBJECT
public:
    using Check = std::function<bool(const QString&)>;

    CPassAsk(QWidget* parent, Check check, bool hideTitle);
    ~CPassAsk() override;

    Check m_check;
    bool m_match = false; // the current entry passes the test
    bool m_hideTitle = false;

private slots:
    void on_m_lineEditPassword_textChanged(const QString& text);
    void on_m_pushButtonOk_clicked();

private:
    void CheckPassword();

    Ui::CPassAsk* ui;
};
