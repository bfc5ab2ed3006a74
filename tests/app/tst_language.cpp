// Start-up language: the index read straight from the settings store, English on a first run,
// the old numbering of version 1.04.79, and the translation file of each index.

#include "testenv.h"

#include "app/cfile.h"
#include "app/language.h"

#include <QFileInfo>
#include <QSettings>
#include <QTranslator>

namespace QUORV_TEST_UNIT {

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void languageFromSettings_data();
    void languageFromSettings();
    void oldNumberingIsNotWrittenBack();
    void translationFile_data();
    void translationFile();
    void qtTranslation_data();
    void qtTranslation();
    void latin1Text_data();
    void latin1Text();
};

// Qt Test runs this once before everything else and skips all tests if it fails, so init() never
// gets to clear a store that failed these checks.
void TestLanguage::initTestCase()
{
    // init() empties the store: it must be the test's own.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!configHome.isEmpty());
    const QString storeFile = QSettings(CFile::Organization, CFile::Application).fileName();
    // The added slash keeps a sibling folder whose name merely begins with the same text from
    // passing.
    QVERIFY2(storeFile.startsWith(configHome + "/"), qPrintable(storeFile));
    // The configuration folder must also lie beside the test's home folder, so a value inherited
    // from the user's environment is caught.
    QCOMPARE(QFileInfo(configHome).absolutePath(), QFileInfo(QuorvTest::HomeDir()).absolutePath());
}

// Runs before every data row as well as every test, so a key that a row leaves out is truly
// absent.
void TestLanguage::init()
{
    QSettings store(CFile::Organization, CFile::Application);
    store.clear();
}

void TestLanguage::languageFromSettings_data()
{
    QTest::addColumn<QVariant>("version"); // invalid: key absent
    QTest::addColumn<QVariant>("language");
    QTest::addColumn<int>("index");

    QTest::newRow("empty store") << QVariant() << QVariant() << 3;
    // Without a stored version the start counts as a first run: the stored 5 is ignored and
    // English, 3, is used.
    QTest::newRow("first run ignores language") << QVariant() << QVariant(5) << 3;
    QTest::newRow("empty version") << QVariant("") << QVariant(5) << 3;
    QTest::newRow("current version") << QVariant("1.26.02") << QVariant(5) << 5;
    // Only the exact version text 1.04.79 selects the old numbering, which maps 0 to 3, 4 to 1 and
    // 9 to 0 in these rows.
    QTest::newRow("old 0 is English") << QVariant("1.04.79") << QVariant(0) << 3;
    QTest::newRow("old 4 is Danish") << QVariant("1.04.79") << QVariant(4) << 1;
    QTest::newRow("old 9 is Chinese") << QVariant("1.04.79") << QVariant(9) << 0;
    QTest::newRow("old 10 unchanged") << QVariant("1.04.79") << QVariant(10) << 10;
    QTest::newRow("trailing blank is not old") << QVariant("1.04.79 ") << QVariant(4) << 4;
    QTest::newRow("other patch is not old") << QVariant("1.04.80") << QVariant(4) << 4;
    // A version is present, so this is no first run, and the missing language reads as 0 rather
    // than as English.
    QTest::newRow("version without language") << QVariant("1.26.02") << QVariant() << 0;
    QTest::newRow("language not a number") << QVariant("1.26.02") << QVariant("French") << 0;
}

void TestLanguage::languageFromSettings()
{
    QFETCH(QVariant, version);
    QFETCH(QVariant, language);
    QFETCH(int, index);
    {
        // The block ends the store's life before the call below; its destructor writes pending
        // changes out.
        QSettings store(CFile::Organization, CFile::Application);
        if (version.isValid())
            store.setValue("Settings/appVersion", version);
        if (language.isValid())
            store.setValue("Settings/language", language);
    }
    QCOMPARE(LanguageFromSettings(), index);
}

// The version stays in the store too, so a written-back index would be converted a second time at
// the next start.
void TestLanguage::oldNumberingIsNotWrittenBack()
{
    {
        QSettings store(CFile::Organization, CFile::Application);
        store.setValue("Settings/appVersion", "1.04.79");
        store.setValue("Settings/language", 4);
    }
    QCOMPARE(LanguageFromSettings(), 1);
    QSettings store(CFile::Organization, CFile::Application);
    QCOMPARE(store.value("Settings/language").toInt(), 4);
    QCOMPARE(store.value("Settings/appVersion").toString(), QString("1.04.79"));
}

