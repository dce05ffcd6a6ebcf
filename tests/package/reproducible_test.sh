#!/bin/sh
# Builds the packages of one preset again, from a copy of the sources at
# another path and at a later time, and checks that they are the same bytes
# as those of the build folder (built by the package_build test).
#     reproducible_test.sh SOURCE_DIR PRESET BUILD_DIR
set -eu
source_dir=$1
preset=${2:?"reproducible_test: no preset: configure this build folder with one"}
build_dir=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The same preset; without the tests and the developer extras, which add
# nothing to a package.
again="$scratch/at/another/path"
mkdir -p "$again"
(cd "$source_dir" && tar --exclude=./build --exclude=./.git -cf - .) | (cd "$again" && tar -xf -)
(cd "$again" &&
 cmake --preset "$preset" -DBUILD_TESTING=OFF -DCRAMER_DEVELOPER=OFF > build.log 2>&1 &&
 cmake --build --preset "$preset" >> build.log 2>&1 &&
 cd "build/$preset" && cpack >> ../../build.log 2>&1) || { cat "$again/build.log"; exit 1; }

status=0
for first in "$build_dir"/cramer*.deb "$build_dir"/cramer*.zip; do
  [ -e "$first" ] || continue
  name=$(basename "$first")
  second="$again/build/$preset/$name"
  sha256sum "$first" "$second" | sed "s|$scratch/||"
  if ! cmp -s "$first" "$second"; then
    echo "reproducible_test: $name differs between the two builds" >&2
    command -v diffoscope > /dev/null && diffoscope "$first" "$second" | head -n 60
    status=1
  fi
  found=1
done
[ -n "${found:-}" ] || { echo "reproducible_test: no package in $build_dir" >&2; exit 1; }
exit $status
