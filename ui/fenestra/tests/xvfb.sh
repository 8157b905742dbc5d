#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X server of its own (xvfb-run), where
# xdotool can click; exit 77 (a skip) where there is none.
set -u
command -v xvfb-run >/dev/null || { echo "SKIP: no xvfb-run"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: no xdotool"; exit 77; }
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" env QT_QPA_PLATFORM=xcb "$@"
