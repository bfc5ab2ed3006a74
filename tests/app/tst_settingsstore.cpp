// Settings store of CFile: every stored field survives a save and a load (native store and the
// ".settings.ini" mirror), the read rules and fix-ups, the mirror's precedence and its offline
// case, the old language numbering, the FTP password that the store never holds, and the store's
// owner-only permissions.

#include "testenv.h"

#include "app/appsettings.h"
#include "app/cfile.h"
#include "app/stringcipher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <functional>
#include <memory>

namespace QUORV_TEST_UNIT {

namespace {

// The same key in two forms: the text goes into the installation's settings, the number into the
// cipher in earlierStoredFtpPasswordIsRemoved_data. They must be changed together.
const QString CipherKeyText = QStringLiteral("0x0123456789ABCDEF");
constexpr quint64 CipherKey = 0x0123456789ABCDEFULL;

// A plain local folder stands for the network share; initTestCase creates it before any mirror is
// written.
QString ShareDir() { return QuorvTest::HomeDir() + "/ua-share"; }
QString MirrorFile() { return ShareDir() + "/.settings.ini"; }
QString InstallFile() { return QuorvTest::SystemConfigDir() + "/Quorv/QuorvManagerInstall.conf"; }

// One stored field: its key (the field's name), a non-default value to set, and a reader for
// comparing records.
struct Field
{
    // The name doubles as the key in the store: savedKeysAreTheFixedKeys compares the two, and
    // malformedValuesLoad writes its lines with it. It points to a string literal and needs no
    // owner.
    const char* name;
    std::function<void(AppSettings&)> set;
    std::function<QVariant(const AppSettings&)> get;
};

// Turning the field's name into text keeps key and member from drifting apart. The value is
// evaluated only when set is called, so ShareDir() in the list is not asked while the list is
// built. Commas inside parentheses, as in QColor(1, 2, 3), do not split the macro's argument.
#define FIELD(f, value)                                                                            \
    Field { #f, [](AppSettings& s) { s.f = value; }, [](const AppSettings& s) { return QVariant::fromValue(s.f); } }

// Every stored fixed key but profilesCount, in the store's order.
const QList<Field>& StoredFields()
{
    // The values are meant to be hard on the store: commas and semicolons that an ini file must
    // quote, 32-bit numbers with the top bit set, and fractions such as 0.1 without an exact
    // binary form. dataStatus 0xA5A5 has bits of 0xE0 set, so the fix-up tested in dataStatusFixUp
    // leaves it alone and it can survive a round trip.
    static const QList<Field> fields = {
        FIELD(appVersion, "1.26.02"),
        FIELD(HomePath, "/data/Home, with comma = and; semicolon"),
        FIELD(language, 7),
        FIELD(modeCelsius, false),
        FIELD(timeZone, "Europe/Paris"),
        FIELD(GMT, 0x1A),
        FIELD(subFolder, quint8(0x13)),
        FIELD(automtion, quint16(0xC0A5)),
        FIELD(autoSetTab, 4),
        FIELD(curveWidth, 3),
        FIELD(curveWidth2, 4),
        FIELD(curveColor, QColor(1, 2, 3)),
        FIELD(curveColor2, QColor(4, 5, 6)),
        FIELD(alarmHHColor, QColor(250, 1, 1)),
        FIELD(alarmHColor, QColor(250, 100, 100)),
        FIELD(alarmLColor, QColor(100, 100, 250)),
        FIELD(alarmLLColor, QColor(1, 1, 250)),
        FIELD(alarmWidthHH, 5),
        FIELD(alarmWidthH, 6),
        FIELD(alarmWidthL, 7),
        FIELD(alarmWidthLL, 8),
        FIELD(alarmStyle, 2),
        FIELD(backgroundColor, QColor(240, 241, 242)),
        FIELD(zoomFitToScreen, true),
        FIELD(showTitle, true),
        FIELD(showStatistics, true),
        FIELD(showLegends, true),
        FIELD(showStatisticsTable, true),
        FIELD(showLegendSerial, true),
        FIELD(showLegendDescription, true),
        FIELD(textColor, QColor(10, 20, 30)),
        FIELD(textSize, 14),
        FIELD(gridColor, QColor(230, 231, 232)),
        FIELD(gridWidth, 2),
        FIELD(currentGraphTheme, 3),
        FIELD(curveLogPdfColor, QColor(127, 0, 127)),
        FIELD(curveLog2PdfColor, QColor(0, 180, 0)),
        FIELD(curveLogPdfWidth, 9),
        FIELD(curveLog2PdfWidth, 10),
        FIELD(logPdfAlarmColorHH, QColor(200, 0, 1)),
        FIELD(logPdfAlarmColorH, QColor(200, 0, 2)),
        FIELD(logPdfAlarmColorL, QColor(200, 0, 3)),
        FIELD(logPdfAlarmColorLL, QColor(200, 0, 4)),
        FIELD(logPdfAlarmWidthHH, 11),
        FIELD(logPdfAlarmWidthH, 12),
        FIELD(logPdfAlarmWidthL, 13),
        FIELD(logPdfAlarmWidthLL, 14),
        FIELD(prodPath, "/prod"),
        FIELD(prodFirmwarePath, "/prod/firmware.hex"),
        FIELD(prodDeviceName, "q7LcdMu"),
        FIELD(prodStatus, quint32(0xFEDCBA98)),
        FIELD(prodDescriptionNumber, "12"),
        FIELD(prodVersion, "3.07"),
        FIELD(prodNbRecMin, "1000"),
        FIELD(prodBattMin, "2.9"),
        FIELD(prodNbReset, "3"),
        FIELD(prodTempMin, "-20.5"),
        FIELD(prodTempMax, "70"),
        FIELD(prodHumMin, "5"),
        FIELD(prodHumMax, "95"),
        FIELD(prodTemplate, "/prod/template.qrv"),
        FIELD(prodDescription, "Line 2 | bench"),
        FIELD(pdfstatus, quint16(0x8005)),
        FIELD(dataStatus, quint16(0xA5A5)),
        FIELD(csvSepIndex, 3),
        FIELD(csvDecIndex, 1),
        FIELD(mktActivationEvergy, 91.7306),
        FIELD(startButtonDelay, 5),
        FIELD(CalHomePath, "/cal"),
        FIELD(calRepLoggerPath, "/cal/loggers"),
        FIELD(calRepPdfPath, "/cal/pdf"),
        FIELD(calRepRefFile, "/cal/reference.csv"),
        FIELD(calRepRefFileHum, "/cal/reference-hum.csv"),
        FIELD(calRepStability, 0.1),
        FIELD(calRepNbPoints, 6),
        FIELD(calRepAccuracy, 0.3),
        FIELD(calRepStabilityHum, 1.7),
        FIELD(calHumTmin, 20.25),
        FIELD(calHumTmax, 30.75),
        FIELD(calRepNbPointsHum, 4),
        FIELD(calRepAccuracyHum, 2.35),
        FIELD(calRepAutoSync, true),
        FIELD(calMergePathTemp, "/merge/temp"),
        FIELD(calMergePathHum, "/merge/hum"),
        FIELD(calMergePathFinal, "/merge/final"),
        FIELD(flagSoundEnable, true),
        FIELD(calCertServerAddress, "ftp.example.test"),
        FIELD(calCertFtpUser, "certs"),
        FIELD(flagAutoUpgradeDisable, true),
        FIELD(flagItalianTimeZone, true),
        FIELD(modeTemplateEnable, 1),
        FIELD(templateButtonPass, "AwKXn2xC+9Q="),
        FIELD(modeCalUpdateEnable, 1),
        FIELD(modeCalDateUpdateEnable, 1),
        FIELD(modeUserOffsetEnable, 1),
        FIELD(modeUAEnable, 1),
        FIELD(filePathUA, ShareDir()),
        FIELD(modeRemoteFilePathUA, 1),
        FIELD(modeHVTEnable, 1),
        FIELD(modeProfilesEnable, 1),
        FIELD(plotLegendPosition, QRectF(0.61, 0.05, 0.33, 0.27)),
        FIELD(UserAdminLogoutTime, 15),
        FIELD(latestProdSerial7S, "1S000123"),
        FIELD(latestProdSerial7M, "1M000456"),
        FIELD(latestProdSerialLS, "LS000789"),
        FIELD(latestProdSerialLM, "LM000321"),
        FIELD(latestProdSerial8L, "2L000654"),
        FIELD(flagCalAsFound, true),
        FIELD(apparenceConfFrame, 2),
        FIELD(loggerDockWidth, 420),
        FIELD(loggerStatus, quint32(0x80000003)),
    };
    return fields;
}

// A record whose every stored field differs from the constructor's value.
AppSettings Filled()
{
    AppSettings s;
    for (const Field& field : StoredFields())
        field.set(s);
    // The record already comes with its fixed 30 buttons, so they are overwritten in place, while
    // the profiles are a list that grows. Even buttons are disabled and odd ones enabled, so both
    // states are stored.
    for (int i = 0; i < s.templateButtons.size(); ++i)
        s.templateButtons[i] = {i % 2, QString("Button %1").arg(i), QString("/pict/%1.png").arg(i),
                                QString("/templates/%1.qrv").arg(i)};
    for (int i = 0; i < 3; ++i)
        s.profiles.append({QString("Profile %1").arg(i), QString("ID%1").arg(i), QColor(10 * i, 20, 30),
                           QString("/profiles/%1.qrv").arg(i)});
    return s;
}

QString Show(const QVariant& value)
{
    // Seventeen significant digits tell any two doubles apart. The debug output below rounds to
    // fewer and could print two differing values alike.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 17);
    QString text;
    // The temporary stream is destroyed at the end of the statement, so text is complete when it
    // is returned.
    QDebug(&text) << value;
    return text;
}

// The names of the stored fields (and lists) that differ.
QStringList Differences(const AppSettings& actual, const AppSettings& expected)
{
    // Compares only what the store holds. Run-only fields such as prodSerial are left out, and the
    // tests that care about them compare them separately.
    QStringList differences;
    for (const Field& field : StoredFields()) {
        if (field.get(actual) != field.get(expected))
            differences << QString("%1: %2 instead of %3").arg(field.name, Show(field.get(actual)),
                                                                Show(field.get(expected)));
    }
    if (actual.templateButtons != expected.templateButtons)
        differences << "templateButtons";
    if (actual.profiles != expected.profiles)
        differences << "profiles";
    return differences;
}

// A macro rather than a function, because a failing QVERIFY2 has to return from the test itself
// and report the test's own line. The differences are joined, so one run names each wrong field
// instead of only the first.
#define COMPARE_SETTINGS(actual, expected)                                                         \
    do {                                                                                           \
        const QStringList differences = Differences(actual, expected);                            \
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));                      \
    } while (false)

void WriteKeys(QSettings& settings, const QVariantMap& keys)
{
    // Clearing first makes the file hold exactly the given keys, which the tests for absent keys
    // rely on. The group matches the "Settings/" prefix that Stored and Mirrored read with.
    settings.clear();
    settings.beginGroup("Settings");
    for (auto it = keys.begin(); it != keys.end(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
}

void WriteStore(const QVariantMap& keys)
{
    // The settings object lives only in this function; its destructor writes the changes out, so
    // the file is ready when the call returns.
    QSettings store(CFile::Organization, CFile::Application);
    WriteKeys(store, keys);
}

void WriteMirror(const QVariantMap& keys)
{
    QSettings mirror(MirrorFile(), QSettings::IniFormat);
    WriteKeys(mirror, keys);
}

QVariant Stored(const QString& key)
{
    // An absent key gives an invalid variant, which converts to an empty text or 0. A test that
    // must tell absence from emptiness looks in StoredKeys instead.
    QSettings store(CFile::Organization, CFile::Application);
    return store.value("Settings/" + key);
}

QVariant Mirrored(const QString& key)
{
    QSettings mirror(MirrorFile(), QSettings::IniFormat);
    return mirror.value("Settings/" + key);
}

QStringList StoredKeys()
{
    QSettings store(CFile::Organization, CFile::Application);
    // Inside the group the keys come back without the "Settings/" prefix, so they can be compared
    // directly with field names.
    store.beginGroup("Settings");
    return store.allKeys();
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives no bytes, the same as an empty one. Checks that some text
    // is absent therefore need other proof that the file was written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The path is asked of the toolkit, not built by hand, so it is the file that the same
// organization and application names lead to.
QString StoreFile() { return QSettings(CFile::Organization, CFile::Application).fileName(); }

// The toolkit keeps a settings file's values in memory as they were set; a new modification
// time makes the next settings object parse the file again, as a new run would.
void ForceReread(const QString& path)
{
    // The counter makes each call set a time one second further back, so two rereads in quick
    // succession do not end up with the same time. The extra hour keeps it apart from the time of
    // a fresh write.
    static int shift = 0;
    QFile file(path);
    // Opening for reading and writing would create a missing file, hence the check first: a mirror
    // that is absent on purpose must stay absent.
    if (file.exists() && file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 - ++shift), QFileDevice::FileModificationTime);
}

// The record is taken by value and handed back, so a test can pass in marked fields and see which
// ones the load kept, reset or replaced. Each call uses a new CFile, as a new start would.
AppSettings Load(AppSettings settings = {})
{
    ForceReread(StoreFile());
    ForceReread(MirrorFile());
    CFile(nullptr).LoadSettings(settings);
    return settings;
}

// A damaged or hand-edited store file.
void WriteRawStore(const QByteArray& lines)
{
    // Writes past the settings classes, which would quote or encode the text and so could not
    // produce a damaged value. The new content is seen because Load makes the toolkit parse the
    // file again.
    QFile file(StoreFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Settings]\n" + lines);
}

// The record is not const because saving may change it: roundTrip expects the program's version in
// the saved record afterwards.
void Save(AppSettings& settings) { CFile(nullptr).SaveSettings(settings); }

// A store of the current version with user administration kept on the share.
QVariantMap RemoteStore(const QVariantMap& more = {})
{
    QVariantMap keys{{"appVersion", "1.26.02"}, {"modeUAEnable", 1}, {"modeRemoteFilePathUA", 1},
                     {"filePathUA", ShareDir()}};
    // Keys in more replace those above, so a test can ask for an old appVersion or switch
    // modeUAEnable off and keep the rest.
    keys.insert(more);
    return keys;
}

} // namespace

// The tests do not build on one another: init empties the store and removes the mirror before each
// of them and before each data row.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void roundTrip_data();
    void roundTrip();
    void savedKeysAreTheFixedKeys();
    void runOnlyFieldsStartAfresh();
    void emptyStoreChangesOnlyVersion();
    void startButtonDelay_data();
    void startButtonDelay();
    void activationEnergy_data();
    void activationEnergy();
    void templateButtonsNeedValidSwitch_data();
    void templateButtonsNeedValidSwitch();
    void templateButtonKeysWrittenOnlyWithModuleOn();
    void dataStatusFixUp_data();
    void dataStatusFixUp();
    void legendFlagsFixUp_data();
    void legendFlagsFixUp();
    void colourAlphaIsIgnored_data();
    void colourAlphaIsIgnored();
    void readFlagsWrittenAsNumbers_data();
    void readFlagsWrittenAsNumbers();
    void malformedValuesLoad_data();
    void malformedValuesLoad();

    void mirrorWinsEvenForAbsentKeys();
    void mirrorIgnoredWithoutUserAdministration();
    void unreachableMirrorKeepsLocalSettings_data();
    void unreachableMirrorKeepsLocalSettings();

    void startWritesOnlyAChangedRecord_data();
    void startWritesOnlyAChangedRecord();

    void oldNumberingRewritesStore();
    void oldMirrorIsRewrittenWithStore();
    void oldStoreDoesNotOverwriteMirror();

    void profilesShrinkAndEmpty();
    void profileCountBeyondEntries();

    void ftpPasswordIsNeverStored();
    void earlierStoredFtpPasswordIsRemoved_data();
    void earlierStoredFtpPasswordIsRemoved();
    void storeIsTheAccountsOnly();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
};

void TestSettingsStore::initTestCase()
{
    // The native store must lie in the test's private configuration folder.
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // These checks come before anything is written. If the store lay outside the private folder,
    // init would clear the settings of whoever runs the tests.
    QVERIFY(!configHome.isEmpty());
    QCOMPARE(QFileInfo(configHome).absolutePath(), QFileInfo(QuorvTest::HomeDir()).absolutePath());
    QVERIFY2(StoreFile().startsWith(configHome + "/"), qPrintable(StoreFile()));
    QuorvTest::SetInstallationCipherKey(CipherKeyText);
    QVERIFY(QDir().mkpath(ShareDir()));
}

void TestSettingsStore::init()
{
    // The store file stays but holds no keys, while the mirror file is gone entirely. A test that
    // needs user administration on the share has to set up both itself.
    WriteStore({});
    QFile::remove(MirrorFile());
}

void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("native store") << "native";
    QTest::newRow("mirror file") << "ini";
    QTest::newRow("save and load") << "save";
}

