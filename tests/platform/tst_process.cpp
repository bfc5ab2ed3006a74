// Child processes get their arguments exactly as given: nothing passes through a shell.
#include "testenv.h"

#include "platform/process.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

// Starts real programs of the system and judges RunProcess by its result and by what they print.
// The printf program serves as an echo that shows where each argument begins and ends.
class TstProcess : public QObject
{
    Q_OBJECT

private:
    QString m_printf;

private slots:
    void initTestCase()
    {
        // findExecutable searches PATH and gives an empty string when the program is not there.
        m_printf = QStandardPaths::findExecutable("printf");
        QVERIFY(!m_printf.isEmpty());
    }

    void argumentsPassedLiterally_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("spaces") << "C:/Program Files/a b";
        QTest::newRow("quotes") << R"(it's "quoted")";
        QTest::newRow("semicolon") << "a; echo injected";
        QTest::newRow("variable") << "$HOME";
        QTest::newRow("command substitution") << "`echo x` $(echo y)";
        QTest::newRow("glob") << "*";
        QTest::newRow("redirection") << "> out.txt | cat";
        QTest::newRow("empty") << "";
        QTest::newRow("non-ASCII") << "Genève µ°C";
    }

    void argumentsPassedLiterally()
    {
        QFETCH(QString, argument);
        QByteArray output;

        // printf applies its format again until the arguments run out, so each argument gets a
        // line of its own in brackets. A split, dropped or expanded argument changes the output:
        // "*" must give [*] and then [second], and the empty argument must still give [].
        QVERIFY(Platform::RunProcess(m_printf, {"[%s]\\n", argument, "second"}, 5000, &output));
        QCOMPARE(QString::fromUtf8(output), "[" + argument + "]\n[second]\n");
    }

    void failures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("non-zero exit") << "false" << QStringList{};
        QTest::newRow("missing program") << "no-such-program-quorv" << QStringList{};
        // A shell would run this and succeed. Taken as a program name it matches no file, so the
        // start fails.
        QTest::newRow("shell syntax as program name") << "true; true" << QStringList{};
        // sh puts its own process number in place of $$ and kills itself, so it ends without an
        // exit code of its own.
        QTest::newRow("killed by a signal") << "sh" << QStringList{"-c", "kill -9 $$"};
    }

    void failures()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QVERIFY(!Platform::RunProcess(program, args, 5000));
    }

    void timeoutKillsProgram()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!Platform::RunProcess("sleep", {"20"}, 200));
        // The bound leaves a slow machine plenty of time after the 200 ms limit, yet lies far
        // below the 20 seconds a full wait would take.
        QVERIFY(clock.elapsed() < 5000);
    }

    void hideFolderChecksFolder()
    {
        QTemporaryDir dir;
        QVERIFY(Platform::HideFolder(dir.path()));
        QVERIFY(!Platform::HideFolder(dir.filePath("missing")));
    }
};

QUORV_TEST_MAIN(TstProcess)
#include "tst_process.moc"
} // namespace QUORV_TEST_UNIT
