#!/usr/bin/env bash
# The program with a real screen reader, used with the keyboard alone: Orca
# on a virtual display with a window manager, a session bus and the
# accessibility bus of the test's own, and speech-dispatcher speaking into a
# null sound device. What Orca speaks is read from its debug file, whose
# "SPEECH OUTPUT:" lines are the test's oracle. Keys are pressed with human
# timing, each held for 0.2 s: Orca and the toolkit's bridge pass every key
# through the accessibility bus, and a chord typed faster than that can
# reach the window without its modifier.
#
#   screen_reader_test.sh --program PROGRAM [--orca ORCA_WRAPPER]
#
# Needs Xvfb, openbox, xdotool, dbus-run-session, gdbus, at-spi2-core, orca,
# speech-dispatcher and the GTK platform theme plugin.
set -euo pipefail

usage() { echo "usage: screen_reader_test.sh --program PROGRAM [--orca ORCA_WRAPPER]" >&2; exit 2; }
program="" orca="$(dirname "$0")/orca_line_buffered.py" on_bus=""
. "$(dirname "$(realpath "$0")")/options.sh"
# --on-bus: the scratch folder, once the script runs again on the private bus
take_options program orca on_bus -- "$@"
[ -x "$program" ] || usage

bound=20 # seconds, for every wait below
log() { echo "screen_reader_test: $*"; }
fail() { echo "screen_reader_test: FAILED: $*" >&2; exit 1; }
. "$(dirname "$(realpath "$0")")/session_common.sh"

