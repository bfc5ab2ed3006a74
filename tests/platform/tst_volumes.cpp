// Volume listing: the operating system's volumes first, then the folders QUORV_DRIVES presents
// as drives; the list must follow mounts and the variable from one call to the next.
#include "testenv.h"

#include "platform/volumes.h"

#include <QDir>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>

namespace QUORV_TEST_UNIT {

using Platform::Volume;

// How many volumes the machine has is not known beforehand. The tests of simulated drives
// therefore count them first with the variable unset and take whatever follows that many entries
// as the simulated part.
class TstVolumes : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Stays false where the process may not create a mount namespace; followsMountAndUnmount is
    // then skipped.
    bool m_privateMounts = false;

    // The simulated drives at the end of the list (root path relative to m_dir, label).
    QList<QPair<QString, QString>> Simulated(qsizetype osCount) const
    {
        QList<QPair<QString, QString>> result;
        const QList<Volume> all = Platform::ListVolumes();
        // osCount is the index of the first simulated drive, so it must be counted while the
        // variable is unset. The test folder and the slash behind it are cut off: with the folder
        // /tmp/t the path /tmp/t/b/ becomes "b/".
        for (qsizetype i = osCount; i < all.size(); ++i)
            result.append({all[i].rootPath.mid(m_dir.path().size() + 1), all[i].label});
        return result;
    }

    static qsizetype OsVolumeCount()
    {
        // This clears the variable for the whole process, so a test has to call it before it sets
        // its own drives.
        qunsetenv("QUORV_DRIVES");
        return Platform::ListVolumes().size();
    }

private slots:
    void initTestCase()
    {
        // A private mount namespace lets the test mount without touching anyone else's view.
        // It must exist before the first listing opens the mount table.
        m_privateMounts = ::unshare(CLONE_NEWNS) == 0
                          && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        QVERIFY(m_dir.isValid());
        // The two odd names are for the parser: one holds the character that separates folder and
        // label, the other a space.
        for (const char* folder : {"a", "b", "x=y", "with space"})
            QVERIFY(QDir(m_dir.path()).mkdir(folder));
        QFile file(m_dir.filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // Runs after each test, also a failed one, so that simulated drives do not show up in the next
    // test's listing.
    void cleanup() { qunsetenv("QUORV_DRIVES"); }

    void osVolumesSortedWithTrailingSlash()
    {
        const QList<Volume> volumes = Platform::ListVolumes();
        QVERIFY(!volumes.isEmpty());
        for (qsizetype i = 0; i < volumes.size(); ++i) {
            QVERIFY2(volumes[i].rootPath.endsWith('/'), qPrintable(volumes[i].rootPath));
            // Comparing neighbours is enough to prove the order of the whole list; equal paths are
            // accepted.
            if (i > 0)
                QVERIFY(volumes[i - 1].rootPath <= volumes[i].rootPath);
        }
    }

    void simulatedDrives_data()
    {
        QTest::addColumn<QString>("drives"); // %1 = the test folder
        QTest::addColumn<QStringList>("expected"); // "folder/|label" in list order

        // The folder b comes first on purpose of the check: simulated drives keep the order of the
        // variable and are not sorted like the system's volumes.
        QTest::newRow("order as given") << "%1/b=q7Lcd;%1/a=oRik" << QStringList{"b/|q7Lcd", "a/|oRik"};
        QTest::newRow("missing folder skipped")
            << "%1/a=q7Lcd;%1/missing=q7Mu;%1/b=uDek" << QStringList{"a/|q7Lcd", "b/|uDek"};
        // Splitting at the last equals sign lets a folder name contain one, while a label cannot.
        QTest::newRow("label after the last '='") << "%1/x=y=Pelora-R" << QStringList{"x=y/|Pelora-R"};
        QTest::newRow("odd label kept exactly")
            << "%1/with space=Vs4 Lcd/ü#" << QStringList{"with space/|Vs4 Lcd/ü#"};
        QTest::newRow("trailing slash not doubled") << "%1/a/=q7Mu" << QStringList{"a/|q7Mu"};
        // The semicolons make five pieces, of which three are empty and one has no label, so a
        // single drive remains.
        QTest::newRow("empty and label-less entries skipped")
            << ";;%1/a;%1/b=q7LcdMu;" << QStringList{"b/|q7LcdMu"};
        QTest::newRow("file is not a drive") << "%1/a=q7Lcd;%1/file=oRik" << QStringList{"a/|q7Lcd"};
    }

    void simulatedDrives()
    {
        QFETCH(QString, drives);
        QFETCH(QStringList, expected);
        const qsizetype osCount = OsVolumeCount();

        // arg() replaces each %1 in the text, so a row may name the test folder several times.
        qputenv("QUORV_DRIVES", drives.arg(m_dir.path()).toUtf8());

        QStringList listed;
        for (const auto& [root, label] : Simulated(osCount))
            listed.append(root + "|" + label);
        QCOMPARE(listed, expected);
    }

    void variableReadOnEveryCall()
    {
        const qsizetype osCount = OsVolumeCount();
        qputenv("QUORV_DRIVES", QString("%1/a=q7Lcd").arg(m_dir.path()).toUtf8());
        // The extra parentheses keep the comma of the template arguments from splitting the
        // macro's argument.
        QCOMPARE(Simulated(osCount), (QList<QPair<QString, QString>>{{"a/", "q7Lcd"}}));

        qputenv("QUORV_DRIVES", QString("%1/b=oRik").arg(m_dir.path()).toUtf8());
        QCOMPARE(Simulated(osCount), (QList<QPair<QString, QString>>{{"b/", "oRik"}}));

        qunsetenv("QUORV_DRIVES");
        QCOMPARE(Platform::ListVolumes().size(), osCount);
    }

    void followsMountAndUnmount()
    {
        if (!m_privateMounts)
            QSKIP("needs the right to create a private mount namespace");
        const QString point = m_dir.filePath("mnt");
        QVERIFY(QDir().mkpath(point));
        // Asks for a new list at each call, so the three checks below see the state before the
        // mount, during it and after it.
        const auto listed = [&] {
            for (const Volume& volume : Platform::ListVolumes())
                if (volume.rootPath == point + "/")
                    return true;
            return false;
        };
        QVERIFY(!listed()); // fills the cache before the change

        // The mount exists only in the namespace made by initTestCase, and its size is kept to 64
        // KB.
        QCOMPARE(::mount("tmpfs", point.toLocal8Bit().constData(), "tmpfs", 0, "size=64k"), 0);
        QVERIFY(listed());

        // The unmount also matters for the clean-up, because a folder that is still a mount point
        // cannot be removed with m_dir.
        QCOMPARE(::umount(point.toLocal8Bit().constData()), 0);
        QVERIFY(!listed());
    }
};

QUORV_TEST_MAIN(TstVolumes)
#include "tst_volumes.moc"
} // namespace QUORV_TEST_UNIT
