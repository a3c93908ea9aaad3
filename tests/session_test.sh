#!/usr/bin/env bash
# A whole session of the real program on a virtual display, driven by keys
# as a user would: the main frame, an index window with a calculation, both
# reading windows, and a forecast window on a page served on 127.0.0.1; then
# every window closed and the program ended. The program is given a fresh
# HOME and fresh XDG folders, which must still be empty afterwards. It has no
# D-Bus session bus, while one could be launched for it (dbus-launch is
# there), unless --probe gives it one.
#
#   session_test.sh --server PAGE_SERVER --program PROGRAM [--probe A11Y_PROBE]
#       the program as built, run by the user running the test; with
#       --probe, on a session bus of the test's own with accessibility on,
#       where the probe must find its main frame and menu
#   session_test.sh --server PAGE_SERVER --package DEB
#       the program as its Debian package installs it: unpacked into a
#       scratch root and run as an unprivileged user (one made for the test
#       when run as root), with the web engine's sandbox left on. Its page
#       renderer must then run under seccomp, in a user namespace of its own.
#       Where this system lets no process make a user namespace (a chroot,
#       or a container under the default seccomp profile), that one check is
#       skipped: the test then ends with status 77 once all else has passed.
#
# Needs Xvfb, openbox, xdotool and xprop; --package also dpkg-deb and setpriv;
# without --probe, dbus-launch; with it, dbus-run-session, gdbus and at-spi2-core.
set -euo pipefail

usage() { echo "usage: session_test.sh --server PAGE_SERVER (--program PROGRAM [--probe A11Y_PROBE] | --package DEB)" >&2; exit 2; }
arguments=("$@")
server="" program="" package="" probe=""
. "$(dirname "$(realpath "$0")")/options.sh"
take_options server program package probe -- "$@"
[ -n "$server" ] && { [ -n "$program" ] || [ -n "$package" ]; } || usage
[ -z "$probe" ] || [ -z "$package" ] || usage

# With --probe, the whole session runs again on a bus of its own, which
# starts its services with the test's own HOME and runtime folder.
if [ -n "$probe" ] && [ -z "${SESSION_TEST_BUS:-}" ]; then
    bus_scratch=$(mktemp -d /tmp/vuvezeruzevave1-bus.XXXXXX)
    mkdir -m 700 "$bus_scratch/home" "$bus_scratch/runtime"
    status=0
    SESSION_TEST_BUS=yes HOME="$bus_scratch/home" XDG_RUNTIME_DIR="$bus_scratch/runtime" \
        dbus-run-session -- "$0" "${arguments[@]}" || status=$?
    rm -rf "$bus_scratch"
    exit "$status"
fi

title="Session Check Page"
test_user=vuvezeruzevave1-test
bound=20 # seconds, for every wait below

log() { echo "session_test: $*"; }
fail() {
    echo "session_test: FAILED: $*" >&2
    if [ -n "${program_pid:-}" ] && kill -0 "$program_pid" 2>/dev/null; then
        echo "session_test: windows shown: active '$(xdotool getactivewindow getwindowname 2>/dev/null)'," \
            "all: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd '|')" >&2
    fi
    exit 1
}