void TestSettingsStore::roundTrip()
{
    QFETCH(QString, where);
    AppSettings saved = Filled();
    AppSettings loaded;
    CFile file(nullptr);
    if (where == "save") {
        // This row takes the whole way through SaveSettings and LoadSettings. The other two call
        // the writer and the reader directly on one file, so a fault can be pinned to a single
        // file format.
        file.SaveSettings(saved);
        QVERIFY(QFile::exists(MirrorFile()));
        loaded = Load();
    } else {
        const auto open = [&] {
            return where == "ini" ? std::make_unique<QSettings>(MirrorFile(), QSettings::IniFormat)
                                  : std::make_unique<QSettings>(CFile::Organization, CFile::Application);
        };
        // The settings object is a temporary that ends with this statement, and its destructor
        // writes the file. The read below opens a second one, which must parse the file again and
        // not reuse the values in memory.
        file.WriteSettings(*open(), saved);
        ForceReread(where == "ini" ? MirrorFile() : StoreFile());
        if (where == "ini") {
            // The mirror never sets the user administration's switch and folder: they are the
            // local store's (tests/useradmin/tst_settingsmirror).
            loaded.modeUAEnable = saved.modeUAEnable;
            loaded.modeRemoteFilePathUA = saved.modeRemoteFilePathUA;
            loaded.filePathUA = saved.filePathUA;
        }
        file.ReadSettings(*open(), loaded);
    }
    // Writing leaves the running program's version in the record, so the loaded record is compared
    // with that version and not with the one Filled() set.
    QCOMPARE(saved.appVersion, QString(CFile::ProgramVersion));
    COMPARE_SETTINGS(loaded, saved);
}

