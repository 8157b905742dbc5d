// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window draws of the drill, reckoned from the attempts as
// the drill reads them: how well each rule is known (the share right of the
// recent attempts that needed it), the level reached over time, and how much
// of an open pensum was scanned right at least once.
#pragma once

#include <QList>
#include <QString>

#include <span>
#include <utility>

#include "exercitatio.h"

namespace historia {

// The level's course is drawn with at most this many points.
inline constexpr int punctagraduum = 100;

struct Peritia {
    // Each rule the recent attempts needed: its Latin name and the hundredths right.
    QList<std::pair<QString, int>> regulae;
    // The level reached (0 to 6) at the end of each point, and attempts to a point.
    QList<int> gradus;
    int magnitudo = 1;
    // The open pensum: its title, its verses, and those scanned right at least once.
    bool pensum = false;
    QString titulus;
    int versus = 0;
    int perfecti = 0;
};

Peritia peritia(std::span<const exercitatio::Conatus> historia, bool doctior, const exercitatio::Pensum* pensum);

} // namespace historia
