#pragma once
// The production bench: a state machine stepped by its own 100 ms timer and by the
// detection of a logger.

#include <QObject>

class CMainApp;
class QTimer;

class CProduction : public QObject
{
    Q_OBJECT
public:
    explicit CProduction(CMainApp* parent);

    // source 1: a logger was just taken by the detection; 0: the bench's own timer.
    void Step(int source);

    CMainApp* m_app;
    QTimer* m_timer;
    qint32 m_state = 0; // 0 while idle

private slots:
    void Timer();
};