void TestSettingsStore::savedKeysAreTheFixedKeys()
{
    AppSettings settings = Filled();
    // With the module off, no profiles and no share, the keys that depend on a setting or a list
    // are left out and only the fixed ones remain.
    settings.modeTemplateEnable = 0;
    settings.profiles.clear();
    settings.modeRemoteFilePathUA = 0;
    Save(settings);

    QStringList expected{"profilesCount"};
    for (const Field& field : StoredFields())
        expected << field.name;
    QStringList keys = StoredKeys();
    // The 111 fields of StoredFields() and profilesCount make 112. A new stored field has to be
    // added to that list and to this number.
    QCOMPARE(keys.size(), 112);
    // Both lists are sorted because the toolkit's order of keys is not the order of the fields.
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);

    settings.modeTemplateEnable = 1;
    settings.profiles = Filled().profiles;
    Save(settings);
    keys = StoredKeys();
    // Four keys for each of 30 buttons and four for each of 3 profiles come on top: 112 + 120 + 12
    // = 244.
    QCOMPARE(keys.size(), 112 + 4 * 30 + 4 * 3);
    for (const char* key : {"templateButtonEnable0", "templateButtonText29", "templateButtonPict15",
                            "templateButtonFile29", "profileName0", "profileID2", "profileColor1",
                            "profileTemplateFile2"})
        QVERIFY2(keys.contains(key), key);
}

