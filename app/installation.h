#pragma once
// Values of the installation, shared with the maker's server and set by whoever installs the
// program: the file "Quorv/QuorvManagerInstall.conf" (INI) in the system configuration folders
// (XDG_CONFIG_DIRS, /etc/xdg by default). The first file that holds a key decides.

#include <QUrl>
#include <QVariant>

// The value of key, or an invalid QVariant when no installation file holds it.
QVariant InstallationValue(const QString& key);

// "makerServerAddress": the maker's web server (its Home page). Only an https address with a
// host is taken; otherwise empty, and nothing is fetched from the maker.
QUrl MakerServerAddress();
