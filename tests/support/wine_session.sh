#!/bin/sh
# Starts (a fresh prefix, a persistent wineserver) or stops the wine session
# that the Windows tests share. WINEPREFIX comes from the test environment.
set -eu
case "$1" in
  start)
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver -p < /dev/null > /dev/null 2>&1  # it outlives this test: keep it off its pipes
    # Creating a prefix always complains about its missing parts; the
    # complaints say nothing about the program under test.
    wineboot -i < /dev/null > /dev/null 2>&1
    ;;
  stop)
    wineserver -k || true
    ;;
esac