void TestSettingsStore::runOnlyFieldsStartAfresh()
{
    AppSettings settings = Filled();
    settings.prodSerial = "1S999";
    settings.calibration.calFileName = "/cal/file.ini";
    settings.modeMaintenanceEnable = 1;
    settings.currentLegendPosition = QRectF(0.1, 0.2, 0.3, 0.4);
    Save(settings);

    AppSettings before;
    // The switch is on before the load, so the 0 found afterwards was set by the load and is not
    // just the starting value.
    before.modeMaintenanceEnable = 1;
    const AppSettings loaded = Load(before);
    QCOMPARE(loaded.prodSerial, QString());
    QCOMPARE(loaded.calibration.calFileName, QString());
    QCOMPARE(loaded.modeMaintenanceEnable, 0);
    // The current position is not restored from the 0.1, 0.2, 0.3, 0.4 set above; it starts from
    // the stored position.
    QCOMPARE(loaded.currentLegendPosition, settings.plotLegendPosition);
}

void TestSettingsStore::emptyStoreChangesOnlyVersion()
{
    AppSettings before = Filled();
    // These values are ones the read fix-ups would change: no bit of 0xE0 is set and both legend
    // flags are off. They stay as they are, so an empty store is not treated as a record to be
    // read and corrected.
    before.dataStatus = 0x0F;
    before.showLegendSerial = before.showLegendDescription = false;
    before.modeMaintenanceEnable = 1;

    const AppSettings loaded = Load(before);

    before.appVersion.clear();
    COMPARE_SETTINGS(loaded, before);
    // With a real record this switch is reset, as runOnlyFieldsStartAfresh shows; without one it
    // keeps its value.
    QCOMPARE(loaded.modeMaintenanceEnable, 1);
}

void TestSettingsStore::startButtonDelay_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: absent
    QTest::addColumn<int>("delay");
    // The valid range is 0 to 12 with both ends included. An absent value or one just outside, -1
    // or 13, becomes 12; it is not moved to the nearest end, since -1 would then give 0.
    QTest::newRow("absent") << QVariant() << 12;
    QTest::newRow("-1") << QVariant(-1) << 12;
    QTest::newRow("13") << QVariant(13) << 12;
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("12") << QVariant(12) << 12;
    QTest::newRow("7") << QVariant(7) << 7;
}

void TestSettingsStore::startButtonDelay()
{
    QFETCH(QVariant, stored);
    QFETCH(int, delay);
    // The version is there because a store without one does not count as a record, and its other
    // keys would not be read. Other tests here add it for the same reason.
    QVariantMap keys{{"appVersion", "1.26.02"}};
    if (stored.isValid())
        keys.insert("startButtonDelay", stored);
    WriteStore(keys);
    AppSettings before;
    // No row expects 3, so a result can neither be this starting value left in place nor be
    // mistaken for it.
    before.startButtonDelay = 3;
    QCOMPARE(Load(before).startButtonDelay, delay);
}

void TestSettingsStore::activationEnergy_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("energy");
    QTest::newRow("absent") << QVariant() << 83.1447;
    // Zero is rejected along with negative values; only an energy above zero is taken from the
    // store, and anything else becomes 83.1447.
    QTest::newRow("0") << QVariant(0.0) << 83.1447;
    QTest::newRow("-5") << QVariant(-5.0) << 83.1447;
    QTest::newRow("80") << QVariant(80.0) << 80.0;
}

void TestSettingsStore::activationEnergy()
{
    QFETCH(QVariant, stored);
    QFETCH(double, energy);
    QVariantMap keys{{"appVersion", "1.26.02"}};
    if (stored.isValid())
        keys.insert("mktActivationEvergy", stored);
    WriteStore(keys);
    QCOMPARE(Load().mktActivationEvergy, energy);
}

void TestSettingsStore::templateButtonsNeedValidSwitch_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("buttonsRead");
    QTest::newRow("absent") << QVariant() << 0 << false;
    QTest::newRow("2") << QVariant(2) << 0 << false;
    QTest::newRow("-1") << QVariant(-1) << 0 << false;
    // What decides is whether the switch is valid, not whether it is on: 0 leaves the module off
    // and still reads its buttons, while 2 or an absent switch becomes 0 and skips them.
    QTest::newRow("0 reads the buttons") << QVariant(0) << 0 << true;
    QTest::newRow("1") << QVariant(1) << 1 << true;
}