scratch=$(mktemp -d /tmp/vuvezeruzevave1-session.XXXXXX)
chmod 755 "$scratch"
pids=() made_user=""
. "$(dirname "$0")/session_common.sh"
cleanup() {
    stop_helpers
    if [ -n "$made_user" ]; then userdel "$test_user" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# ---------------------------------------------------------------------------
# Who runs what: the test itself, or an unprivileged user for the package.
run_as=() sandbox_check="" skipped=""
# Notes a check this system cannot offer; the test then ends with status 77.
skip() { [[ "$skipped" == *"$1"* ]] || skipped+="${skipped:+; }$1"; }
if [ -n "$package" ]; then
    mkdir "$scratch/root"
    dpkg-deb -x "$package" "$scratch/root"
    program="$scratch/root/usr/bin/vuvezeruzevave1"
    # What a user gets: the sandbox is on, whatever the test was given.
    unset QTWEBENGINE_DISABLE_SANDBOX
    sandbox_check=yes
    if [ "$(id -u)" -eq 0 ]; then
        if ! id "$test_user" >/dev/null 2>&1; then
            useradd --system --user-group --no-create-home --home-dir /nonexistent \
                --shell /usr/sbin/nologin "$test_user"
            made_user=yes
        fi
        run_as=(setpriv --reuid="$test_user" --regid="$test_user" --init-groups --)
    fi
fi
[ -x "$program" ] || fail "$program is not a program"
if [ -n "$sandbox_check" ]; then
    # Nothing the package installs may switch the sandbox off for its user.
    switches=$(grep -r -I -l -i -e 'no-sandbox' -e 'DISABLE_SANDBOX' "$scratch/root" || true)
    [ -z "$switches" ] || fail "the package turns the web engine's sandbox off in: $switches"
fi
# Without a bus, D-Bus clients launch one where dbus-launch is installed, as
# on many desktops; the program must not let them.
[ -n "$probe" ] || [ -x /usr/bin/dbus-launch ] ||
    fail "no /usr/bin/dbus-launch (package dbus-x11): the check that no bus is launched needs it"

# The fresh folders, owned by whoever runs the program.
home="$scratch/home" xdg="$scratch/xdg"
mkdir -p "$home" "$xdg"/{config,cache,data,state,runtime}
chmod 700 "$xdg/runtime"
if [ ${#run_as[@]} -gt 0 ]; then chown -R "$test_user:$test_user" "$home" "$xdg"; fi

# ---------------------------------------------------------------------------
# Display, window manager and page server, all of the test's own.
start_display

"$server" "$title" 300 >"$scratch/port" &
pids+=($!)
wait_for "page server" test -s "$scratch/port"
page="http://127.0.0.1:$(head -n 1 "$scratch/port")/forecast"

# ---------------------------------------------------------------------------
# The program, in a clean environment. Any address but the test's own page
# goes to a proxy that is not there, so the publisher's home page, which the
# forecast window opens first, fails at once without a name lookup.
environment=(
    PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
    HOME="$home" XDG_CONFIG_HOME="$xdg/config" XDG_CACHE_HOME="$xdg/cache"
    XDG_DATA_HOME="$xdg/data" XDG_STATE_HOME="$xdg/state" XDG_RUNTIME_DIR="$xdg/runtime"
    QTWEBENGINE_CHROMIUM_FLAGS=--proxy-server=http://127.0.0.1:9
)
if [ -n "${QTWEBENGINE_DISABLE_SANDBOX:-}" ]; then
    environment+=(QTWEBENGINE_DISABLE_SANDBOX="$QTWEBENGINE_DISABLE_SANDBOX")
fi
if [ -n "$probe" ]; then
    environment+=(DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS")
    # What a screen reader does as it starts.
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null ||
        fail "no accessibility bus launcher on the session bus"
fi
"${run_as[@]}" env -i "${environment[@]}" "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
log "program $program, pid $program_pid${run_as[*]:+, as $test_user}"

frame='^Vuvezeruzevave1( - .*)?$'

wait_for "main frame" find_window "$frame"
log "main frame up"
if [ -n "$probe" ]; then
    answer=$("$probe" "$bound" "$program_pid" Vuvezeruzevave1 Maravel "Starting Info" Forecast About 2>&1) ||
        fail "$answer"
    log "on the accessibility bus: ${answer#a11y_probe: }"
fi

keys_to "$frame" key alt+m
keys_to '^Sorvane Research Systems$' type --delay 20 3.2
xdotool key Tab type --delay 20 4.75
xdotool key Tab space
log "index window calculated"

keys_to "$frame" key alt+s
wait_for "Starting Info window" find_window '^Starting Info - Sorvane Research$'
# A new window takes the keyboard once it is up; keys for the frame wait
# until it has, or the frame could lose them to it halfway.
wait_for "keyboard focus in Starting Info" sh -c "[ \"\$(xdotool getwindowfocus -f 2>/dev/null)\" = $window ]"
# "&Sample Data" shares its access key with "&Starting Info": reach it
# through the menu bar instead (the third command). Qt takes a bare Alt as the
# menu bar's key only once it has made the frame its active window, a moment
# after X gave the frame the keyboard, and nothing outside the program shows
# that moment: where the menu did not open, the keys are played again.
sample='^Sample Data - Sorvane Research$'
for _ in 1 2 3; do
    keys_to "$frame" key Alt Right Right Return
    for _ in $(seq 30); do find_window "$sample" && break; sleep 0.1; done
    [ -n "$window" ] && break
done
wait_for "Sample Data window" find_window "$sample"
log "reading windows up"

keys_to "$frame" key alt+f
# A maximised forecast window lends its caption to the frame's.
wait_for "forecast window" find_window '^Vuvezeruzevave1 - '
# Alt+A moves to the address box; the typed address replaces its text.
keys_to "$frame" key alt+a ctrl+a type --delay 10 "$page"
xdotool key Return
wait_for "page title in a caption" find_window "$title"
log "forecast window shows '$(xdotool getwindowname "$window")'"

# ---------------------------------------------------------------------------
if [ -n "$sandbox_check" ]; then
    # The program's descendants, from one pass over every process's parent.
    descendants() {
        awk -v root="$program_pid" '
            /^PPid:/ { split(FILENAME, part, "/"); parent[part[3]] = $2; nextfile }
            END {
                do {
                    added = 0
                    for (p in parent)
                        if (!(p in mine) && (parent[p] == root || parent[p] in mine)) {
                            mine[p]; added = 1
                        }
                } while (added)
                for (p in mine) print p
            }' /proc/[0-9]*/status 2>/dev/null
    }
    # The engine forks its renderers from a zygote, so they keep the zygote's
    # command line; a renderer is known by its compositor thread instead.
    renderers=()
    find_renderers() {
        renderers=()
        local pid
        for pid in $(descendants); do
            if cat "/proc/$pid/task/"*/comm 2>/dev/null | grep -q -x Compositor; then
                renderers+=("$pid")
            fi
        done
        [ ${#renderers[@]} -gt 0 ]
    }
    wait_for "renderer process" find_renderers

    # Whatever the test was given, the program must not turn the sandbox off.
    for pid in $(descendants); do
        if tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -q -E -e '--(no-sandbox|disable-(seccomp-filter|namespace)-sandbox)( |=|$)'; then
            fail "process $pid runs with the sandbox off: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
        fi
    done
    # A chroot, or a container under the default seccomp profile, lets no
    # process make a user namespace: the renderers then share the program's.
    namespaces=yes
    if ! refusal=$("${run_as[@]}" unshare --user true 2>&1); then
        namespaces=""
        skip "the renderers' user namespace: this system lets no process make one (unshare --user: $refusal)"
    fi
    field() { awk -v name="$1:" '$1 == name { print $2 }' "/proc/$2/status"; }
    program_ns=$(readlink "/proc/$program_pid/ns/user")
    program_filters=$(field Seccomp_filters "$program_pid")
    for pid in "${renderers[@]}"; do
        seccomp=$(field Seccomp "$pid")
        if [ -z "$seccomp" ]; then
            skip "the renderers' seccomp filter: this kernel reports no seccomp mode"
            seccomp=none
        else
            [ "$seccomp" = 2 ] || fail "renderer $pid runs with Seccomp: $seccomp, not 2 (filtered)"
        fi
        # In a container the program may be filtered already: the renderer
        # must then add a filter of its own.
        filters=$(field Seccomp_filters "$pid")
        [ -z "$filters" ] || [ "$filters" -gt "${program_filters:-0}" ] ||
            fail "renderer $pid has no seccomp filter beyond the program's ($filters)"
        ns=$(readlink "/proc/$pid/ns/user")
        if [ -n "$namespaces" ]; then
            [ "$ns" != "$program_ns" ] || fail "renderer $pid shares the program's user namespace $ns"
        fi
        log "renderer $pid: Seccomp $seccomp with ${filters:-?} filters (program: ${program_filters:-?}), user namespace $ns (program: $program_ns)"
    done
fi

# ---------------------------------------------------------------------------
# Closing every window ends the program; closing the frame takes the
# forecast window with it.
for name in '^Sample Data - ' '^Starting Info - ' '^Sorvane Research Systems$' "$frame"; do
    keys_to "$name" key alt+F4
done
for _ in $(seq $((bound * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "the program still runs ${bound}s after its last window closed"
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status (log below)
$(cat "$scratch/program.log")"
log "program ended with status 0"

created=$(cd "$scratch" && find home xdg -mindepth 1 ! -path xdg -printf '%y %p\n' |
    grep -v -x -e 'd xdg/config' -e 'd xdg/cache' -e 'd xdg/data' -e 'd xdg/state' -e 'd xdg/runtime' || true)
[ -z "$created" ] || fail "the session created files in HOME or the XDG folders:
$created"
log "nothing was written in HOME or the XDG folders"
if [ -n "$skipped" ]; then
    log "skipped: $skipped"
    exit 77
fi
