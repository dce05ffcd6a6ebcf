#!/bin/sh
# Checks the Windows zip: cramer.exe, the README and the licence, and
# nothing else.
#     zip_test.sh BUILD_DIR
set -eu
zip=$(ls "$1"/cramer-*-win64.zip 2> /dev/null | head -n 1)
[ -n "$zip" ] || { echo "zip_test: no zip in $1" >&2; exit 1; }
top=$(basename "$zip" .zip)
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
expected=$(printf '%s\n' "$top/LICENSE" "$top/README.md" "$top/bin/cramer.exe" | sort)
[ "$listed" = "$expected" ] || { echo "zip_test: $zip holds:"; echo "$listed"; exit 1; } >&2
echo "zip_test: ok ($zip)"