void TestSettingsStore::templateButtonsNeedValidSwitch()
{
    QFETCH(QVariant, stored);
    QFETCH(int, mode);
    QFETCH(bool, buttonsRead);
    // The keys touch the first and the last of the 30 buttons, so a loop that stopped one short
    // would show.
    QVariantMap keys{{"appVersion", "1.26.02"}, {"templateButtonPass", "stored cipher"},
                     {"templateButtonText0", "Stored"}, {"templateButtonEnable29", 1}};
    if (stored.isValid())
        keys.insert("modeTemplateEnable", stored);
    WriteStore(keys);
    AppSettings before;
    // Starting from 1 shows that an invalid switch is set to 0 rather than left alone, while the
    // buttons and their password keep what the record held before.
    before.modeTemplateEnable = 1;
    before.templateButtonPass = "kept";
    before.templateButtons[0].text = "Kept";

    const AppSettings loaded = Load(before);

    QCOMPARE(loaded.modeTemplateEnable, mode);
    QCOMPARE(loaded.templateButtonPass, QString(buttonsRead ? "stored cipher" : "kept"));
    QCOMPARE(loaded.templateButtons[0].text, QString(buttonsRead ? "Stored" : "Kept"));
    QCOMPARE(loaded.templateButtons[29].enabled, buttonsRead ? 1 : 0);
    QCOMPARE(loaded.templateButtons.size(), 30);
}

void TestSettingsStore::templateButtonKeysWrittenOnlyWithModuleOn()
{
    AppSettings settings = Filled();
    settings.modeTemplateEnable = 0;
    Save(settings);
    const QStringList keys = StoredKeys();
    // The password is a fixed key and is written even with the module off; the loop below lets it
    // through as the only key with that prefix.
    QVERIFY(keys.contains("templateButtonPass"));
    QCOMPARE(Stored("templateButtonPass").toString(), settings.templateButtonPass); // as held
    for (const QString& key : keys)
        QVERIFY2(!key.startsWith("templateButton") || key == "templateButtonPass", qPrintable(key));
}

void TestSettingsStore::dataStatusFixUp_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");
    // The value is first cut to 16 bits; if none of the bits in 0xE0 is then set, 0x80 is added.
    // So 0x0F becomes 0x8F, while 0x2F already has 0x20 and stays. 0x10000 is cut to 0 and becomes
    // 0x80.
    QTest::newRow("0x0F") << 0x0F << 0x8F;
    QTest::newRow("0x2F") << 0x2F << 0x2F;
    QTest::newRow("0x40") << 0x40 << 0x40;
    QTest::newRow("low 16 bits kept") << 0x1002F << 0x2F;
    QTest::newRow("high bits only") << 0x10000 << 0x80;
}

void TestSettingsStore::dataStatusFixUp()
{
    QFETCH(int, stored);
    QFETCH(int, read);
    WriteStore({{"appVersion", "1.26.02"}, {"dataStatus", stored}});
    QCOMPARE(int(Load().dataStatus), read);
}

void TestSettingsStore::legendFlagsFixUp_data()
{
    QTest::addColumn<bool>("serial");
    QTest::addColumn<bool>("description");
    QTest::addColumn<bool>("readSerial");
    // Only when both flags are off is the serial number switched on, so that a legend has
    // something to show. With either one on, both are read as stored.
    QTest::newRow("neither") << false << false << true;
    QTest::newRow("description") << false << true << false;
    QTest::newRow("serial") << true << false << true;
}

void TestSettingsStore::legendFlagsFixUp()
{
    QFETCH(bool, serial);
    QFETCH(bool, description);
    QFETCH(bool, readSerial);
    WriteStore({{"appVersion", "1.26.02"}, {"showLegendSerial", serial}, {"showLegendDescription", description}});
    const AppSettings loaded = Load();
    QCOMPARE(loaded.showLegendSerial, readSerial);
    QCOMPARE(loaded.showLegendDescription, description);
}

void TestSettingsStore::colourAlphaIsIgnored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QColor>("colour");
    // The top byte is dropped and the colour is made opaque: 0x80FF0000 reads as 255, 0, 0. The
    // same bits may be stored as a signed number, here -2130771968, and must give the same colour.
    QTest::newRow("half-transparent red") << QVariant(quint32(0x80FF0000)) << QColor(255, 0, 0);
    QTest::newRow("signed form") << QVariant(qint32(0x80FF0000)) << QColor(255, 0, 0);
    QTest::newRow("no alpha byte") << QVariant(0x00123456) << QColor(0x12, 0x34, 0x56);
    QTest::newRow("absent is black") << QVariant() << QColor(0, 0, 0);
}

void TestSettingsStore::colourAlphaIsIgnored()
{
    QFETCH(QVariant, stored);
    QFETCH(QColor, colour);
    QVariantMap keys{{"appVersion", "1.26.02"}};
    if (stored.isValid())
        keys.insert("curveColor", stored);
    WriteStore(keys);
    const QColor read = Load().curveColor;
    QCOMPARE(read, colour);
    QCOMPARE(read.alpha(), 255);
}

void TestSettingsStore::readFlagsWrittenAsNumbers_data()
{
    // Older stores hold these two flags as numbers.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("flag");
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("2") << QVariant(2) << true;
    // The usual conversion from text to a flag takes "0.0" for true, because only an empty text,
    // "0" and "false" count as false. This row therefore needs the value to be read as a number,
    // while the two flag rows need the words to work as well.
    QTest::newRow("real 0.0") << QVariant("0.0") << false;
    QTest::newRow("flag true") << QVariant(true) << true;
    QTest::newRow("flag false") << QVariant(false) << false;
}

void TestSettingsStore::readFlagsWrittenAsNumbers()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, flag);
    // Both flags get the same value in one run, since both are expected to follow the same rule.
    WriteStore({{"appVersion", "1.26.02"}, {"calRepAutoSync", stored}, {"flagCalAsFound", stored}});
    const AppSettings loaded = Load();
    QCOMPARE(loaded.calRepAutoSync, flag);
    QCOMPARE(loaded.flagCalAsFound, flag);
}

void TestSettingsStore::malformedValuesLoad_data()
{
    QTest::addColumn<QByteArray>("value");
    // The values are written to the file unquoted, as a hand edit would leave them. An ini file
    // splits the last one at its commas into a list, and the rectangle has two of its four
    // numbers.
    QTest::newRow("text") << QByteArray("garbage");
    QTest::newRow("huge") << QByteArray("99999999999999999999");
    QTest::newRow("negative huge") << QByteArray("-99999999999999999999");
    QTest::newRow("beyond 32 bits") << QByteArray("1000000000000");
    QTest::newRow("short rectangle") << QByteArray("@RectF(1 2)");
    QTest::newRow("broken variant") << QByteArray("@Variant(\\0\\0\\0\\x7f)");
    QTest::newRow("list") << QByteArray("1, 2, 3");
}

