#include "stagingfile.h"

#include <QDir>

namespace Platform {

std::unique_ptr<QTemporaryFile> MakePrivateStagingFile(const QString& suffix)
{
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/quorv-XXXXXX" + suffix);
    if (!file->open())
        return nullptr;
    // The name stays taken by this account's empty file; writers open it by name.
    file->close();
    return file;
}

} // namespace Platform
