#pragma once
// Calibration fits of the Calibration tab.

#include <QObject>

class CMainApp;

class CCal : public QObject
{
    Q_OBJECT
public:
    explicit CCal(CMainApp* parent);

    CMainApp* m_app;
};
