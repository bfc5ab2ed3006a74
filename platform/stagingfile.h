#pragma once
// A staging file of this account's own for a file that the PDF engine and a driver write and read
// back by name: a random name in the temporary folder, created exclusively with mode 0600, and
// removed when the object goes. Never a fixed name that another process could have placed.

#include <QString>
#include <QTemporaryFile>

#include <memory>

namespace Platform {

// Null when none could be made.
std::unique_ptr<QTemporaryFile> MakePrivateStagingFile(const QString& suffix);

} // namespace Platform
