#pragma once
// Interface language at start-up: the index stored in the settings store and the translation
// file of each language. Index 3 is English, which needs no translation.

#include <QString>
#include <QStringList>

// Settings written by this version number the languages differently.
inline constexpr const char* OldLanguageNumberingVersion = "1.04.79";

// The stored language index, read straight from the settings store before the application
// core exists: English on a first run, renumbered when the store is of the old numbering.
int LanguageFromSettings();

// The current index of a language stored under the old numbering.
int LanguageFromOldNumbering(int oldIndex);

// The translation file of a language in the resources; empty for English and unknown indexes.
QString TranslationFileForLanguage(int index);

// Qt's own translation of its dialogs and buttons for a language ("qtbase_de"), in Qt's
// translation folder, or the program's own in the resources for Vietnamese, which Qt lacks;
// empty for English and unknown indexes.
QString QtTranslationForLanguage(int index);

// Installs the program's and Qt's translations of the language into the application; the
// exports' labels follow it (ExportText).
void InstallTranslations(int index);

// The language whose translation the exports' labels come from: InstallTranslations sets it, a
// test that installs a translation of its own names its language here.
void SetExportLanguage(int index);

// A translated text in Latin-1 letters, for files whose readers take Latin-1 bytes: the
// translation as it is when Latin-1 holds it; else with the marks Latin-1 lacks taken off its
// letters ("Średnia" gives "Srednia", "nhiệt" gives "nhiêt"); the source text when even that
// leaves characters outside Latin-1 (Chinese, Japanese).
QString Latin1Text(const QString& translated, const char* source);

// A translated label of the TXT and CSV exports, which are Latin-1: the translation when the
// export language's letters are Latin-1's and Latin-1 holds it as it is; else the source text,
// so that a language whose letters Latin-1 lacks (Polish, Vietnamese, Chinese, Japanese) has
// all its labels in English. No mark is taken off as Latin1Text does: "Upłynęło" without its
// marks, or "Thời gian" as "Thòi gian", would be other words.
QString ExportText(const QString& translated, const char* source);

// An export label (its translation context and source text) as each of the program's languages
// writes it into the TXT and CSV exports, English first, each once: a file is read whatever
// language it was written in.
QStringList ExportTextsOfEveryLanguage(const char* context, const char* source);
