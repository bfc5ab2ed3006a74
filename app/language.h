#pragma once
// Interface language at start-up: the index stored in the settings store and the translation
// file of each language. Index 3 is English, which needs no translation.

#include <QString>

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

// Installs the program's and Qt's translations of the language into the application.
void InstallTranslations(int index);

// A translated text in Latin-1 letters, for files whose readers take Latin-1 bytes: the
// translation as it is when Latin-1 holds it; else with the marks Latin-1 lacks taken off its
// letters ("Średnia" gives "Srednia", "nhiệt" gives "nhiêt"); the source text when even that
// leaves characters outside Latin-1 (Chinese, Japanese).
QString Latin1Text(const QString& translated, const char* source);
