#!/bin/sh
# Builds the packages of one preset twice, from copies of the sources at two
# different paths and at two different times, and checks that they are the
# same bytes.
#     reproducible_test.sh SOURCE_DIR PRESET
set -eu
source_dir=$1
preset=${2:?"reproducible_test: no preset: configure this build folder with one"}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

build() {
  mkdir -p "$1"
  (cd "$source_dir" && tar --exclude=./build --exclude=./.git -cf - .) | (cd "$1" && tar -xf -)
  (cd "$1" &&
   cmake --preset "$preset" -DBUILD_TESTING=OFF > build.log 2>&1 &&
   cmake --build --preset "$preset" >> build.log 2>&1 &&
   cd "build/$preset" && cpack >> ../../build.log 2>&1) || { cat "$1/build.log"; exit 1; }
}

build "$scratch/first"
sleep 2  # a time stamp of the build would now differ
build "$scratch/second/at/another/path"

status=0
for first in "$scratch"/first/build/"$preset"/cramer*.deb "$scratch"/first/build/"$preset"/cramer*.zip; do
  [ -e "$first" ] || continue
  name=$(basename "$first")
  second="$scratch/second/at/another/path/build/$preset/$name"
  sha256sum "$first" "$second" | sed "s|$scratch/||"
  if ! cmp -s "$first" "$second"; then
    echo "reproducible_test: $name differs between the two builds" >&2
    command -v diffoscope > /dev/null && diffoscope "$first" "$second" | head -n 60
    status=1
  fi
  found=1
done
[ -n "${found:-}" ] || { echo "reproducible_test: no package built" >&2; exit 1; }
exit $status
