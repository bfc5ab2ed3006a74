#pragma once
// Values of the installation, shared with the maker's server and set by whoever installs the
// program: the file "Quorv/QuorvManagerInstall.conf" (INI) in the system configuration folders
// (XDG_CONFIG_DIRS, /etc/xdg by default). The first file that holds a key decides.
//
// The values that make regulated use (user administration forced on, its integrity key, its
// folder) are read from the installation file at its fixed place alone, which no user's
// environment can move: SystemInstallationValue. The integrity key can be kept from the users
// instead, in the key file beside it, readable only by the group the program is installed
// setgid to: TakeKeyAndGiveUpGroup.

#include <QUrl>
#include <QVariant>

// The value of key, or an invalid QVariant when no installation file holds it.
QVariant InstallationValue(const QString& key);

// The value of key in "/etc/xdg/Quorv/QuorvManagerInstall.conf", or an invalid QVariant.
QVariant SystemInstallationValue(const QString& key);
// Tests give themselves an installation file of their own; the program never calls this.
void SetSystemInstallationFileForTests(const QString& path);

// The first thing the program does, before the toolkit exists: reads the key file
// ("QuorvManagerInstall.key" beside that installation file) where there is one, then gives up
// for good the group the program may have been started with and, after such a start, what in
// its environment and arguments could make the toolkit load code from elsewhere. False, with
// the reason on standard error, when the group could not be given up: nothing may run then.
bool TakeKeyAndGiveUpGroup(int* argc, char** argv);

// "userAdminKey", the integrity key of regulated use: what the key file held, or without one
// the installation file's value.
QByteArray UserAdminKey();

// Why the installation cannot be used: its file or its key file is there but cannot be read
// whole. Empty when it can; the program does not start otherwise.
QString InstallationProblem();

// "makerServerAddress": the maker's web server (its Home page). Only an https address with a
// host is taken; otherwise empty, and nothing is fetched from the maker.
QUrl MakerServerAddress();
