#pragma once
// Editing one Template tab button: its caption, picture and template data file. The dialog works
// on its own copy; the caller takes the result after an accepted run and stores it.

#include "app/appsettings.h"

#include <QDialog>

namespace Ui {
class CTemplateButton;
}

class CTemplateButton : public QDialog
{
    Q_OBJECT
public:
    // The parent is not used: the dialog is a top-level window of its own.
    CTemplateButton(QWidget* parent, int index, const TemplateButton& entry, AppSettings* settings);
    ~CTemplateButton() override;

    void UpdateUi();
    // The three line edits as they stand; the caller sets the enabled flag itself.
    TemplateButton GetTemplateButton();

    int m_index = 0;
    TemplateButton m_button; // working copy
    AppSettings* m_settings = nullptr;

private slots:
    void on_m_pushButtonPicture_clicked();
    void on_m_lineEditText_textChanged(const QString& text);
    void on_m_lineEditTextPicture_editingFinished();
    void on_m_lineEditTextPicture_textChanged(const QString& text);
    void on_m_lineEditTextTemplate_textChanged(const QString& text);
    void on_m_pushButtonTemplate_clicked();

private:
    Ui::CTemplateButton* ui;
};
