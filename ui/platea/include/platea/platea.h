// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the trainer's window can go: an X display or a Wayland compositor that
// answers, with Qt's plugin for it installed. Qt itself aborts when the
// platform it picks cannot start; the trainer asks first, and says so plainly.
#pragma once

#include <functional>
#include <string>

namespace platea {

struct Ambitus {
    std::string qpa;     // QT_QPA_PLATFORM: the user's own choice, taken as it is
    std::string display; // DISPLAY
    std::string wayland; // WAYLAND_DISPLAY
    std::string runtime; // XDG_RUNTIME_DIR, where a Wayland socket of a bare name lives
    std::string sessio;  // XDG_SESSION_TYPE
};

struct Facultates {
    bool xcb = false;     // Qt's xcb plugin is installed
    bool wayland = false; // Qt's wayland plugin is installed
    // Whether a unix socket at this path accepts a connection.
    std::function<bool(const std::string&)> respondet;
};

// The value for QT_QPA_PLATFORM (one platform, or a list that Qt tries in
// order), or nothing when no window can be shown here.
std::string elige(const Ambitus& a, const Facultates& f);

// The environment and the machine as they are.
Ambitus ambitus();
Facultates facultates();

} // namespace platea
