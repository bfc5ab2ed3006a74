#pragma once
// Choosing a password: "No Password", or a new one typed twice (at most 16 characters). The
// dialog stores nothing; the caller reads the result after the modal run.

#include <QDialog>
#include <QString>

namespace Ui {
class CPass;
}

class CPass : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 16;

    CPass(QWidget* parent, const QString& password, bool requirePassword);
    ~CPass() override;

    QString m_password;    // the caller's current password
    QString m_newPassword; // the password the caller is to use afterwards
    bool m_requirePassword = false;
    bool m_confirmed = false; // "No Password" chosen, or two equal non-empty entries

private slots:
    void on_m_radioButtonNoPass_clicked();
    void on_m_radioButtonPass_clicked();
    void on_m_lineEditPass1_textChanged(const QString& text);
    void on_m_lineEditPass2_textChanged(const QString& text);
    void on_m_buttonBox_accepted();
    void on_m_buttonBox_rejected();

private:
    bool EntryValid() const;
    void UpdateState();

    Ui::CPass* ui;
};
