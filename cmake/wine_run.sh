#!/bin/sh
# Runs a Windows program under Wine as a test would: in a throwaway prefix
# (never the user's ~/.wine), with no display, no dialogs and no debug chatter.
# The prefix is VUVE_WINEPREFIX, else wineprefix/ at the top of the build
# folder that the current folder is in (CTest runs each test inside it).
# A program that draws on a display: VUVE_WINE_DISPLAY, and a prefix of its own.
#   wine_run.sh PROGRAM.exe [ARGUMENTS...]
#   wine_run.sh --discard     stops the prefix's server and removes the prefix
set -eu

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
    echo "wine_run.sh: wine64 not found (Debian package wine64)" >&2
    exit 127
fi
server=$(command -v wineserver || echo "$(dirname "$wine")/wineserver")

top=$(pwd)
while [ "$top" != / ] && [ ! -f "$top/CMakeCache.txt" ]; do top=$(dirname "$top"); done
[ "$top" != / ] || top=$(pwd)
[ -n "${VUVE_WINEPREFIX:-}" ] || VUVE_WINEPREFIX=$top/wineprefix
export WINEPREFIX="$VUVE_WINEPREFIX"
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG--all}
# No Mono or Gecko installer dialogs when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
# A program drawn on a display runs in a prefix of its own (VUVE_WINE_DISPLAY
# names the display): Wine's desktop process, started with a prefix's first
# program, decides once for all of them whether there is one.
if [ -n "${VUVE_WINE_DISPLAY:-}" ]; then
    export DISPLAY="$VUVE_WINE_DISPLAY"
    unset WAYLAND_DISPLAY
else
    unset DISPLAY WAYLAND_DISPLAY
fi
# Wine keeps Qt's variables from Windows programs, but hands on each WINEQT_*
# as QT_*. Paths in VUVE_WINE_DLL_PATH (colon-separated, as Unix has them)
# go into WINEPATH, on the drive that maps the Unix root; unset, it is what
# the build folder names (Qt's and MinGW's DLL folders), set but empty, none.
if [ -z "${VUVE_WINE_DLL_PATH+set}" ] && [ -f "$top/wine-dll-path.txt" ]; then
    VUVE_WINE_DLL_PATH=$(cat "$top/wine-dll-path.txt")
fi
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    export "WINE$name=$(printenv "$name")"
done
if [ -n "${VUVE_WINE_DLL_PATH:-}" ]; then
    WINEPATH=$(printf '%s' "$VUVE_WINE_DLL_PATH" | sed 's|^/|Z:/|; s|:/|;Z:/|g')
    export WINEPATH
fi

if [ "${1:-}" = --discard ]; then
    [ ! -d "$WINEPREFIX" ] || "$server" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    exit 0
fi

# Wine's own services start with the first program of a server and outlive it,
# holding its output open: CTest would wait for them after every test. Start
# them here, writing nowhere, under a server that stays a while between tests.
# Tests run in parallel: the first one makes the prefix, the others wait (the
# lock is not handed down, or the lingering server would keep it).
mkdir -p "$WINEPREFIX"
if ! flock -o "$WINEPREFIX" sh -c '
    "$2" -p10
    [ -f "$WINEPREFIX/.ready" ] || { "$1" wineboot --init && touch "$WINEPREFIX/.ready"; } || exit
    "$1" cmd /c exit' boot "$wine" "$server" </dev/null >/dev/null 2>&1; then
    echo "wine_run.sh: Wine did not start in $WINEPREFIX" >&2
    exit 1
fi
exec "$wine" "$@"
