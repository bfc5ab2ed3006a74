#pragma once
// The About box: program name and version, the libraries, the maker's links and the version
// history.

#include <QDialog>

namespace Ui {
class CAbout;
}

class CAbout : public QDialog
{
    Q_OBJECT
public:
    explicit CAbout(QWidget* parent);
    ~CAbout() override;

    QWidget* m_parent;
    Ui::CAbout* ui;
};
