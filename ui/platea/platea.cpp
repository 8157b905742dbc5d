// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platea/platea.h"

#include <QDir>
#include <QLibraryInfo>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platea {

namespace {

// The socket of a local X display (":0", ":1.0", "unix:0"), or nothing for a
// display on another host, which only connecting can tell about.
std::string socketumx(const std::string& display)
{
    std::string numerus;
    // Starts-with tests: ":1.0" gives "1", "unix:0" gives "0"; "host:0" names another host and
    // gets no path.
    if (display.rfind(':', 0) == 0)
        numerus = display.substr(1);
    else if (display.rfind("unix:", 0) == 0)
        numerus = display.substr(5);
    else
        return {};
    // The screen number after '.' is dropped; without a '.', the whole text stays.
    numerus = numerus.substr(0, numerus.find('.'));
    // With no digits, or any other character, no path is given, and elige then counts X as present
    // without probing.
    if (numerus.empty() || numerus.find_first_not_of("0123456789") != std::string::npos)
        return {};
    return "/tmp/.X11-unix/X" + numerus;
}

std::string socketumwayland(const Ambitus& a)
{
    // An absolute WAYLAND_DISPLAY is the socket itself; a bare name such as "wayland-0" under
    // "/run/user/1000" gives "/run/user/1000/wayland-0".
    if (!a.wayland.empty() && a.wayland.front() == '/')
        return a.wayland;
    // Without a runtime folder there is no path, and elige then rejects Wayland.
    return a.runtime.empty() ? std::string() : a.runtime + "/" + a.wayland;
}

std::string environ(const char* nomen)
{
    const char* v = std::getenv(nomen);
    // An unset variable reads as empty, the same as one set empty.
    return v ? v : "";
}

} // namespace

std::string elige(const Ambitus& a, const Facultates& f)
{
    if (!a.qpa.empty())
        return a.qpa;
    bool x = false;
    if (!a.display.empty() && f.xcb) {
        const std::string s = socketumx(a.display);
        // X counts when its socket cannot be told (another host), when there is no probe, or when
        // the probe answers.
        x = s.empty() || !f.respondet || f.respondet(s);
    }
    bool w = false;
    if (!a.wayland.empty() && f.wayland) {
        const std::string s = socketumwayland(a);
        // Unlike X, Wayland without a socket path never counts.
        w = !s.empty() && (!f.respondet || f.respondet(s));
    }
    // a Wayland session prefers its compositor; anywhere else X comes first
    if (w && x)
        return a.sessio == "wayland" ? "wayland;xcb" : "xcb;wayland";
    if (w)
        return "wayland";
    if (x)
        return "xcb";
    return {};
}

Ambitus ambitus()
{
    return {environ("QT_QPA_PLATFORM"), environ("DISPLAY"), environ("WAYLAND_DISPLAY"), environ("XDG_RUNTIME_DIR"),
        environ("XDG_SESSION_TYPE")};
}

Facultates facultates()
{
    Facultates f;
    // The folders in QT_PLUGIN_PATH come first, then Qt's own plugin folder.
    QStringList loca = QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    loca << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    bool ulla = false;
    for (const QString& l : loca) {
        const QDir platformae(l + QStringLiteral("/platforms"));
        // Records whether any platform plugin was found at all, in any folder.
        ulla = ulla || !platformae.entryList({QStringLiteral("*.so")}).isEmpty();
        f.xcb = f.xcb || !platformae.entryList({QStringLiteral("libqxcb*.so")}).isEmpty();
        f.wayland = f.wayland || !platformae.entryList({QStringLiteral("libqwayland*.so")}).isEmpty();
    }
    // Qt built in a way that keeps its plugins elsewhere: nothing to tell by
    if (!ulla)
        f.xcb = f.wayland = true;
    f.respondet = [](const std::string& via) {
        sockaddr_un sa{};
        // The path and its terminating NUL must fit in sun_path; a longer path counts as not
        // answering.
        if (via.size() >= sizeof(sa.sun_path))
            return false;
        sa.sun_family = AF_UNIX;
        std::memcpy(sa.sun_path, via.c_str(), via.size() + 1);
        // SOCK_CLOEXEC keeps the probe's descriptor out of any child process started meanwhile.
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0)
            return false;
        // Only a successful connect counts; the socket is closed at once either way.
        const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&sa), sizeof(sa)) == 0;
        ::close(s);
        return ok;
    };
    return f;
}

} // namespace platea