void TestLanguage::translationFile_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");

    QTest::newRow("Chinese") << 0 << ":/Lang/QuorvManager_cn.qm";
    QTest::newRow("Danish") << 1 << ":/Lang/QuorvManager_dk.qm";
    QTest::newRow("Japanese") << 9 << ":/Lang/QuorvManager_jp.qm";
    QTest::newRow("Vietnamese") << 11 << ":/Lang/QuorvManager_vn.qm";
    // The source texts are English already, so index 3 gives the same empty name as an index out
    // of range.
    QTest::newRow("English needs none") << 3 << QString();
    QTest::newRow("12 unknown") << 12 << QString();
    QTest::newRow("-1 unknown") << -1 << QString();
}

void TestLanguage::translationFile()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QCOMPARE(TranslationFileForLanguage(index), file);
}

// Qt's own dialogs and buttons in the chosen language, from the system's Qt translations.
void TestLanguage::qtTranslation_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("cancel"); // Qt's "Cancel" button in the language; empty: none
    QTest::newRow("Chinese") << 0 << QStringLiteral("取消");
    QTest::newRow("German") << 2 << QStringLiteral("Abbrechen");
    QTest::newRow("French") << 4 << QStringLiteral("Annuler");
    QTest::newRow("Polish") << 7 << QStringLiteral("Anuluj");
    QTest::newRow("Portuguese takes the Brazilian file") << 8 << QStringLiteral("Cancelar");
    QTest::newRow("Japanese") << 9 << QStringLiteral("キャンセル");
    QTest::newRow("English needs none") << 3 << QString();
    QTest::newRow("Vietnamese, which Qt lacks, from the resources") << 11 << QStringLiteral("Hủy");
}

void TestLanguage::qtTranslation()
{
    QFETCH(int, index);
    QFETCH(QString, cancel);
    const QString file = QtTranslationForLanguage(index);
    // Checked before the early return, so a language that needs no file must really give none, and
    // one that needs it must give one.
    QCOMPARE(file.isEmpty(), cancel.isEmpty());
    if (cancel.isEmpty())
        return;
    QTranslator translator;
    QVERIFY2(translator.load(file), qPrintable(file));
    // The lookup needs both the context and the source text. A file that loads but lacks the entry
    // gives an empty string and fails here.
    QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), cancel);
}

// Texts for readers of Latin-1 bytes: the letters Latin-1 holds stay, marks it lacks go, and
// a script it has nothing of gives the English source.
void TestLanguage::latin1Text_data()
{
    QTest::addColumn<QString>("translated");
    QTest::addColumn<QString>("text");
    QTest::newRow("German as it is") << QStringLiteral("Außentemp. °C") << QStringLiteral("Außentemp. °C");
    QTest::newRow("French as it is") << QStringLiteral("Température") << QStringLiteral("Température");
    // Ó is in Latin-1 and keeps its mark, while Ż, Ł and Ć lose theirs: ŻÓŁĆ becomes ZÓLC.
    QTest::newRow("Polish marks") << QStringLiteral("Średnia, Upłynęło, ŻÓŁĆ") << QStringLiteral("Srednia, Uplynelo, ZÓLC");
    // Marks are judged one by one: ệ loses the dot below but keeps the circumflex, and Ớ loses the
    // horn but keeps the acute.
    QTest::newRow("Vietnamese keeps the mark Latin-1 has")
        << QStringLiteral("Nhiệt độ ẩm, Đã, ƯỚT") << QStringLiteral("Nhiêt dô âm, Dã, UÓT");
    // The dot below is dropped, and the remaining e and circumflex must be joined into the single
    // letter ê.
    QTest::newRow("decomposed input") << QStringLiteral("e\u0302\u0323") << QStringLiteral("ê");
    QTest::newRow("Chinese gives the source") << QStringLiteral("经过时间") << QStringLiteral("Elapsed");
    // A single character without a Latin-1 form replaces the whole text by the source; "Tag" is
    // not kept on its own.
    QTest::newRow("one character too many") << QStringLiteral("Tag 設") << QStringLiteral("Elapsed");
}

void TestLanguage::latin1Text()
{
    QFETCH(QString, translated);
    QFETCH(QString, text);
    QCOMPARE(Latin1Text(translated, "Elapsed"), text);
}

QUORV_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
} // namespace QUORV_TEST_UNIT