void TestSettingsStore::malformedValuesLoad()
{
    QFETCH(QByteArray, value);
    QByteArray lines = "appVersion=1.26.02\nprofilesCount=" + value + "\n";
    for (const Field& field : StoredFields()) {
        // The version stays well formed; spoiled as well, it could stop the record from being
        // read, and the other fields would not be tested.
        if (qstrcmp(field.name, "appVersion") != 0)
            lines += QByteArray(field.name) + "=" + value + "\n";
    }
    WriteRawStore(lines);

    const AppSettings loaded = Load();

    // What each damaged value turns into differs from row to row, so only the rules that must hold
    // for any input are checked: ranges, switches of 0 or 1, and the fixed number of buttons.
    QVERIFY(loaded.startButtonDelay >= 0 && loaded.startButtonDelay <= 12);
    QVERIFY(loaded.mktActivationEvergy > 0.0);
    QVERIFY(loaded.modeTemplateEnable == 0 || loaded.modeTemplateEnable == 1);
    QVERIFY(loaded.modeUAEnable == 0 || loaded.modeUAEnable == 1);
    QVERIFY(loaded.dataStatus & 0xE0);
    // The store holds no profile entries here, so whatever the damaged count turns into must not
    // invent any.
    QVERIFY(loaded.profiles.isEmpty());
    QCOMPARE(loaded.templateButtons.size(), 30);
    QCOMPARE(loaded.curveColor.alpha(), 255);
    // For plain text the results are definite: numbers, colours and the rectangle fall back to
    // zero or empty, a text field takes the word as it is, and a flag becomes true because the
    // word is neither empty, "0" nor "false".
    if (value == "garbage") {
        QCOMPARE(loaded.GMT, 0);
        QCOMPARE(loaded.prodStatus, 0u);
        QCOMPARE(loaded.curveColor, QColor(0, 0, 0));
        QCOMPARE(loaded.plotLegendPosition, QRectF());
        QCOMPARE(loaded.HomePath, QString("garbage"));
        QCOMPARE(loaded.modeCelsius, true);
    }
}

void TestSettingsStore::mirrorWinsEvenForAbsentKeys()
{
    // The store and the mirror disagree on purpose. The mirror is read over the store, so GMT
    // drops from 7 to 0 because the mirror has no such key; the store's 7 does not show through.
    WriteStore(RemoteStore({{"language", 2}, {"GMT", 7}, {"modeHVTEnable", 1}, {"HomePath", "/store/home"}}));
    WriteMirror({{"appVersion", "1.26.02"}, {"language", 5}, {"modeUAEnable", 1}, {"HomePath", "/mirror/home"}});

    const AppSettings loaded = Load();

    QCOMPARE(loaded.language, 5);
    QCOMPARE(loaded.HomePath, QString("/mirror/home"));
    QCOMPARE(loaded.GMT, 0);           // plain key absent from the mirror
    QCOMPARE(loaded.modeHVTEnable, 1); // read only when present: the store's value stays
    // The mirror holds neither key, yet both survive: where the mirror lies is known only from the
    // local store.
    QCOMPARE(loaded.modeRemoteFilePathUA, 1);
    QCOMPARE(loaded.filePathUA, ShareDir());
}

void TestSettingsStore::mirrorIgnoredWithoutUserAdministration()
{
    // The store still has modeRemoteFilePathUA at 1, but with user administration off it is loaded
    // as 0, so the mirror is neither read nor, at the save below, written.
    WriteStore(RemoteStore({{"modeUAEnable", 0}, {"language", 2}}));
    WriteMirror({{"appVersion", "1.26.02"}, {"language", 5}, {"modeUAEnable", 1}});

    AppSettings loaded = Load();

    QCOMPARE(loaded.language, 2);
    QCOMPARE(loaded.modeRemoteFilePathUA, 0);
    Save(loaded);
    QCOMPARE(Mirrored("language").toInt(), 5); // nor written
}

void TestSettingsStore::unreachableMirrorKeepsLocalSettings_data()
{
    QTest::addColumn<QVariantMap>("mirror"); // empty: no file
    QTest::newRow("no mirror file") << QVariantMap();
    // A mirror counts only if it holds a version that is not empty. Without one its language and
    // home path are ignored, as if there were no file.
    QTest::newRow("mirror without version") << QVariantMap{{"language", 5}, {"HomePath", "/mirror"}};
    QTest::newRow("mirror with empty version") << QVariantMap{{"appVersion", ""}, {"language", 5}};
}

void TestSettingsStore::unreachableMirrorKeepsLocalSettings()
{
    QFETCH(QVariantMap, mirror);
    AppSettings local = Filled();
    // Filled() has user administration on the share, so this save writes both files; the mirror is
    // then removed or replaced to play the unreachable share.
    Save(local);
    if (mirror.isEmpty())
        QFile::remove(MirrorFile());
    else
        WriteMirror(mirror);

    AppSettings loaded = Load();

    COMPARE_SETTINGS(loaded, local);
    // The next save puts the local settings back on the share.
    Save(loaded);
    QCOMPARE(Mirrored("appVersion").toString(), QString(CFile::ProgramVersion));
    QCOMPARE(Mirrored("HomePath").toString(), local.HomePath);
    QCOMPARE(Mirrored("language").toInt(), local.language);
}

void TestSettingsStore::startWritesOnlyAChangedRecord_data()
{
    QTest::addColumn<QVariantMap>("stored"); // changed in the store after the last save
    QTest::addColumn<QString>("homePath");   // filled in by the start after loading; empty: none
    QTest::addColumn<bool>("share");         // user administration kept on the share
    QTest::addColumn<bool>("written");
    QTest::newRow("as saved") << QVariantMap() << QString() << false << false;
    QTest::newRow("earlier version") << QVariantMap{{"appVersion", "1.25.07"}} << QString() << false << true;
    QTest::newRow("fixed up when read") << QVariantMap{{"dataStatus", 0x0F}} << QString() << false << true;
    QTest::newRow("changed by the start") << QVariantMap() << QString("/home/filled") << false << true;
    // With the settings kept on the share the start writes them even though nothing changed; in
    // the first row, the same record kept locally is left alone.
    QTest::newRow("kept on the share") << QVariantMap() << QString() << true << true;
    QTest::newRow("no record") << QVariantMap{{"appVersion", ""}} << QString() << false << true;
}

