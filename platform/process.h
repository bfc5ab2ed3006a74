#pragma once
// Child processes and folder attributes. Programs are started with an argument list, never
// through a shell, so no argument is ever re-parsed.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Platform {

// Runs program with args and waits up to timeoutMs (then kills it). True when it exited
// normally with code 0; output receives its standard output once it has finished.
bool RunProcess(const QString& program, const QStringList& args, int timeoutMs, QByteArray* output = nullptr);

// Marks a folder hidden. Linux has no hidden attribute: a folder is hidden by its dot name,
// so this only checks that the folder exists.
bool HideFolder(const QString& path);

} // namespace Platform
