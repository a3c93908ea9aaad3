#!/usr/bin/env bash
# The main frame keeps its own window when the first forecast window opens
# in it: the same X window, maximised or restored as the user left it, in the
# same place and size. Runs the program twice on a virtual display under a
# window manager, once left maximised as it starts and once restored through
# the window manager, and each time compares the frame's window id,
# _NET_WM_STATE and geometry before Forecast with those once the forecast
# window shows a page served on 127.0.0.1.
#
#   frame_session_test.sh --server PAGE_SERVER --program PROGRAM [--shots DIR]
#       --shots keeps a picture of the screen before and after each Forecast
#
# Needs Xvfb, openbox, xdotool, xprop and xwininfo; --shots also ImageMagick.
set -euo pipefail

usage() { echo "usage: frame_session_test.sh --server PAGE_SERVER --program PROGRAM [--shots DIR]" >&2; exit 2; }
server="" program="" shots=""
. "$(dirname "$(realpath "$0")")/options.sh"
take_options server program shots -- "$@"
[ -x "$server" ] && [ -x "$program" ] || usage

title="Frame Check Page"
bound=20 # seconds, for every wait below
log() { echo "frame_session_test: $*"; }
fail() {
    echo "frame_session_test: FAILED: $*" >&2
    echo "frame_session_test: windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')" >&2
    [ -z "$shots" ] || import -window root "$shots/failed.png" 2>/dev/null || true
    exit 1
}

scratch=$(mktemp -d /tmp/vuvezeruzevave1-frame.XXXXXX)
pids=()
. "$(dirname "$0")/session_common.sh"
cleanup() {
    stop_helpers
    rm -rf "$scratch"
}
trap cleanup EXIT

# Super+Up and Super+Down maximise and restore the active window, as on many
# desktops; the rest of the window manager's settings are its defaults.
cat >"$scratch/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="W-Up"><action name="Maximize"/></keybind>
    <keybind key="W-Down"><action name="Unmaximize"/></keybind>
  </keyboard>
</openbox_config>
EOF
start_display --config-file "$scratch/rc.xml"

"$server" "$title" 300 >"$scratch/port" &
pids+=($!)
wait_for "page server" test -s "$scratch/port"
page="http://127.0.0.1:$(head -n 1 "$scratch/port")/forecast"

frame_name='^Vuvezeruzevave1( - .*)?$'
maximised() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ\|_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT'; }
restored() { ! maximised "$1"; }
# What the user sees of the frame's window: its id, state and place on screen.
describe() {
    local id=$1
    echo "window $id"
    xprop -id "$id" _NET_WM_STATE 2>/dev/null
    xwininfo -id "$id" 2>/dev/null | grep -E 'Absolute upper-left|Width:|Height:|Map State:' | sed 's/^ *//'
}
shoot() {
    [ -z "$shots" ] || import -window root "$shots/$1.png"
}

# One run of the program: the frame left as $1 (maximised or restored), then
# a forecast window opened and a page loaded in it.
session() {
    local how=$1
    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
        HOME="$scratch/home-$how" XDG_RUNTIME_DIR="$scratch/runtime" \
        QTWEBENGINE_CHROMIUM_FLAGS=--proxy-server=http://127.0.0.1:9 \
        ${QTWEBENGINE_DISABLE_SANDBOX:+QTWEBENGINE_DISABLE_SANDBOX="$QTWEBENGINE_DISABLE_SANDBOX"} \
        "$program" >"$scratch/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    wait_for "frame" find_window "$frame_name"
    local frame=$window
    wait_for "maximised frame" maximised "$frame"
    if [ "$how" = restored ]; then
        keys_to "$frame_name" key super+Down
        wait_for "restored frame" restored "$frame"
    fi
    # Settled: the same description twice in a row.
    local before="" again=""
    settled() { again=$(describe "$frame"); [ "$again" = "$before" ] || { before=$again; false; }; }
    wait_for "frame at rest" settled
    shoot "$how-before"

    keys_to "$frame_name" key alt+f
    # A maximised forecast window lends its caption to the frame's.
    wait_for "forecast window" find_window '^Vuvezeruzevave1 - '
    keys_to "$frame_name" key alt+a ctrl+a type --delay 10 "$page"
    xdotool key Return
    wait_for "page title in the frame's caption" find_window "$title"
    # At rest again, so that a window manager's late change is seen too.
    local expected=$before
    before=""
    wait_for "frame at rest with the page" settled
    shoot "$how-after"
    local after=$before
    before=$expected
    [ "$after" = "$before" ] || fail "the $how frame changed when Forecast opened:
before:
$before
after:
$after
windows now: $(xdotool search --onlyvisible --name "$frame_name" 2>/dev/null | paste -sd ' ')"
    log "$how frame kept: $(echo "$before" | paste -sd ' ')"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

session maximised
session restored
