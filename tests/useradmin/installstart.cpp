// Starts the way the program starts, on the installation file its first argument names, and
// prints what it then holds, one "name=value" line each: the installation's problem, the tag
// its key gives (none after a problem), its groups, whether it can still open the key file, the
// environment and arguments left. It then waits until its standard input ends, so that a test
// can try its memory from outside meanwhile.
#include "app/installation.h"
#include "useradmin/integrity.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

extern char** environ;

namespace {

void Print(const char* name, const QString& value) { std::printf("%s=%s\n", name, qPrintable(value)); }

int OpenError(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

QString Names(char** entries)
{
    QStringList names;
    for (char** entry = entries; *entry; ++entry)
        names.append(QString::fromLocal8Bit(*entry).section('=', 0, 0));
    names.sort();
    return names.join(',');
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const QString installation = QString::fromLocal8Bit(argv[1]);
    SetSystemInstallationFileForTests(installation);
    if (!TakeKeyAndGiveUpGroup(&argc, argv))
        return 3;
    // As in the program, nothing of the installation is read where it cannot be read whole.
    const QString problem = InstallationProblem();
    Print("problem", QString(problem).replace('\n', ' '));
    Print("tag", problem.isEmpty() ? QString::fromLatin1(Integrity::Tag("probe").toHex()) : QString());
    gid_t real = 0, effective = 0, saved = 0;
    ::getresgid(&real, &effective, &saved);
    Print("groups", QString("%1 %2 %3").arg(real).arg(effective).arg(saved));
    Print("keyfile", QString::number(OpenError(QFileInfo(installation).path() + "/QuorvManagerInstall.key")));
    Print("environment", Names(environ));
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Print("arguments", arguments.join(' '));
    std::printf("pid=%d\n", int(::getpid()));
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
