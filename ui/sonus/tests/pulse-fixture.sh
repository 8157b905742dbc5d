#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio server with one null sink, for the tests that listen to
# what the trainer plays: nobody's speakers, nobody's session, its own socket.
#
#   pulse-fixture.sh start DIR   server on unix:DIR/pa.sock, its pid in DIR/pa.pid;
#                                when it cannot run here, the reason goes to
#                                DIR/causa and the exit code is 77 (skipped)
#   pulse-fixture.sh stop DIR    stops the server started here, by its pid
set -euo pipefail

actio=${1:?start or stop}
dir=${2:?state directory}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

siste() {
  [ -f "$dir/pa.pid" ] || return 0
  local pid
  pid=$(cat "$dir/pa.pid")
  # Only a pulseaudio of ours: a stale pid may have been reused by another process.
  if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = pulseaudio ]; then
    kill "$pid"
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "pulseaudio $pid ignored SIGTERM; killing it" >&2
      kill -9 "$pid"
    fi
  fi
  rm -f "$dir/pa.pid" "$dir/pa.sock"
}

omitte() {
  echo "$*" > "$dir/causa"
  echo "SKIPPED: $*"
  exit 77
}

case $actio in
  start)
    siste # what a crashed earlier run may have left
    rm -f "$dir/causa"
    [ "$(id -u)" -eq 0 ] || omitte "not root: the private sound server is started only as root"
    for instrumentum in pulseaudio pactl parecord sox; do
      command -v "$instrumentum" >/dev/null ||
        omitte "$instrumentum missing (pulseaudio, pulseaudio-utils, sox: scripts/deps.sh test)"
    done
    export XDG_RUNTIME_DIR=$dir/run HOME=$dir/home
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    # As root pulseaudio warns that it is not meant for root; it works all the same.
    pulseaudio -D -n --exit-idle-time=-1 --system=false \
      --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/pa.sock" \
      --load="module-null-sink sink_name=nullsink sink_properties=device.description=NullSink" \
      2> "$dir/pulseaudio.log" || { cat "$dir/pulseaudio.log" >&2; exit 1; }
    cp "$XDG_RUNTIME_DIR/pulse/pid" "$dir/pa.pid"
    export PULSE_SERVER=unix:$dir/pa.sock
    for _ in $(seq 50); do
      pactl info >/dev/null 2>&1 && break
      sleep 0.1
    done
    pactl set-default-sink nullsink
    echo "pulseaudio $(cat "$dir/pa.pid") on $PULSE_SERVER, default sink $(pactl get-default-sink)"
    ;;
  stop)
    siste
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
