#pragma once
// The program's name and version: written into the settings store, PDF files and window titles.

#include <QString>

inline constexpr const char* ProgramName = "QuorvManager";
inline constexpr const char* ProgramVersion = "1.26.02";

// "QuorvManager 1.26.02", the title of the program's message boxes and dialogs.
inline QString ProgramTitle() { return QStringLiteral("%1 %2").arg(ProgramName, ProgramVersion); }
