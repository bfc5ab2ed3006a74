#pragma once
// Every test runs in a private home and configuration folder so it never touches a user's
// settings store, staging files or drives, and tests never collide with each other.

#include "platform/fonts.h"

#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace QuorvTest {

// Points HOME, TMPDIR, XDG_CONFIG_HOME and XDG_CONFIG_DIRS at a fresh temporary folder, clears
// QUORV_DRIVES and, outside withkeyring.sh, points the session bus nowhere (no secret service).
// The fixed installation file of regulated use, which no environment variable moves, is set
// in the process to the private one. Call before the application object exists.
void IsolateEnvironment();
QString HomeDir();         // the private home folder
QString SystemConfigDir(); // the private system configuration folder (XDG_CONFIG_DIRS)
QString InstallationFile(); // its "Quorv/QuorvManagerInstall.conf"
// Writes a value of the installation into the private installation file.
void SetInstallationValue(const QString& key, const QString& value);
void SetInstallationCipherKey(const QString& value);
// The integrity key every test installation holds: 32 bytes and more.
inline const char* const UserAdminKey = "test installation key, 32 bytes at least";

// Whole-file helpers for fixtures: the write reports success, an unreadable file reads as
// "<unreadable>" so a comparison with expected bytes fails visibly.
bool WriteTestFile(const QString& path, const QByteArray& bytes);
QByteArray ReadTestFile(const QString& path);

// A file system of its own, a few kilobytes large, mounted on a fresh folder in a private mount
// namespace of the test process: writes there meet a real "No space left on device". Tests
// QSKIP when IsMounted() is false (no right to mount).
class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kilobytes = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return m_mounted; }
    QString Path() const { return m_dir.path(); }
    // Takes all the room but about freeBytes (whole 4 KB pages) with a filler file.
    bool Fill(qint64 freeBytes = 0);
    // Gives the filler's room back.
    void Empty();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// A file of older contents on a small file system of its own, which is then filled to its last
// byte: whatever a writer does with the file, it must leave the old one whole and nothing else.
class FullDisk
{
public:
    // name: the file's path below the file system's root (folders are made first).
    explicit FullDisk(const QString& name, const QByteArray& old = QByteArray(5000, 'o'));

    bool IsMounted() const { return m_ready; }
    QString Root() const { return m_disk.Path(); }
    QString FilePath() const { return m_disk.Path() + "/" + m_name; }
    // The old file as it was, and no other file beside it.
    bool OldFileKept() const;

private:
    SmallFileSystem m_disk;
    QString m_name;
    QByteArray m_old;
    bool m_ready = false;
};

} // namespace QuorvTest

// A test program compiles its tests several to a unit; each test file keeps its names, its
// anonymous namespaces and its registration apart in a namespace of its own, which the build
// names uniquely per file. A test compiled alone takes this name.
#ifndef QUORV_TEST_UNIT
#define QUORV_TEST_UNIT QuorvTestUnit
#endif

namespace QuorvTest {

// The tests of one folder are built into one program, which runs the test its first argument
// names (the test's file name without its ending): one link per folder instead of one per test.
using TestRunner = int (*)(int argc, char** argv);
bool RegisterTest(const char* sourceFile, TestRunner run);

} // namespace QuorvTest

#define QUORV_TEST_MAIN_WITH(AppClass, TestObject)                                                 \
    static int QuorvRunTest(int argc, char** argv)                                                 \
    {                                                                                              \
        AppClass app(argc, argv);                                                                  \
        Platform::AnswerWindowsFontNames();                                                        \
        TestObject tc;                                                                             \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    static const bool quorvTestRegistered = QuorvTest::RegisterTest(__FILE__, &QuorvRunTest);

// Widget-free tests.
#define QUORV_TEST_MAIN(TestObject) QUORV_TEST_MAIN_WITH(QGuiApplication, TestObject)
// Tests that build widgets (include <QApplication> first).
#define QUORV_TEST_WIDGETS_MAIN(TestObject) QUORV_TEST_MAIN_WITH(QApplication, TestObject)
