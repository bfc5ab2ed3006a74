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
