#include "language.h"

#include "cfile.h"

#include <QSettings>
#include <array>

namespace {

constexpr int English = 3;

// Resource suffix per language index; English has none.
constexpr std::array<const char*, 12> TranslationSuffixes = {"cn", "dk", "de", nullptr, "fr", "nl",
                                                             "it", "pl", "pt", "jp", "es", "vn"};

constexpr std::array<int, 10> CurrentFromOld = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};

} // namespace

int LanguageFromOldNumbering(int oldIndex)
{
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
