#pragma once
// The folder of the running program, known before the application object exists.

#include <QString>

namespace Platform {

QString ExecutableDir();

} // namespace Platform
