// The audit trail's seals: entries chain to each other in the order of writing, so that a
// changed, removed, inserted or reordered entry is found, whichever workstation wrote them; and
// the installation's key decides who can seal.
#include "testenv.h"

#include "app/cmainapp.h"
#include "useradmin/audittext.h"
#include "useradmin/cuseradmin.h"
#include "useradmin/trailcheck.h"

#include <QFile>
#include <QTemporaryDir>

namespace QUORV_TEST_UNIT {

namespace {
const QString kSiteKey = QStringLiteral("site key 1 of 32 bytes and a bit more");
const QString kOtherKey = QStringLiteral("another key of 32 bytes and a bit more");
} // namespace

class TstAuditTrail : public QObject
{
    Q_OBJECT

    std::unique_ptr<CMainApp> m_app;
    QTemporaryDir m_folder;

    CUserAdmin* Workstation()
    {
        auto* users = new CUserAdmin(m_app.get());
        users->m_folder = m_folder.path();
        return users;
    }
    QString Path() const { return m_folder.filePath(AuditText::FileName(QDate::currentDate())); }
    // The first place in the day's text where the check finds something, the day alone.
    static int Broken(const QByteArray& text, const QDate& day = QDate::currentDate())
    {
        return Broken({{AuditText::FileName(day), text, QString()}}, day);
    }
    static int Broken(const QList<DayFile>& days, const QDate& day)
    {
        TrailHead asFarAsItGoes;
        asFarAsItGoes.sequence = -1;
        return CheckTrail(days, asFarAsItGoes).FirstBroken(AuditText::FileName(day));
    }
    // The written trail, entry by entry, each with its seal and empty line.
    QList<QByteArray> Entries() const
    {
        QList<QByteArray> entries;
        const QByteArray text = QuorvTest::ReadTestFile(Path());
        for (qsizetype from = 0; from < text.size();) {
            const qsizetype end = text.indexOf("\n\n", from) + 2;
            entries << text.mid(from, end - from);
            from = end;
        }
        return entries;
    }

private slots:
    void init()
    {
        m_app = std::make_unique<CMainApp>(nullptr);
        m_app->m_timer1Sec->stop();
        QFile::remove(Path());
        QFile::remove(m_folder.filePath(".ua.head"));
        QuorvTest::SetInstallationValue("userAdminKey", kSiteKey);
        CUserAdmin* first = Workstation();
        CUserAdmin* second = Workstation(); // shares the folder
        UserRecord mara;
        mara.login = "mara";
        mara.firstName = "Mära";
        mara.lastName = "Ölsen";
        first->m_users = {mara};
        first->m_currentUser = 0;
        QVERIFY(first->WriteAudit("Login"));
        QVERIFY(second->WriteAudit("Download: LS9A123456"));
        QVERIFY(first->WriteAudit("Message: two\nlines"));
        QVERIFY(second->WriteAudit("Logout"));
    }
    void cleanup() { m_app.reset(); }

    void intactTrailReadsBack()
    {
        CUserAdmin* users = Workstation();
        QCOMPARE(users->FirstBrokenAuditEntry(QDate::currentDate()), -1);
        QCOMPARE(Entries().size(), 4);
        const QString shown = AuditText::WithoutSeals(users->ReadAudit(QDate::currentDate()));
        QVERIFY(shown.contains(" - User: Mära Ölsen (mara)\nLogin\n\n"));
        QVERIFY(shown.contains("\nMessage: two\\nlines\n\n"));
        QCOMPARE(shown.count('\n'), 12);
        QCOMPARE(users->FirstBrokenAuditEntry(QDate(2001, 1, 1)), -1); // a day without entries
    }

