#!/usr/bin/env bash
# Starts the program again and again under the GTK platform theme, as a
# GNOME desktop gives it, and looks for it on the accessibility bus as a
# screen reader would: each start must show its main frame and menu, by
# accessible name, as one application. Everything is the test's own: a
# virtual display, a session bus and the accessibility bus it launches.
# The program finds the session bus by its socket in XDG_RUNTIME_DIR, as
# under a systemd user session, and must write nothing in its fresh HOME.
#
#   a11y_session_test.sh --probe A11Y_PROBE --program PROGRAM [--starts N]
#
# Needs Xvfb, dbus-run-session, gdbus, at-spi2-core, the GTK platform theme
# plugin, and python3 with the Atspi introspection data.
set -euo pipefail

usage() { echo "usage: a11y_session_test.sh --probe A11Y_PROBE --program PROGRAM [--starts N]" >&2; exit 2; }
probe="" program="" starts=10 on_bus=""
. "$(dirname "$(realpath "$0")")/options.sh"
# --on-bus: the scratch folder, once the script runs again on the private bus
take_options probe program starts on_bus -- "$@"
[ -n "$probe" ] && [ -x "$program" ] || usage

frame=Vuvezeruzevave1
menu=(Maravel "Starting Info" Forecast About)
log() { echo "a11y_session_test: $*"; }
fail() { echo "a11y_session_test: FAILED: $*" >&2; exit 1; }

# ---------------------------------------------------------------------------
# On the private bus: the starts themselves.
if [ -n "$on_bus" ]; then
    scratch=$on_bus
    # What a screen reader does as it starts; the bus launcher comes up here.
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
        fail "no accessibility bus launcher on the session bus"
    program_pid=""
    trap '[ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true' EXIT
    for start in $(seq "$starts"); do
        home="$scratch/home-$start"
        mkdir "$home"
        env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$home" \
            XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
            "$program" >"$scratch/program.log" 2>&1 &
        program_pid=$!
        began=$(date +%s%N)
        if ! answer=$("$probe" 20 "$program_pid" "$frame" "${menu[@]}" 2>&1); then
            fail "start $start of $starts: $answer
program log:
$(cat "$scratch/program.log")"
        fi
        grep -q libgtk-3 "/proc/$program_pid/maps" ||
            fail "start $start: the program runs without GTK, so the GTK theme is not in effect"
        log "start $start: $((($(date +%s%N) - began) / 1000000)) ms, ${answer#a11y_probe: }"
        kill "$program_pid"
        wait "$program_pid" 2>/dev/null || true
        program_pid=""
        created=$(find "$home" -mindepth 1 -printf '%y %P\n')
        [ -z "$created" ] || fail "start $start wrote in HOME:
$created"
    done
    log "$starts of $starts starts reachable, nothing written in HOME"
    exit 0
fi

# ---------------------------------------------------------------------------
# The display and the session bus, then this script again on that bus.
scratch=$(mktemp -d /tmp/vuvezeruzevave1-a11y.XXXXXX)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -ac >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || fail "no virtual display after 20s"

runtime="$scratch/runtime"
mkdir -m 700 "$runtime" "$scratch/bus-home"
. "$(dirname "$(realpath "$0")")/session_bus.sh"
write_session_bus_config "$scratch/bus.conf" "$runtime"

# The bus and the services it starts get the test's own folders.
env DISPLAY=":$(head -n 1 "$scratch/display")" HOME="$scratch/bus-home" XDG_RUNTIME_DIR="$runtime" \
    dbus-run-session --config-file="$scratch/bus.conf" -- \
    "$0" --probe "$probe" --program "$program" --starts "$starts" --on-bus "$scratch" \
    2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running' >&2)