// The file keeps its modification time unless the start rewrites it.
void TestSettingsStore::startWritesOnlyAChangedRecord()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, homePath);
    QFETCH(bool, share);
    QFETCH(bool, written);
    AppSettings saved = Filled();
    // The round trips use a record on the share, which would be written in any case. The other
    // rows need it off, or a rewrite would say nothing about a change.
    saved.modeRemoteFilePathUA = share ? 1 : 0;
    Save(saved);
    {
        // The inner block ends the settings object and so writes its file before the time is set
        // below; a later write would give the file a new time and spoil the comparison.
        QSettings store(CFile::Organization, CFile::Application);
        for (auto it = stored.begin(); it != stored.end(); ++it)
            store.setValue("Settings/" + it.key(), it.value());
    }
    // Two hours back is clearly different from the time of a rewrite, and it also makes the
    // toolkit parse the file again.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-7200).addMSecs(-123);
    {
        QFile file(StoreFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
    }

    CFile file(nullptr);
    AppSettings started;
    // The Load helper will not do here: it moves the modification time that this test watches, and
    // it uses a CFile of its own, while the save must come from the one that loaded.
    file.LoadSettings(started);
    if (!homePath.isEmpty())
        started.HomePath = homePath;
    file.SaveSettingsIfChanged(started);

    QCOMPARE(QFileInfo(StoreFile()).lastModified() != before, written);
    // Either way the store holds the record the start goes on with.
    QCOMPARE(started.appVersion, QString(CFile::ProgramVersion));
    QCOMPARE(Stored("appVersion").toString(), started.appVersion);
    QCOMPARE(Stored("dataStatus").toInt(), int(started.dataStatus));
    QCOMPARE(Stored("HomePath").toString(), started.HomePath);
}

void TestSettingsStore::oldNumberingRewritesStore()
{
    // A version this old still used the earlier language numbers, where 4 stands for what is now
    // 1. The load converts the number and writes the record back at once under the current
    // version.
    WriteStore({{"appVersion", "1.04.79"}, {"language", 4}, {"HomePath", "/home/old"}});

    const AppSettings loaded = Load();

    QCOMPARE(loaded.language, 1);
    QCOMPARE(loaded.appVersion, QString(CFile::ProgramVersion));
    QCOMPARE(Stored("appVersion").toString(), QString(CFile::ProgramVersion));
    QCOMPARE(Stored("language").toInt(), 1);
    QCOMPARE(Stored("HomePath").toString(), QString("/home/old"));
    QCOMPARE(StoredKeys().size(), 112); // the whole record
    // The rewritten store carries the new version, and that is what stops a second conversion: the
    // next load takes 1 as it is.
    QCOMPARE(Load().language, 1);       // not renumbered twice
}

void TestSettingsStore::oldMirrorIsRewrittenWithStore()
{
    WriteStore(RemoteStore({{"language", 2}}));
    // Here only the mirror is old. Its language 9 becomes 0, and the result goes into both files,
    // so the store's own 2 is replaced as well.
    WriteMirror({{"appVersion", "1.04.79"}, {"language", 9}, {"modeUAEnable", 1}});

    const AppSettings loaded = Load();

    QCOMPARE(loaded.language, 0);
    QCOMPARE(Mirrored("appVersion").toString(), QString(CFile::ProgramVersion));
    QCOMPARE(Mirrored("language").toInt(), 0);
    QCOMPARE(Stored("language").toInt(), 0);
}

void TestSettingsStore::oldStoreDoesNotOverwriteMirror()
{
    // Rewriting the mirror while the store is read would put the store's values over the
    // mirror's before they are read.
    WriteStore(RemoteStore({{"appVersion", "1.04.79"}, {"language", 4}, {"HomePath", "/store"}}));
    WriteMirror({{"appVersion", "1.26.02"}, {"language", 6}, {"modeUAEnable", 1}, {"HomePath", "/mirror"}});

    const AppSettings loaded = Load();

    // The record takes the mirror's values, whose current version needs no conversion. The store
    // is brought up to date by itself: its 4 becomes 1 and is not overwritten with the mirror's 6.
    QCOMPARE(loaded.language, 6);
    QCOMPARE(loaded.HomePath, QString("/mirror"));
    QCOMPARE(Mirrored("HomePath").toString(), QString("/mirror"));
    QCOMPARE(Stored("appVersion").toString(), QString(CFile::ProgramVersion));
    QCOMPARE(Stored("language").toInt(), 1);
}

void TestSettingsStore::profilesShrinkAndEmpty()
{
    AppSettings settings = Filled();
    settings.modeRemoteFilePathUA = 0;
    settings.profiles.clear();
    for (int i = 0; i < 10; ++i)
        settings.profiles.append({QString("P%1").arg(i), QString::number(i), QColor(i, i, i), QString()});
    Save(settings);
    settings.profiles.remove(3);
    // The first removal moves the later entries down by one, so index 7 now holds P8. P3 and P8
    // are gone and eight profiles remain, which are saved under the numbers 0 to 7.
    settings.profiles.remove(7);
    Save(settings);

    QCOMPARE(Stored("profilesCount").toLongLong(), 8);
    // A save writes the entries it has and does not remove higher numbers from a longer list
    // before it. The count alone keeps the leftovers from being read, so it must be written with
    // each save.
    QVERIFY(StoredKeys().contains("profileName9")); // left behind, unread
    QCOMPARE(Load().profiles, settings.profiles);

    // Removing every profile is kept too.
    settings.profiles.clear();
    Save(settings);
    QCOMPARE(Stored("profilesCount").toLongLong(), 0);
    QVERIFY(Load().profiles.isEmpty());
}

void TestSettingsStore::profileCountBeyondEntries()
{
    // The count is far beyond the two entries and beyond 32 bits. Reading must stop where the
    // entries end and not trust the number, or it would build a million million profiles.
    WriteStore({{"appVersion", "1.26.02"}, {"profilesCount", Q_INT64_C(1000000000000)},
                {"profileName0", "First"}, {"profileID0", "1"}, {"profileName1", "Second"}});
    const QList<LoggerProfile> profiles = Load().profiles;
    QCOMPARE(profiles.size(), 2);
    QCOMPARE(profiles[1].name, QString("Second"));
    // A missing part does not drop the profile: the second one has only a name and gets an empty
    // identifier and black.
    QCOMPARE(profiles[1].id, QString());
    QCOMPARE(profiles[1].color, QColor(0, 0, 0));
}

