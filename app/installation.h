#pragma once
// Values of the installation, shared with the maker's server and set by whoever installs the
// program: the file "Quorv/QuorvManagerInstall.conf" (INI) in the system configuration folders
// (XDG_CONFIG_DIRS, /etc/xdg by default). The first file that holds a key decides.
//
// The values that make regulated use (user administration forced on, its integrity key, its
// folder) are read from the installation file at its fixed place alone, which no user's
// environment can move: SystemInstallationValue.

#include <QUrl>
#include <QVariant>

// The value of key, or an invalid QVariant when no installation file holds it.
QVariant InstallationValue(const QString& key);

// The value of key in "/etc/xdg/Quorv/QuorvManagerInstall.conf", or an invalid QVariant.
QVariant SystemInstallationValue(const QString& key);
// Tests give themselves an installation file of their own; the program never calls this.
void SetSystemInstallationFileForTests(const QString& path);

// "makerServerAddress": the maker's web server (its Home page). Only an https address with a
// host is taken; otherwise empty, and nothing is fetched from the maker.
QUrl MakerServerAddress();