# ---------------------------------------------------------------------------
# On the private bus: the screen reader, the program and the keys.
if [ -n "$on_bus" ]; then
    scratch=$on_bus
    home=$HOME
    pids=()
    # The last started goes first: the program before the screen reader.
    trap stop_helpers EXIT

    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    pids+=($!)

    # Speech into a null sound device: without a device it can open,
    # speech-dispatcher waits on the sound system and Orca waits on it.
    echo 'pcm.!default { type null }' >"$home/.asoundrc"
    speechd="$home/.config/speech-dispatcher"
    mkdir -p "$speechd"
    cp -r /etc/speech-dispatcher/. "$speechd"
    sed -i '/^[[:space:]]*AudioOutputMethod/d' "$speechd/speechd.conf"
    echo 'AudioOutputMethod "alsa"' >>"$speechd/speechd.conf"
    speech-dispatcher --run-single --timeout 0 --config-dir "$speechd" \
        --log-dir "$scratch" >"$scratch/speechd.log" 2>&1 &
    pids+=($!)
    wait_for "speech-dispatcher socket" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

    speech="$scratch/orca.debug"
    /usr/bin/python3 "$orca" --debug-file="$speech" >"$scratch/orca.log" 2>&1 &
    pids+=($!)
    spoken() { grep -a 'SPEECH OUTPUT:' "$speech" 2>/dev/null | cat; }
    wait_for "first words from Orca" sh -c "grep -aq 'SPEECH OUTPUT:' '$speech' 2>/dev/null"
    log "Orca speaks: $(spoken | head -n 1)"

    env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 HOME="$home/program" \
        XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 \
        "$program" >"$scratch/program.log" 2>&1 &
    pids+=($!)

    in_window() {
        wait_for "window $1" find_window "$1"
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
        wait_for "keyboard focus in $1" sh -c "[ \"\$(xdotool getwindowfocus -f 2>/dev/null)\" = $window ]"
    }
    # Each key or chord held as a person holds it.
    press() {
        local chord
        for chord in "$@"; do
            xdotool keydown "$chord"
            sleep 0.2
            xdotool keyup "$chord"
            sleep 0.2
        done
    }

    # Presses the keys, then waits for Orca to speak a line containing the
    # text; with --said-more, for a line besides the keys' own names, which
    # Orca speaks as they are pressed. What it spoke meanwhile is in $heard.
    heard=""
    expect_after() {
        local text=$1; shift
        local filter=(cat)
        if [ "$text" = --said-more ]; then
            text="SPEECH OUTPUT:"
            filter=(grep -v -E "SPEECH OUTPUT: '[^']{1,20} ' ")
        fi
        local before
        before=$(spoken | wc -l)
        press "$@"
        for _ in $(seq $((bound * 10))); do
            heard=$(spoken | tail -n +$((before + 1)))
            if "${filter[@]}" <<<"$heard" | grep -qF -- "$text"; then return 0; fi
            sleep 0.1
        done
        fail "after $*: Orca did not speak \"$text\"; it spoke:
${heard:-(nothing)}
program log:
$(cat "$scratch/program.log")"
    }

    frame='^Vuvezeruzevave1( - .*)?$'
    index='^Sorvane Research Systems$'
    history='^Maravel History - Sorvane Research$'

    in_window "$frame"
    press alt+m
    in_window "$index"
    press 3 period 2 Tab 4 period 7 5 Tab
    expect_after "78" space
    log "Calculate: $(grep -F 78 <<<"$heard" | head -n 1)"

    # The index window's menu bar: Starting Info, Sample Data, History.
    expect_after "Left and Right move a month" Alt Right Right Return
    in_window "$history"
    for step in "Left:Jun 2026" "End:Jul 2026" "Home:Jan 1970"; do
        expect_after "${step#*:}" "${step%%:*}"
        log "${step%%:*}: $(grep -F "${step#*:}" <<<"$heard" | head -n 1)"
    done

    expect_after "Copied 679 months" ctrl+shift+c
    log "Copy data: $(grep -F "Copied" <<<"$heard" | head -n 1)"

    expect_after "Readings like yours: " ctrl+Tab
    log "Ctrl+Tab: $(grep -F "Readings like yours: " <<<"$heard" | head -n 1)"
    on_the_page=$(spoken | wc -l)

    # The warnings table, two Tabs on: its name and the sentence under it,
    # then its cells, with the column's header where the column changes.
    expect_after "Recessions and warnings" Tab
    expect_after "warnings that began outside a recession" Tab
    log "Tab Tab: $(grep -F "warnings that began" <<<"$heard" | head -n 1)"
    # A key each, once the last is spoken: a key pressed while Orca still
    # reads a row waits on Orca, while Orca waits on the program for the
    # row's cells, until one of them gives up.
    expect_after "Apr 1973" Down
    expect_after "Inflationary" Right
    expect_after "Warning column header Apr 1973" Home
    log "Down Right Home: $(grep -F "Warning column header" <<<"$heard" | head -n 1)"

    # Tab goes on to the page's tab, then once round the page back to it;
    # nothing said since Ctrl+Tab is of the chart behind.
    rounds=0
    for tab in $(seq 12); do
        expect_after --said-more Tab
        log "Tab $tab: $(tail -n 1 <<<"$heard")"
        if spoken | tail -n +$((on_the_page + 1)) | grep -iE "chart|Left and Right move a month"; then
            fail "Tab $tab reached the hidden chart"
        fi
        if grep -qF "What followed page tab" <<<"$heard" && [ $((++rounds)) -eq 2 ]; then
            log "$tab Tabs round What followed, none into the chart"
            exit 0
        fi
    done
    fail "twelve Tabs did not come round to the What followed tab twice"
fi

# ---------------------------------------------------------------------------
# The display and the session bus, then this script again on that bus.
scratch=$(mktemp -d /tmp/vuvezeruzevave1-orca.XXXXXX)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    if [ -n "${KEEP_SCRATCH:-}" ]; then echo "screen_reader_test: kept $scratch"; else rm -rf "$scratch"; fi
}
trap cleanup EXIT

exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -ac >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for "virtual display" test -s "$scratch/display"

runtime="$scratch/runtime"
mkdir -m 700 "$runtime" "$scratch/home" "$scratch/home/program"
. "$(dirname "$(realpath "$0")")/session_bus.sh"
write_session_bus_config "$scratch/bus.conf" "$runtime"

env DISPLAY=":$(head -n 1 "$scratch/display")" HOME="$scratch/home" XDG_RUNTIME_DIR="$runtime" \
    XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" \
    XDG_CACHE_HOME="$scratch/home/.cache" \
    dbus-run-session --config-file="$scratch/bus.conf" -- \
    "$0" --program "$program" --orca "$orca" --on-bus "$scratch" \
    2> >(grep -v -e 'Failed to set fd limit' -e 'Activating service' -e 'Successfully activated' \
        -e 'SpiRegistry daemon is running' >&2)
