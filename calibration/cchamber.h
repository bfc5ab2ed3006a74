#pragma once
// Chamber lookup tables of the calibration tools.

#include <QObject>

class CMainApp;

class CChamber : public QObject
{
    Q_OBJECT
public:
    explicit CChamber(CMainApp* parent);

    CMainApp* m_app;
};
