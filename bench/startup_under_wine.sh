#!/usr/bin/env bash
# Start-up under Wine: the Windows build's startup_bench (the program beside
# a bare Qt main window built the same way) on a virtual display of its own,
# with Qt's Windows platform, in a Wine prefix made for it and then removed.
#   bench/startup_under_wine.sh BUILD_DIR [RUNS]     BUILD_DIR: build/windows
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: bench/startup_under_wine.sh BUILD_DIR [RUNS]" >&2; exit 2; }
build=$(realpath "$1")
runs=${2:-15}
wine_run=$(dirname "$(realpath "$0")")/../cmake/wine_run.sh

scratch=$(mktemp -d /tmp/vuvezeruzevave1-bench.XXXXXX)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    VUVE_WINEPREFIX=$scratch/wineprefix "$wine_run" --discard
    rm -rf "$scratch"
}
trap cleanup EXIT
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done

export VUVE_WINEPREFIX=$scratch/wineprefix VUVE_WINE_DISPLAY=":$(head -n 1 "$scratch/display")"
unset QT_QPA_PLATFORM
cd "$build"
# Wine makes its prefix on the first run, which the figures leave out.
"$wine_run" bin/startup_bare.exe >/dev/null
"$wine_run" bin/startup_bench.exe "$runs"
