/*
 * Compares and resets the process's three group ids, and filters the environment and arguments by
 * name. StartedWithOtherGroup has to be asked first: once GiveUpStartGroup succeeds the ids are
 * equal and it answers false. The filtering edits environ and argv in place, so later readers see
 * only what was kept.
 */
#include "startgroup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

extern char** environ;

namespace Platform {

namespace {

// The display, the session, the language, the network's proxy and the toolkit's choices among
// what it ships. Anything else (plug-in and driver folders, module lists) is left behind.
bool IsKept(const std::string& name)
{
    static const char* const kNames[] = {
        "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "HOME", "USER", "LOGNAME", "PATH", "LANG", "LANGUAGE", "TZ",
        "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "XMODIFIERS", "XCURSOR_THEME", "XCURSOR_SIZE",
        "http_proxy", "https_proxy", "no_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "NO_PROXY", "ALL_PROXY",
        "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_IM_MODULE", "QT_SCALE_FACTOR",
        "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI",
        "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QTWEBENGINE_DISABLE_SANDBOX"};
    static const char* const kPrefixes[] = {"LC_", "XDG_", "QUORV_"};
    for (const char* kept : kNames) {
        if (name == kept)
            return true;
    }
    for (const char* prefix : kPrefixes) {
        // Only the prefix's length is compared: "LC_ALL" matches "LC_", a name shorter than the
        // prefix does not.
        if (name.compare(0, std::strlen(prefix), prefix) == 0)
            return true;
    }
    return false;
}

bool IsPluginFolderOption(const char* argument)
{
    return std::strcmp(argument, "-platformpluginpath") == 0 || std::strcmp(argument, "--platformpluginpath") == 0;
}

} // namespace

bool StartedWithOtherGroup()
{
    gid_t real = 0, effective = 0, saved = 0;
    // A failed query counts as another group.
    return ::getresgid(&real, &effective, &saved) != 0 || effective != real || saved != real;
}

int GiveUpStartGroup()
{
    const gid_t own = ::getgid();
    // The saved id is set too, since a process may switch back to it.
    if (::setresgid(own, own, own) != 0)
        return errno;
    gid_t real = 0, effective = 0, saved = 0;
    if (::getresgid(&real, &effective, &saved) != 0)
        return errno;
    // Ids that still differ after a successful call are reported as EPERM.
    return real == own && effective == own && saved == own ? 0 : EPERM;
}

void KeepSafeEnvironment(int* argc, char** argv)
{
    // Names are collected first: unsetenv shifts environ's entries, so removing during the walk
    // could skip some.
    std::vector<std::string> leaving;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        if (!IsKept(name))
            leaving.push_back(name);
    }
    for (const std::string& name : leaving)
        ::unsetenv(name.c_str());
    // The option's folder follows it as the next argument.
    int kept = 0;
    // Compacts argv in place: {prog, -platformpluginpath, dir, x} becomes {prog, x} with argc 2.
    // The program name at index 0 is kept unexamined.
    for (int i = 0; i < *argc; ++i) {
        if (i > 0 && IsPluginFolderOption(argv[i]))
            ++i;
        else
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    *argc = kept;
}

} // namespace Platform
