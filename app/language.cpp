/*
 * Turns a language index into the files that translate the program, and decides how translated
 * text goes into files that hold Latin-1. The index comes from the settings store, is renumbered
 * if an older version wrote it, and then picks entries from tables that share one order.
 * InstallTranslations loads the translators and also records the index, which ExportText reads
 * later to choose between translation and source text. Latin1Text does not use that index: it
 * judges the text letter by letter.
 */
#include "language.h"

#include "cfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <array>

namespace {

// Position of English in the tables below; its suffix there is nullptr.
constexpr int English = 3;

// Resource suffix per language index; English has none.
constexpr std::array<const char*, 12> TranslationSuffixes = {"cn", "dk", "de", nullptr, "fr", "nl",
                                                             "it", "pl", "pt", "jp", "es", "vn"};

// Qt's translation per language index; European Portuguese takes the Brazilian one, the nearest
// it has. Qt has none for Vietnamese: the resources hold the few texts of Qt's the program shows.
constexpr std::array<const char*, 12> QtTranslationSuffixes = {"zh_CN", "da", "de", nullptr, "fr", "nl",
                                                               "it", "pl", "pt_BR", "ja", "es", nullptr};

// Position of "vn" in TranslationSuffixes. QtTranslationForLanguage tests for it before it looks
// at the null entry in Qt's table.
constexpr int Vietnamese = 11;

// The old index is the position, the current one the value: old 0 gives 3 (English), old 9 gives 0
// ("cn").
constexpr std::array<int, 10> CurrentFromOld = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};

// Per language index: Latin-1 has its letters (not Chinese, Polish, Japanese, Vietnamese).
constexpr std::array<bool, 12> Latin1Letters = {false, true, true, true, true, true,
                                                true,  false, true, false, true, false};

int g_exportLanguage = English;

} // namespace

int LanguageFromOldNumbering(int oldIndex)
{
    // Indexes outside the old table, such as 10 or -1, pass through unchanged.
    if (oldIndex < 0 || oldIndex >= int(CurrentFromOld.size()))
        return oldIndex;
    return CurrentFromOld[oldIndex];
}

int LanguageFromSettings()
{
    QSettings store(CFile::Organization, CFile::Application);
    store.beginGroup("Settings");
    const int index = store.value("language").toInt();
    const QString version = store.value("appVersion").toString();
    store.endGroup();
    if (version == QLatin1String(OldLanguageNumberingVersion))
        return LanguageFromOldNumbering(index);
    // A missing language value reads as 0, which is the index of "cn", so an empty store has to be
    // answered here, before index is returned.
    if (version.isEmpty())
        return English;
    return index;
}

QString TranslationFileForLanguage(int index)
{
    if (index < 0 || index >= int(TranslationSuffixes.size()) || !TranslationSuffixes[index])
        return {};
    return QString(":/Lang/QuorvManager_%1.qm").arg(TranslationSuffixes[index]);
}

QString QtTranslationForLanguage(int index)
{
    if (index == Vietnamese)
        return QStringLiteral(":/Lang/qtbase_vn.qm");
    if (index < 0 || index >= int(QtTranslationSuffixes.size()) || !QtTranslationSuffixes[index])
        return {};
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + QtTranslationSuffixes[index] + ".qm";
}

void SetExportLanguage(int index)
{
    g_exportLanguage = index;
}

void InstallTranslations(int index)
{
    SetExportLanguage(index);
    QCoreApplication* app = QCoreApplication::instance();
    // Qt searches the translator installed last first, so a text found in both files comes from
    // Qt's.
    for (const QString& file : {TranslationFileForLanguage(index), QtTranslationForLanguage(index)}) {
        // An installed translator must outlive this function, so the application owns it as its
        // parent; one without a file, or whose load fails, is deleted at once.
        auto* translator = new QTranslator(app);
        if (!file.isEmpty() && translator->load(file))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

namespace {

// Letters that Unicode does not compose from a base letter and a mark.
QChar UnmarkedLetter(QChar c)
{
    switch (c.unicode()) {
    case 0x0141:
        return QLatin1Char('L');
    case 0x0142:
        return QLatin1Char('l');
    case 0x0110:
        return QLatin1Char('D');
    case 0x0111:
        return QLatin1Char('d');
    default:
        return c;
    }
}

// The letter with as many of its marks as Latin-1 can hold ("ệ" gives "ê"); null when not even
// its base letter is in Latin-1.
QChar Latin1Letter(QChar c)
{
    c = UnmarkedLetter(c);
    if (c.unicode() <= 0xFF)
        return c;
    const QString parts = QString(c).normalized(QString::NormalizationForm_D);
    const QChar base = parts.at(0);
    const QString marks = parts.mid(1);
    // Every choice of the marks, the most kept first.
    for (qsizetype keep = marks.size(); keep >= 0; --keep) {
        // Bit i of mask keeps mark i. "ệ" splits into "e", dot below and circumflex: mask 3 gives
        // "ệ" again and mask 1 "ẹ", both beyond 0xFF, then mask 2 gives "ê", which is returned.
        // With keep at 0 the bare base letter is tried.
        for (qsizetype mask = 0; mask < (qsizetype(1) << marks.size()); ++mask) {
            if (qPopulationCount(quint32(mask)) != keep)
                continue;
            QString letter(base);
            for (qsizetype i = 0; i < marks.size(); ++i) {
                if (mask & (qsizetype(1) << i))
                    letter += marks.at(i);
            }
            letter = letter.normalized(QString::NormalizationForm_C);
            // Marks that do not compose with the base leave more than one character, which is no
            // match.
            if (letter.size() == 1 && letter.at(0).unicode() <= 0xFF)
                return letter.at(0);
        }
    }
    return {};
}

} // namespace

QString Latin1Text(const QString& translated, const char* source)
{
    QString text;
    text.reserve(translated.size());
    // Composed first, so that a letter and its separate mark are judged together; a combining mark
    // judged alone has no Latin-1 form and would send the whole text back to the source.
    for (QChar c : translated.normalized(QString::NormalizationForm_C)) {
        const QChar letter = Latin1Letter(c);
        if (letter.isNull())
            return QString::fromUtf8(source);
        text += letter;
    }
    return text;
}

namespace {

QString ExportTextIn(int language, const QString& translated, const char* source)
{
    const bool known = language >= 0 && language < int(Latin1Letters.size());
    // An index outside the table skips this test and is judged by the text alone.
    if (known && !Latin1Letters[size_t(language)])
        return QString::fromUtf8(source);
    const QString text = translated.normalized(QString::NormalizationForm_C);
    const bool latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    return latin1 ? text : QString::fromUtf8(source);
}

} // namespace

QString ExportText(const QString& translated, const char* source)
{
    return ExportTextIn(g_exportLanguage, translated, source);
}

QStringList ExportTextsOfEveryLanguage(const char* context, const char* source)
{
    QStringList texts{QString::fromUtf8(source)};
    for (int index = 0; index < int(TranslationSuffixes.size()); ++index) {
        // Loaded but not installed, so the language of the running interface stays as it is.
        QTranslator translator;
        const QString file = TranslationFileForLanguage(index);
        if (file.isEmpty() || !translator.load(file))
            continue;
        const QString translated = translator.translate(context, source);
        // The loop's index is passed, not g_exportLanguage, to get what an export in that language
        // would hold. A text without translation comes back empty and is replaced by the source,
        // which the list already has.
        const QString text = ExportTextIn(index, translated.isEmpty() ? QString::fromUtf8(source) : translated, source);
        if (!texts.contains(text))
            texts << text;
    }
    return texts;
}
