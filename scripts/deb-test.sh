#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it on this machine, runs the installed
# scande and the installed trainer (under Xvfb: its window must appear), then
# removes the package again. Needs root (CI runs as root); otherwise it says it
# skipped and why.
set -uo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "deb test: SKIPPED (installing a package needs root; this user is $(id -un))"
  exit 0
fi
if dpkg-query -W -f='${Status}' scandor 2>/dev/null | grep -q 'install ok installed'; then
  echo "deb test: SKIPPED (a scandor package is already installed here; not touching it)"
  exit 0
fi
build=build/deb
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF \
  -DSCANDOR_BENCHMARKS=OFF >/dev/null || exit 1
cmake --build "$build" --target scandor scande >/dev/null || exit 1
(cd "$build" && cpack >/dev/null) || { echo "deb test: cpack failed"; exit 1; }
deb=$(ls "$build"/scandor_*_amd64.deb | head -n 1)

fails=0; passes=0
check() { if eval "$2"; then passes=$((passes + 1)); else echo "FAIL: $1"; fails=$((fails + 1)); fi; }

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null 2>&1
check "the package installs with its dependencies" "dpkg-query -W -f='\${Status}' scandor | grep -q 'install ok installed'"
check "scande is installed" "[ -x /usr/bin/scande ]"
check "the installed scande scans the book" "/usr/bin/scande --stats | grep -q '^Scansi : DCCXXV$'"
check "the installed scande carries the lexicon and its lists" "/usr/bin/scande --doctior --stats | grep -q '^Scansi doctius : DCCCXCVII$'"
check "the package names zlib, which unpacks the lexicon" "dpkg-query -W -f='\${Depends}' scandor | grep -q zlib1g"
recitatio=$(mktemp -d)
check "the installed scande recites a verse with the Latin voice" \
  "[ \"\$(/usr/bin/scande --liber I --recita 1 --wav $recitatio/i1.wav | wc -l)\" = 15 ] && [ -s $recitatio/i1.wav ]"
rm -rf "$recitatio"
check "the package names the voice, its data and libsonic" \
  "dpkg-query -W -f='\${Depends}' scandor | grep -q 'libespeak-ng1.*espeak-ng-data\|espeak-ng-data.*libespeak-ng1' && dpkg-query -W -f='\${Depends}' scandor | grep -q libsonic0"
check "the man pages are installed" "[ -f /usr/share/man/man1/scande.1 ] && [ -f /usr/share/man/man1/scandor.1 ]"
check "the desktop entry is installed" "[ -f /usr/share/applications/la.scandor.Scandor.desktop ]"
check "the icon is in the hicolor theme" "[ -f /usr/share/icons/hicolor/scalable/apps/la.scandor.Scandor.svg ]"
if command -v desktop-file-validate >/dev/null; then
  check "the desktop entry is valid" "desktop-file-validate /usr/share/applications/la.scandor.Scandor.desktop"
fi
if command -v appstreamcli >/dev/null; then
  check "the metainfo is valid" "appstreamcli validate --no-net /usr/share/metainfo/la.scandor.Scandor.metainfo.xml >/dev/null"
fi
# the installed trainer shows its window (xdotool finds it by its caption), and
# the window's class is the one the desktop entry names, so that a desktop
# matches the running window with its launcher's icon
wmclass=$(grep '^StartupWMClass=' /usr/share/applications/la.scandor.Scandor.desktop | cut -d= -f2)
# a data and a settings folder of its own, so that this run leaves nothing in root's home
xdg=$(mktemp -d)
shown=$(XDG_DATA_HOME=$xdg/data XDG_CONFIG_HOME=$xdg/config PULSE_SERVER=unix:/nonexistent xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  /usr/bin/scandor >/dev/null 2>&1 & pid=$!
  for i in $(seq 50); do
    if w=$(xdotool search --name "P. Vergili Maronis Aeneidos Liber Sextus" 2>/dev/null); then
      echo yes; xprop -id "$(echo "$w" | head -n 1)" WM_CLASS; break
    fi
    sleep 0.2
  done
  kill $pid 2>/dev/null; wait $pid 2>/dev/null')
check "the installed trainer shows its window" "[ '$(echo "$shown" | head -n 1)' = yes ]"
check "its window class is the desktop entry's StartupWMClass ($wmclass)" \
  "[ -n '$wmclass' ] && echo '$shown' | grep -q 'WM_CLASS.*\"$wmclass\"'"
# the history needs Qt SQL's SQLite driver, a plugin the package must bring along
check "the installed trainer begins its history in the data folder" \
  "[ \"\$(sqlite3 '$xdg/data/scandor/historia.sqlite' 'SELECT numerus FROM versio' 2>/dev/null)\" = 2 ]"
rm -rf "$xdg"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq scandor >/dev/null 2>&1
check "the package is removed again" "! [ -e /usr/bin/scandor ]"
echo "deb test: $passes passed, $fails failed"
[ "$fails" -eq 0 ]
