#!/usr/bin/env bash
# Compiles the Windows program's resource script with the MinGW resource
# compiler, reads the result back as text, and checks the version record and
# the icon in it. The host's C preprocessor stands in for the cross
# compiler's, which the script does not need beyond removing comments.
#
#   windows_resources_test.sh RESOURCE_SCRIPT
set -euo pipefail
windres=x86_64-w64-mingw32-windres
script=$1
object=$(mktemp)
trap 'rm -f "$object"' EXIT

"$windres" --preprocessor=cpp -i "$script" -O coff -o "$object"
compiled=$("$windres" -J coff -i "$object" -O rc)

status=0
for want in \
    'VALUE "ProductName", "Vuvezeruzevave1"' \
    'VALUE "InternalName", "Vuvezeruzevave1"' \
    'VALUE "FileVersion", "1.00"' \
    'VALUE "ProductVersion", "1.00"' \
    'FILEVERSION 1, 0, 0, 0' \
    'RT_GROUP_ICON' \
    '"\040\040\000\000", 1, 8,'; do
    if ! grep -qF -- "$want" <<<"$compiled"; then
        echo "windows_resources_test: the compiled resources lack: $want" >&2
        status=1
    fi
done
exit $status
