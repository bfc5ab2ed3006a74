#pragma once
// The calibration report: reference files, plateaus and the automatic process, stepped by
// its own 1 s timer from start to exit.

#include <QObject>

class CMainApp;
class QTimer;

class CCalReport : public QObject
{
    Q_OBJECT
public:
    explicit CCalReport(CMainApp* parent);

    CMainApp* m_app;
    QTimer* m_timer;

private slots:
    void Timer();
};
