#pragma once
// Watches the keyboard and mouse of the whole program: any input of the logged-in user starts
// the automatic logout's countdown again, so that only an idle session ends.

#include <QObject>

class CUserAdmin;

class UserActivity : public QObject
{
    Q_OBJECT
public:
    explicit UserActivity(CUserAdmin* users);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CUserAdmin* m_users;
};
