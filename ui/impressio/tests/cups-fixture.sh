#!/bin/sh
# SPDX-FileCopyrightText: 2026 Societas Scandoris
# SPDX-License-Identifier: GPL-3.0-or-later
# A private CUPS for the printing tests: its own configuration, spool and logs
# under DIR, listening only on DIR/cups.sock (no network port), with the
# cups-pdf queue "PDF" as its default printer. The machine's own CUPS, running
# or not, is left alone.
#
#   cups-fixture.sh start DIR   exit 0 when the queue is ready, 77 (skip) when
#                               this machine cannot run it: the reason is in DIR/skip
#   cups-fixture.sh stop DIR    stops that cupsd by its pid
#   cups-fixture.sh pause DIR   freezes it (SIGSTOP): it still accepts connections,
#                               but answers nothing, as a hung printing service does
#   cups-fixture.sh resume DIR  lets it go on (SIGCONT) with what it was asked meanwhile
set -u

usage() { echo "usage: $0 start|stop|pause|resume DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
cmd=$1
dir=$2
sock=$dir/cups.sock
pidfile=$dir/cupsd.pid

skip() {
    echo "$1" >"$dir/skip"
    echo "SKIPPED: $1"
    exit 77
}

fail() {
    echo "cups-fixture: $1" >&2
    [ -f "$dir/log/error_log" ] && tail -n 20 "$dir/log/error_log" >&2
    stop
    exit 1
}

# The pid of our own cupsd: it must still belong to a cupsd started with our
# configuration. Nothing (and status 1) when there is none.
ours() {
    [ -f "$pidfile" ] || return 1
    pid=$(cat "$pidfile")
    [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "-c $dir/cupsd.conf" || return 1
    echo "$pid"
}

stop() {
    [ -f "$pidfile" ] || return 0
    if pid=$(ours); then
        # a frozen cupsd would hold TERM until it is let go
        kill -CONT "$pid" 2>/dev/null
        kill -TERM "$pid" 2>/dev/null
        i=0
        while kill -0 "$pid" 2>/dev/null && [ $i -lt 100 ]; do
            sleep 0.1
            i=$((i + 1))
        done
        if kill -0 "$pid" 2>/dev/null; then
            echo "cupsd $pid did not stop on TERM; killing it" >&2
            kill -KILL "$pid" 2>/dev/null
        fi
    fi
    rm -f "$pidfile" "$sock"
}

# SIGSTOP or SIGCONT to our cupsd, then waits until the kernel shows it stopped
# ("T") or running again.
signal() {
    pid=$(ours) || { echo "cups-fixture: no cupsd of ours under $dir" >&2; exit 1; }
    kill "-$1" "$pid" || exit 1
    i=0
    while :; do
        state=$(sed -n 's/^State:[[:space:]]*\([A-Za-z]\).*/\1/p' "/proc/$pid/status")
        if [ "$1" = STOP ]; then [ "$state" = T ] && break; else [ "$state" != T ] && break; fi
        i=$((i + 1))
        [ $i -le 100 ] || { echo "cups-fixture: cupsd $pid did not take SIG$1" >&2; exit 1; }
        sleep 0.05
    done
    exit 0
}

case $cmd in
stop)
    stop
    exit 0
    ;;
pause) signal STOP ;;
resume) signal CONT ;;
start) ;;
*) usage ;;
esac

# The directory is wiped at every start: refuse anything but an absolute path below two levels.
case $dir in
/*/*/*) ;;
*) usage ;;
esac
stop
rm -rf "$dir"
mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"

[ "$(id -u)" -eq 0 ] || skip "cupsd and its cups-pdf backend need root; this user is $(id -un)"
for f in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/bin/lpstat /usr/lib/cups/backend/cups-pdf \
    /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd; do
    [ -e "$f" ] || skip "$f is missing (packages cups and printer-driver-cups-pdf)"
done
# A Unix socket's path holds at most 107 bytes.
[ ${#sock} -le 100 ] || skip "the build directory is too deep for a socket path: $sock"

cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
SystemGroup root
FileDevice No
EOF
cat >"$dir/cupsd.conf" <<EOF
Listen $sock
Browsing Off
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
EOF

/usr/sbin/cupsd -t -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/check" 2>&1 ||
    fail "cupsd rejects the configuration: $(cat "$dir/log/check")"
/usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$pidfile"

export CUPS_SERVER=$sock
i=0
until lpstat -r 2>/dev/null | grep -q "scheduler is running"; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "cupsd did not answer on $sock within 10 s"
    kill -0 "$(cat "$pidfile")" 2>/dev/null || fail "cupsd exited at start"
    sleep 0.1
done
# lpadmin warns that printer drivers are deprecated; the queue works all the same.
lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>"$dir/log/lpadmin" ||
    fail "lpadmin could not add the PDF queue: $(cat "$dir/log/lpadmin")"
lpadmin -d PDF || fail "lpadmin could not make PDF the default"
lpstat -d | grep -q "PDF" || fail "PDF is not the default destination"
echo "cupsd $(cat "$pidfile") on $sock, default printer PDF"
exit 0
