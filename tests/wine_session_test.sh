#!/usr/bin/env bash
# The Windows program under Wine on a virtual display, driven by keys as a
# user would: the main frame comes up maximised, and an index window turns
# 3.2 and 4.75 into " 78", which the test copies and reads back from the
# Windows clipboard; History opens, copies its data and shows its second
# tab; Forecast offers the user's own browser. Wine gets a prefix of its own,
# gone afterwards.
#
#   wine_session_test.sh --clipboard CLIPBOARD_TEXT.exe --program PROGRAM.exe
#       the program as built; the Qt and MinGW DLL folders come in
#       VUVE_WINE_DLL_PATH (see wine_run.sh)
#   wine_session_test.sh --clipboard CLIPBOARD_TEXT.exe --installer SETUP.exe
#       the program as its installer puts it under Program Files, with
#       nothing else to go on: a silent install with a Start-menu shortcut
#       and an entry under Apps, the session, then a silent uninstall that
#       leaves no file of the program's behind
#
# With VUVE_SHOTS=FOLDER, pictures of the screen are saved there on the way.
# Needs Xvfb, openbox, xdotool, xprop, and ImageMagick's import for pictures.
set -euo pipefail
usage() { echo "usage: wine_session_test.sh --clipboard CLIPBOARD_TEXT.exe (--program PROGRAM.exe | --installer SETUP.exe)" >&2; exit 2; }
clipboard="" program="" installer=""
. "$(dirname "$(realpath "$0")")/options.sh"
take_options clipboard program installer -- "$@"
[ -n "$clipboard" ] && { [ -n "$program" ] || [ -n "$installer" ]; } || usage
wine_run=$(dirname "$(realpath "$0")")/../cmake/wine_run.sh

bound=60 # seconds, for every wait below: Wine makes its prefix on the first
log() { echo "wine_session_test: $*"; }
fail() {
    echo "wine_session_test: FAILED: $*" >&2
    echo "wine_session_test: windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')" >&2
    [ ! -s "$scratch/program.log" ] || sed 's/^/program: /' "$scratch/program.log" >&2
    [ ! -s "$scratch/xvfb.log" ] || sed 's/^/Xvfb: /' "$scratch/xvfb.log" >&2
    # The helpers' state, for a display or window manager that never came up.
    echo "wine_session_test: DISPLAY=${DISPLAY:-}; helpers:" >&2
    for pid in "${pids[@]}"; do ps -o pid=,stat=,etime=,args= -p "$pid" >&2 || echo "$pid ended" >&2; done
    exit 1
}

scratch=$(mktemp -d /tmp/vuvezeruzevave1-wine.XXXXXX)
pids=()
. "$(dirname "$0")/session_common.sh"
cleanup() {
    stop_helpers
    "$wine_run" --discard
    rm -rf "$scratch"
}
export VUVE_WINEPREFIX=$scratch/wineprefix
trap cleanup EXIT

window=""
shot() {
    if [ -n "${VUVE_SHOTS:-}" ]; then
        mkdir -p "$VUVE_SHOTS"
        sleep 1 # Wine paints after it maps
        import -display "$DISPLAY" -window root "$VUVE_SHOTS/$1.png"
    fi
}

start_display

# Qt's own Windows platform, on the display Wine draws on.
export VUVE_WINE_DISPLAY=$DISPLAY
unset QT_QPA_PLATFORM QT_QPA_FONTDIR
if [ -n "$installer" ]; then
    # Installed, the program finds all it needs in its own folder.
    export VUVE_WINE_DLL_PATH=
    "$wine_run" "$installer" /S || fail "the installer ended with status $?"
    folder="$VUVE_WINEPREFIX/drive_c/Program Files/Vuvezeruzevave1"
    program="$folder/vuvezeruzevave1.exe"
    [ -f "$program" ] || fail "nothing installed at $program"
    shortcut=$(find "$VUVE_WINEPREFIX/drive_c" -path '*Start Menu/Programs/Vuvezeruzevave1/Vuvezeruzevave1.lnk')
    [ -n "$shortcut" ] || fail "no Start-menu shortcut"
    apps='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vuvezeruzevave1'
    entry=$("$wine_run" reg query "$apps" 2>/dev/null | tr -d '\r') || fail "no entry under Apps"
    for value in 'DisplayName.*Vuvezeruzevave1' 'Publisher.*Sorvane Research' 'DisplayVersion.*1\.00' \
        'DisplayIcon.*vuvezeruzevave1\.exe' 'UninstallString'; do
        grep -q "$value" <<<"$entry" || fail "the entry under Apps lacks $value: $entry"
    done
    log "installed, with a Start-menu shortcut and an entry under Apps"
fi
"$wine_run" "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
frame='^Vuvezeruzevave1$'
wait_for "main frame" find_window "$frame"
# Maximised: as wide as the screen.
wait_for "maximised frame" sh -c "[ \"\$(xdotool getwindowgeometry $window | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')\" = 1280 ]"
log "main frame up, maximised"
shot frame

keys_to "$frame" key alt+m
keys_to '^Sorvane Research Systems$' key 3 period 2 Tab 4 period 7 5 Tab space
# On to the result's box, whose text is copied.
xdotool key Tab ctrl+a ctrl+c
shot index
copied=""
read_copied() { copied=$("$wine_run" "$clipboard" 2>/dev/null) && [ "$copied" = " 78" ]; }
wait_for "\" 78\" on the clipboard" read_copied
log "3.2 and 4.75 gave \"$copied\""

# History, both tabs, its data copied as a table.
keys_to "$frame" key alt+h
history='^Maravel History - Sorvane Research$'
keys_to "$history" key ctrl+shift+c
shot history
table_copied() {
    copied=$("$wine_run" "$clipboard" 2>/dev/null) &&
        [ "$(printf '%s\n' "$copied" | grep -c $'\t')" -ge 100 ]
}
wait_for "History's data on the clipboard" table_copied
log "History copied $(printf '%s\n' "$copied" | wc -l) lines of data"
keys_to "$history" key ctrl+Tab
shot history-what-followed

# Forecast, with no browser built in: a message over the frame, which is
# declined, so that no browser starts.
keys_to "$frame" key alt+f
message_up() { [ "$(xdotool search --onlyvisible --name '^Vuvezeruzevave1$' 2>/dev/null | wc -l)" -ge 2 ]; }
wait_for "Forecast message" message_up
shot forecast
xdotool key Escape
log "Forecast offered the default browser"

if [ -n "$installer" ]; then
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    # The uninstaller copies itself elsewhere and returns at once; the copy
    # does the work.
    "$wine_run" "$folder/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
    gone() { [ ! -e "$folder" ] && [ ! -e "$shortcut" ]; }
    wait_for "uninstalled program" gone
    left=$(find "$VUVE_WINEPREFIX/drive_c" -iname '*vuvezeruzevave1*')
    [ -z "$left" ] || fail "left behind: $left"
    ! "$wine_run" reg query "$apps" >/dev/null 2>&1 || fail "the entry under Apps is still there"
    log "uninstalled, nothing left behind"
fi