// The password lives in the desktop's secret store: neither the store nor the mirror holds it,
// in any form, with or without the installation's cipher key.
void TestSettingsStore::ftpPasswordIsNeverStored()
{
    for (bool key : {true, false}) {
        if (!key)
            QVERIFY(QFile::remove(InstallFile()));
        // The guard puts the key back at the end of each pass, also when a check returns early, so
        // that later tests find the installation as initTestCase left it.
        auto restoreKey = qScopeGuard([] { QuorvTest::SetInstallationCipherKey(CipherKeyText); });
        AppSettings settings = Filled();
        settings.calCertFtpPass = QString::fromUtf8("s3cr3t pass, \xC3\xA4\xC3\xB6");
        Save(settings);
        for (const QString& file : {StoreFile(), MirrorFile()}) {
            const QByteArray bytes = FileBytes(file);
            // The user name "certs" is stored beside the password's place. Finding it proves that
            // the bytes come from a written record, without which the absence checked next would
            // mean nothing.
            QVERIFY2(bytes.contains("certs"), qPrintable(file)); // the file was written
            QVERIFY2(!bytes.contains("calCertFtpPass") && !bytes.contains("s3cr3t"), qPrintable(file));
        }
        QCOMPARE(Load().calCertFtpPass, QString());
    }
}

// What earlier versions stored, enciphered with the installation's key or in the clear, is
// neither used nor left behind: the first start removes it.
void TestSettingsStore::earlierStoredFtpPasswordIsRemoved_data()
{
    QTest::addColumn<QString>("stored");
    // The row is enciphered with the key that initTestCase installed, so it is a value the program
    // could decipher and must still not use.
    QTest::newRow("enciphered") << StringCipher(CipherKey).EncryptToString("0ld-Secret");
    QTest::newRow("clear") << QString("plain+old/pass==");
}

void TestSettingsStore::earlierStoredFtpPasswordIsRemoved()
{
    QFETCH(QString, stored);
    WriteStore({{"appVersion", "1.26.02"}, {"calCertFtpUser", "certs"}, {"calCertFtpPass", stored}});
    const AppSettings loaded = Load();
    QCOMPARE(loaded.calCertFtpPass, QString());
    QCOMPARE(loaded.calCertFtpUser, QString("certs"));
    QVERIFY(!StoredKeys().contains("calCertFtpPass"));
    // The value is searched for in the raw bytes as well, so that removing the key's name alone
    // would not be enough.
    QVERIFY(!FileBytes(StoreFile()).contains(stored.toLatin1()));
}

// An earlier version left the store readable by every account (0644 in a 0755 folder): the
// next start makes both the account's only, and a save keeps them so.
void TestSettingsStore::storeIsTheAccountsOnly()
{
    const QString folder = QFileInfo(StoreFile()).absolutePath();
    WriteStore({{"appVersion", "1.26.02"}});
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(StoreFile(), everyone));
    QVERIFY(QFile::setPermissions(folder, everyone | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    const auto ownerFile = QFile::ReadOwner | QFile::WriteOwner;
    const auto ownerFolder = ownerFile | QFile::ExeOwner;
    const auto permissions = [](const QString& path) {
        // Qt reports the current user's rights next to the owner's, as separate bits. They are
        // masked out so that the result can be compared with the owner's bits alone.
        return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    };
    AppSettings loaded = Load();
    QCOMPARE(permissions(StoreFile()), ownerFile);
    QCOMPARE(permissions(folder), ownerFolder);
    Save(loaded);
    QCOMPARE(permissions(StoreFile()), ownerFile);

    // A store made afresh is the account's only as well.
    QVERIFY(QDir(folder).removeRecursively());
    // The folder is gone at this point, so the save has to create both folder and file and give
    // them the narrow rights itself.
    Save(loaded);
    QCOMPARE(permissions(StoreFile()), ownerFile);
    QCOMPARE(permissions(folder), ownerFolder);
}

void TestSettingsStore::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<bool>("mirror");
    QTest::newRow("store") << false;
    QTest::newRow("mirror") << true;
}

// The store, or the mirror beside a store that was written, meets a full disk: that file stays as
// it was, the save reports failure and says why.
void TestSettingsStore::fullDiskKeepsTheFile()
{
    QFETCH(bool, mirror);
    const QByteArray old = "[Settings]\nappVersion=1.26.02\nlanguage=4\n";
    // The path is relative to the small disk's root and has to be the one the program will use
    // there: the mirror under the share folder set below, or the store under the configuration
    // folder.
    QuorvTest::FullDisk disk(mirror ? "share/.settings.ini" : "Quorv/QuorvManagerAdmin.conf", old);
    if (!disk.IsMounted())
        QSKIP("needs the right to mount a small file system");
    // Only the store's case moves the native settings onto the full disk. In the mirror's case the
    // store stays in its usual place and can be written, so the failure is the mirror's alone.
    if (!mirror)
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, disk.Root());
    // The settings path is global to the process, so it is put back even when a check below
    // returns early. In the mirror's case this sets the same path again.
    const auto restore = qScopeGuard([] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
    });
    AppSettings settings = Filled();
    settings.modeUAEnable = 1;
    settings.modeRemoteFilePathUA = mirror ? 1 : 0;
    settings.filePathUA = disk.Root() + "/share";
    CFile file(nullptr);
    QStringList reasons;
    connect(&file, &CFile::SettingsNotSaved, this, [&](const QString& reason) { reasons << reason; });
    QVERIFY(!file.SaveSettings(settings));
    // Exactly one message is expected, with the file's path and the system's reason, so a failure
    // reported twice would fail here too.
    QCOMPARE(reasons, QStringList{QDir::toNativeSeparators(disk.FilePath()) + ": No space left on device"});
    QVERIFY(disk.OldFileKept());
}

// The next test files of this one's unity group never see these.
#undef FIELD
#undef COMPARE_SETTINGS

QUORV_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
} // namespace QUORV_TEST_UNIT
