#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# The trainer read through the real accessibility bus, as a screen reader reads
# it: a private X server, a private D-Bus session with its accessibility bus,
# the trainer itself, and sonda.py asking the bus. Everything started here is
# stopped here, also when a step fails.
#   atspi.sh <scandor> <sonda.py>
# Exit 77 (a skip) where the machine lacks a part.
set -u
scandor=$1
sonda=$2

skip() { echo "SKIP: $*"; exit 77; }
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v xdotool >/dev/null || skip "no xdotool"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session (package dbus)"
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "no at-spi-bus-launcher (package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "no pyatspi for /usr/bin/python3 (package python3-pyatspi)"

if [ "${ATSPI_IN_SESSIONE:-}" != 1 ]; then
  # the same script again, inside a session bus of its own that ends with it
  exec env ATSPI_IN_SESSIONE=1 dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

dir=$(mktemp -d)
pids=()
finis() {
  # the last started first; each waited for, so that no X server of this run
  # is still closing its socket when the next run starts its own
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null
    ( sleep 3; kill -9 "$p" 2>/dev/null ) &
    guard=$!
    wait "$p" 2>/dev/null
    kill "$guard" 2>/dev/null
    wait "$guard" 2>/dev/null
  done
  rm -rf "$dir"
}
trap finis EXIT
trap 'exit 1' INT TERM

# -noreset: the server would otherwise reset when its first client (the
# readiness check below) leaves, and refuse the trainer meanwhile
exec 3>"$dir/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$dir/xvfb.log" &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { cat "$dir/xvfb.log"; skip "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$dir/display")"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { cat "$dir/xvfb.log"; skip "the X server on $DISPLAY does not answer"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PULSE_SERVER=unix:/nonexistent/pulse
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
"$scandor" &
app=$!
pids+=($app)

timeout 45 /usr/bin/python3 "$sonda" "$app"
rc=$?
kill -0 "$app" 2>/dev/null || { echo "the trainer ended during the probe"; rc=1; }
exit $rc
