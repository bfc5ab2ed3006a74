#pragma once
// The stored settings a test window starts from; and windows with user administration on, each
// over an administration folder of the test's own: the stored settings that point the program
// at it, and users written into it the way the program writes them.

#include "../useradmin/uafolder.h"

#include "app/cmainapp.h"
#include "ui/mainwindow.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/passwordhash.h"

#include <QDir>
#include <QSettings>

// A store of this version (no first-run defaults), English, °C, no upgrade check, a black curve
// on white unless the test wants the colours unset; then the test's own values.
inline void StoreWindowSettings(const QVariantMap& values, bool colours = true)
{
    QSettings store("Quorv", "QuorvManagerAdmin");
    store.clear();
    store.beginGroup("Settings");
    store.setValue("appVersion", "1.26.02");
    if (colours) {
        store.setValue("curveColor", 0xFF000000u);
        store.setValue("backgroundColor", 0xFFFFFFFFu);
    }
    store.setValue("language", 3);
    store.setValue("modeCelsius", true);
    store.setValue("flagAutoUpgradeDisable", true);
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
}

// Each test drives the window's ticks itself.
inline void StopWindowTimers(MainWindow& window)
{
    window.m_app->m_timer1Sec->stop();
    window.m_timer->stop();
    window.m_timer1s->stop();
}

namespace UaFixture {

using UaFolder::AdminPassword;
using UaFolder::Person;

// The administration folder in the home folder. A test that switches user administration on by
// hand writes its audit trail there without a user file; to the next window that is a deleted
// user file, which keeps regulated mode on and nobody in. Each such test starts without it.
inline QString LocalFolder() { return QDir::homePath() + "/.QuorvManagerUA"; }

inline void StoreSettings(const QString& folder)
{
    StoreWindowSettings({{"modeUAEnable", 1},
                         {"modeRemoteFilePathUA", 1},
                         {"filePathUA", folder},
                         {"UserAdminLogoutTime", 3},
                         {"automtion", 1 << 14},
                         {"timeZone", "Europe/Paris"}});
}

// The folder's administrator "admin" and the users given, in the user file.
inline void WriteUsers(const QString& folder, const QList<UserRecord>& others)
{
    StoreSettings(folder);
    CMainApp app(nullptr);
    CUserAdmin* users = app.m_userAdmin;
    users->CreateAdministrator(AdminPassword);
    users->m_users.append(others);
    users->Save(users->m_userFile);
}

// User administration on, with "olsen" (Mara Olsen) holding rights logged in.
inline void LogIn(CMainApp& app, quint16 rights)
{
    UserRecord user;
    user.login = "olsen";
    user.firstName = "Mara";
    user.lastName = "Olsen";
    user.flags = rights | UserRecord::Active;
    app.m_settings.modeUAEnable = 1;
    app.m_userAdmin->m_enabled = true;
    app.m_userAdmin->m_users = {user};
    app.m_userAdmin->m_currentUser = 0;
}

// The audit entries of the day, message lines only, in order.
inline QStringList Messages(const QString& folder)
{
    CMainApp app(nullptr);
    app.m_userAdmin->m_folder = folder;
    const QStringList lines =
        AuditText::WithoutSeals(app.m_userAdmin->ReadAudit(QDate::currentDate())).split('\n');
    QStringList messages;
    for (qsizetype i = 1; i < lines.size(); i += 3)
        messages << lines[i];
    return messages;
}

} // namespace UaFixture
