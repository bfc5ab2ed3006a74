/*
 * Resolves the /proc/self/exe link to the folder holding the running binary.
 */
#include "executable.h"

#include <QFileInfo>

namespace Platform {

QString ExecutableDir() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath(); }

} // namespace Platform
