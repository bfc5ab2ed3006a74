#include "process.h"

#include <QFileInfo>
#include <QProcess>

namespace Platform {

bool RunProcess(const QString& program, const QStringList& args, int timeoutMs, QByteArray* output)
{
    QProcess process;
    process.start(program, args);
    // Also false at once when the program could not be started.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool HideFolder(const QString& path)
{
    return QFileInfo(path).isDir();
}

} // namespace Platform
