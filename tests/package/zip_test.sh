#!/bin/sh
# Checks the Windows zip: cramer.exe, the README and the licence, and
# nothing else; and that cramer.exe keeps ASLR, high-entropy addresses and
# NX, with no time stamp in its header.
#     zip_test.sh BUILD_DIR OBJDUMP
set -eu
zip=$(ls "$1"/cramer-*-win64.zip 2> /dev/null | head -n 1)
[ -n "$zip" ] || { echo "zip_test: no zip in $1" >&2; exit 1; }
top=$(basename "$zip" .zip)
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
expected=$(printf '%s\n' "$top/LICENSE" "$top/README.md" "$top/bin/cramer.exe" | sort)
[ "$listed" = "$expected" ] || { echo "zip_test: $zip holds:"; echo "$listed"; exit 1; } >&2
header=$("$2" -p "$1/cramer.exe")
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  echo "$header" | grep -q "^[[:space:]]*$flag\$" || { echo "zip_test: cramer.exe lacks $flag" >&2; exit 1; }
done
echo "$header" | grep -q '^Time/Date[[:space:]]*Thu Jan  1 00:00:00 1970$' \
  || { echo "zip_test: cramer.exe carries a time stamp" >&2; exit 1; }
echo "zip_test: ok ($zip)"
