#pragma once
// Every test runs in a private home and configuration folder so it never touches a user's
// settings store, staging files or drives, and tests never collide with each other.

#include <QString>
#include <QtTest>

namespace QuorvTest {

// Points HOME, TMPDIR, XDG_CONFIG_HOME and XDG_CONFIG_DIRS at a fresh temporary folder and clears
// QUORV_DRIVES. Call before the application object exists.
void IsolateEnvironment();
QString HomeDir();         // the private home folder
QString SystemConfigDir(); // the private system configuration folder (XDG_CONFIG_DIRS)
// Writes a value of the installation into the private system configuration.
void SetInstallationValue(const QString& key, const QString& value);
void SetInstallationCipherKey(const QString& value);
// The integrity key every test installation holds: 32 bytes and more.
inline const char* const UserAdminKey = "test installation key, 32 bytes at least";

// Whole-file helpers for fixtures: the write reports success, an unreadable file reads as
// "<unreadable>" so a comparison with expected bytes fails visibly.
bool WriteTestFile(const QString& path, const QByteArray& bytes);
QByteArray ReadTestFile(const QString& path);

} // namespace QuorvTest

#define QUORV_TEST_MAIN_WITH(AppClass, TestObject)                                                 \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QuorvTest::IsolateEnvironment();                                                           \
        AppClass app(argc, argv);                                                                  \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Widget-free tests.
#define QUORV_TEST_MAIN(TestObject) QUORV_TEST_MAIN_WITH(QGuiApplication, TestObject)
// Tests that build widgets (include <QApplication> first).
#define QUORV_TEST_WIDGETS_MAIN(TestObject) QUORV_TEST_MAIN_WITH(QApplication, TestObject)
