// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window can go, for every mix of displays, plugins and sockets.
#include <gtest/gtest.h>

#include <set>

#include "platea/platea.h"

namespace {

// Every row must give exactly its expected string: the names of the platforms that can start,
// joined by semicolons in order of preference. "both, in a Wayland session" expects "wayland;xcb",
// while the same sockets with session "x11" expect "xcb;wayland".
TEST(Platea, ChoosesOnlyWhatCanStart)
{
    // Only these two sockets answer. So ":7" and "wayland-9" find no server and expect "", while
    // "host:3" still expects "xcb" with no local socket.
    const std::set<std::string> vivi = {"/tmp/.X11-unix/X0", "/run/user/1000/wayland-0"};
    const auto respondet = [&](const std::string& s) { return vivi.count(s) > 0; };
    // Each row holds a label, the input, whether the xcb and wayland plugins exist, and the
    // expected result; "" means nothing can start.
    const struct {
        const char* quid;
        platea::Ambitus a;
        bool xcb, wayland;
        const char* expectatum;
    } casus[] = {
        {"nothing at all", {}, true, true, ""},
        {"the user's own choice", {"offscreen", "", "", "", ""}, false, false, "offscreen"},
        {"an X server", {"", ":0", "", "", ""}, true, false, "xcb"},
        {"a screen of an X server", {"", ":0.1", "", "", ""}, true, false, "xcb"},
        {"an X display with no server", {"", ":7", "", "", ""}, true, false, ""},
        {"a remote X display", {"", "host:3", "", "", ""}, true, false, "xcb"},
        {"X without its plugin", {"", ":0", "", "", ""}, false, true, ""},
        {"Wayland without its plugin", {"", "", "wayland-0", "/run/user/1000", "wayland"}, true, false, ""},
        {"Wayland with its plugin", {"", "", "wayland-0", "/run/user/1000", "wayland"}, true, true, "wayland"},
        {"Wayland with no compositor", {"", "", "wayland-9", "/run/user/1000", "wayland"}, true, true, ""},
        {"Wayland's socket by its path", {"", "", "/run/user/1000/wayland-0", "", ""}, true, true, "wayland"},
        {"both, in a Wayland session", {"", ":0", "wayland-0", "/run/user/1000", "wayland"}, true, true, "wayland;xcb"},
        {"both, elsewhere", {"", ":0", "wayland-0", "/run/user/1000", "x11"}, true, true, "xcb;wayland"},
        {"Wayland's socket without a runtime folder", {"", "", "wayland-0", "", ""}, true, true, ""},
    };
    // The label is streamed so a failing row names itself.
    for (const auto& c : casus)
        EXPECT_EQ(platea::elige(c.a, {c.xcb, c.wayland, respondet}), c.expectatum) << c.quid;
}

} // namespace