    void everyKindOfEditIsFound_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("broken");
        QTest::newRow("message changed") << "change" << 2;
        QTest::newRow("entry removed") << "remove" << 1;
        QTest::newRow("entry copied in") << "duplicate" << 2;
        QTest::newRow("entries swapped") << "swap" << 1;
        QTest::newRow("end cut off") << "truncate" << 3;
        QTest::newRow("unsealed entry appended") << "append" << 4;
    }
    void everyKindOfEditIsFound()
    {
        QFETCH(QString, edit);
        QFETCH(int, broken);
        QList<QByteArray> entries = Entries();
        if (edit == "change")
            entries[2].replace("two", "One");
        else if (edit == "remove")
            entries.removeAt(1);
        else if (edit == "duplicate")
            entries.insert(2, entries[1]);
        else if (edit == "swap")
            entries.swapItemsAt(1, 2);
        else if (edit == "truncate")
            entries[3].chop(3);
        else
            entries << "01/01/26 00:00:00 +00:00 - User: \nAdd new user\n\n";
        QCOMPARE(Broken(entries.join()), broken);
    }

    // The first seal is bound to its day: a day's file replayed as another day's fails at once.
    void dayReplayedUnderAnotherDate()
    {
        const QByteArray text = QuorvTest::ReadTestFile(Path());
        QCOMPARE(Broken(text), -1);
        for (const QDate day : {QDate::currentDate().addDays(-1), QDate::currentDate().addDays(1)})
            QCOMPARE(Broken(text, day), 0);
    }

    // Without the key nobody seals an entry that the program accepts; a key that is empty or
    // shorter than 32 bytes is no key: nothing is written and nothing verifies. 32 bytes are.
    void sealsNeedTheInstallationKey()
    {
        QByteArray text = QuorvTest::ReadTestFile(Path());
        QuorvTest::SetInstallationValue("userAdminKey", kOtherKey);
        QCOMPARE(Broken(text), 0);
        for (const QString& weak : {QString(), kSiteKey.left(31)}) {
            QuorvTest::SetInstallationValue("userAdminKey", weak);
            QCOMPARE(Broken(text), 0);
            QVERIFY(!Workstation()->WriteAudit("Logout"));
        }
        QuorvTest::SetInstallationValue("userAdminKey", kSiteKey);
        QCOMPARE(Broken(text), -1);
        QCOMPARE(QuorvTest::ReadTestFile(Path()), text);
    }

    void keyOfExactly32Bytes()
    {
        const QString key(32, 'k');
        QCOMPARE(key.toUtf8().size(), 32);
        QuorvTest::SetInstallationValue("userAdminKey", key);
        QTemporaryDir folder;
        CUserAdmin* users = Workstation();
        users->m_folder = folder.path();
        QVERIFY(users->WriteAudit("Login"));
        QVERIFY(users->WriteAudit("Logout"));
        const QByteArray text = QuorvTest::ReadTestFile(folder.filePath(AuditText::FileName(QDate::currentDate())));
        QCOMPARE(AuditText::WithoutSeals(QString::fromUtf8(text)).count(" - User: "), 2);
        QCOMPARE(Broken(text), -1);
        QuorvTest::SetInstallationValue("userAdminKey", QString(31, 'k') + 'j');
        QCOMPARE(Broken(text), 0);
    }

    // A day's file replayed under another day's name does not verify, nor a day's file put
    // beside another day's: its numbers are taken already.
    void dayReplayedUnderAnotherDateDoesNotVerify()
    {
        const QByteArray text = QuorvTest::ReadTestFile(Path());
        const QDate today = QDate::currentDate();
        QCOMPARE(Broken(text), -1);
        for (const QDate& other : {today.addDays(-1), today.addDays(1), today.addYears(-1)})
            QCOMPARE(Broken(text, other), 0);
        const QString yesterday = AuditText::FileName(today.addDays(-1));
        const QByteArray earlier = AuditText::SealedEntry(yesterday, 1, QByteArray(),
                                                          QDateTime(today.addDays(-1), QTime(9, 0)), "(mara)", "Login")
                                       .toUtf8();
        QCOMPARE(Broken({{yesterday, earlier, QString()}, {AuditText::FileName(today), text, QString()}}, today), 0);
    }
};

QUORV_TEST_MAIN(TstAuditTrail)
#include "tst_audittrail.moc"
} // namespace QUORV_TEST_UNIT
