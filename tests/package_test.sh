#!/bin/sh
# Checks the Debian package: what it holds, its control fields, lintian's
# verdict, and that dpkg -i into a scratch root gives a cramer that writes
# the report and a manual page that renders.
#     package_test.sh BUILD_DIR GOLDEN_DIR
set -eu
deb=$(ls "$1"/cramer_*.deb 2> /dev/null | head -n 1)
golden=$2
[ -n "$deb" ] || { echo "package_test: no package in $1" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package_test: $*" >&2; exit 1; }

contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/cramer ./usr/share/man/man1/cramer.1.gz ./usr/share/doc/cramer/copyright \
            ./usr/share/doc/cramer/changelog.gz; do
  echo "$contents" | grep -q " $path\$" || fail "missing $path"
done
for field in Package Version Maintainer Description Depends; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "no $field field"
done
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

if command -v lintian > /dev/null; then
  lintian --fail-on error --info "$deb" 2>&1 | grep -v 'root privileges' || true
  lintian --fail-on error "$deb" > /dev/null 2>&1 || fail "lintian reports errors"
else
  echo "lintian is not installed: not checked"
fi

# A scratch dpkg database: dpkg -i installs there, not into this machine.
mkdir -p "$scratch/root/var/lib/dpkg/info" "$scratch/root/var/lib/dpkg/updates"
touch "$scratch/root/var/lib/dpkg/status" "$scratch/root/var/lib/dpkg/available"
# The scratch root has no libc6 registered: that one dependency is forced.
dpkg --root="$scratch/root" --force-depends --force-script-chrootless --log=/dev/null \
     -i "$deb" > "$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg -i failed"; }
printf '1 1 1 1 -2 0\n' | setsid "$scratch/root/usr/bin/cramer" > "$scratch/report" \
  || fail "the installed cramer failed"
cmp "$scratch/report" "$golden/worked_example.out" || fail "the installed cramer's report differs"
zcat "$scratch/root/usr/share/man/man1/cramer.1.gz" | groff -man -ww -z 2> "$scratch/warnings"
[ ! -s "$scratch/warnings" ] || { cat "$scratch/warnings"; fail "the manual page has warnings"; }
echo "package_test: ok"
