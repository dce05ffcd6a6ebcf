#!/bin/sh
# Checks the Debian package: what it holds, its control fields and its
# dependency, lintian's verdict, and that the installed (or, for another
# processor, unpacked) cramer writes the report and its manual page renders.
#     package_test.sh BUILD_DIR GOLDEN_DIR READELF [EMULATOR...]
set -eu
deb=$(ls "$1"/cramer_*.deb 2> /dev/null | head -n 1)
golden=$2
readelf=$3
shift 3
[ -n "$deb" ] || { echo "package_test: no package in $1" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package_test: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/cramer ./usr/share/man/man1/cramer.1.gz ./usr/share/doc/cramer/copyright \
            ./usr/share/doc/cramer/changelog.gz; do
  echo "$contents" | grep -q " $path\$" || fail "missing $path"
done
for field in Package Version Architecture Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field field"
done
arch=$(dpkg-deb -f "$deb" Architecture)
case "$deb" in *_"$arch".deb) ;; *) fail "$deb is not named for $arch" ;; esac
depends=$(dpkg-deb -f "$deb" Depends)
echo "Architecture: $arch; Depends: $depends"

if command -v lintian > /dev/null; then
  lintian --fail-on error --info "$deb" 2>&1 | grep -v 'root privileges' || true
  lintian --fail-on error "$deb" > /dev/null 2>&1 || fail "lintian reports errors"
elif [ "${CI:-}" = true ]; then
  fail "lintian is not installed: the package cannot be checked, and under CI=true that is a failure"
else
  echo "lintian is not installed: not checked"
fi

root="$scratch/root"
if [ "$#" -eq 0 ]; then
  # A scratch dpkg database: dpkg -i installs there, not into this machine.
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
  # The scratch root has no libc6 registered: that one dependency is forced.
  dpkg --root="$root" --force-depends --force-script-chrootless --log=/dev/null \
       -i "$deb" > "$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -i failed"; }
else
  dpkg-deb -x "$deb" "$root"  # another processor's package: unpacked, run under "$@"
fi
binary="$root/usr/bin/cramer"

# The dependency is the newest C library symbol version that the binary
# needs: what dpkg-shlibdeps gives for a native build, and what a cross
# build derives.
newest=$("$readelf" --version-info "$binary" | grep -o 'GLIBC_[0-9.]*' | sed 's/GLIBC_//' \
         | sort -uV | tail -n 1)
[ "$depends" = "libc6 (>= $newest)" ] || fail "Depends is $depends, the binary needs GLIBC_$newest"

setsid "$@" "$binary" < "$golden/worked_example.in" > "$scratch/report" \
  || fail "the installed cramer failed"
cmp "$scratch/report" "$golden/worked_example.out" || fail "the installed cramer's report differs"
zcat "$root/usr/share/man/man1/cramer.1.gz" | groff -man -ww -z 2> "$scratch/warnings"
[ ! -s "$scratch/warnings" ] || { cat "$scratch/warnings"; fail "the manual page has warnings"; }
echo "package_test: ok"
