#!/bin/sh
# Configures and builds cramer with a linker that takes none of the link
# options that not every linker knows, and checks the binary's report.
#     link_fallback_test.sh SOURCE_DIR GOLDEN_DIR
set -eu
source_dir=$1
golden=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! { cmake -S "$source_dir" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
         -DCMAKE_CXX_COMPILER="$source_dir/tests/package/strict_linker/c++" &&
       cmake --build "$scratch/build" --target cramer; } > "$scratch/log" 2>&1; then
  cat "$scratch/log"
  exit 1
fi
grep 'CRAMER_LINKER_TAKES' "$scratch/build/CMakeCache.txt" | grep -v '^//'
if grep -q 'CRAMER_LINKER_TAKES.*=1' "$scratch/build/CMakeCache.txt"; then
  echo "link_fallback_test: an option was taken that the strict linker refuses" >&2
  exit 1
fi
setsid "$scratch/build/cramer" < "$golden/worked_example.in" > "$scratch/report"
cmp "$scratch/report" "$golden/worked_example.out"
echo "link_fallback_test: ok"
