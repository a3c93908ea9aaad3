# Shared by the whole-program session tests, which source it. They set
# $scratch (their scratch folder), $bound (seconds for every wait), pids (an
# array, ended in reverse at exit) and a fail function; and $program_pid while
# the program runs, its output in $scratch/program.log.

# Ends the helpers started into pids, the last started first.
stop_helpers() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
}

# Waits until COMMAND succeeds, at most $bound seconds.
wait_for() {
    local what=$1; shift
    for _ in $(seq $((bound * 10))); do
        if "$@"; then return 0; fi
        if [ -n "${program_pid:-}" ] && ! kill -0 "$program_pid" 2>/dev/null; then
            fail "the program ended while waiting for $what (log below)
$(cat "$scratch/program.log")"
        fi
        sleep 0.1
    done
    fail "no $what after ${bound}s"
}

# A virtual display and a window manager of the test's own, exported as
# DISPLAY. Arguments go to the window manager.
start_display() {
    # A display number picked at random among free ones, not the lowest free
    # one: Xvfb judges that by its lock file, while a test in a chroot beside
    # this one has a /tmp of its own and the same abstract sockets, where
    # clients would meet its display instead.
    local number
    for _ in $(seq 100); do
        number=$((200 + RANDOM % 800))
        [ -e "/tmp/.X$number-lock" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix || break
    done
    # No reset when the readiness check below disconnects, which would turn
    # the window manager away as it connects.
    Xvfb ":$number" -screen 0 1280x800x24 -nolisten tcp -noreset -ac >"$scratch/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY=":$number"
    wait_for "virtual display" sh -c 'xprop -root >/dev/null 2>&1'

    mkdir "$scratch/wm-home"
    HOME="$scratch/wm-home" openbox --sm-disable "$@" >/dev/null 2>&1 &
    pids+=($!)
    # Up once the root window names the window manager's check window; before
    # that xprop prints an error, which a bare match on "window" would take.
    wait_for "window manager" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id #"'
}

# Finds the one visible window whose name matches, into $window.
window=""
find_window() {
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# Activates the window whose name matches and plays keys into it. Windows are
# found afresh each time, by name, as a user finds them.
keys_to() {
    local name=$1; shift
    wait_for "window $name" find_window "$name"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_for "active window $name" sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $window ]"
    # The window manager marks a window active before X gives it the
    # keyboard; keys sent in between go to the window that had it.
    wait_for "keyboard focus in $name" sh -c "[ \"\$(xdotool getwindowfocus -f 2>/dev/null)\" = $window ]"
    xdotool "$@"
}
