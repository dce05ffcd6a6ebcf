#!/bin/sh
# Starts (a fresh prefix, a persistent wineserver) or stops the wine session
# that the Windows tests share. WINEPREFIX comes from the test environment.
set -eu
case "$1" in
  start)
    wineserver -k > /dev/null 2>&1 || true  # a session left by a run that was cut short
    wineserver -w
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # Creating a prefix always complains about its missing parts; the
    # complaints say nothing about the program under test.
    wineboot -i < /dev/null > /dev/null 2>&1
    # Beside what creating the prefix left running, a console started later
    # took no key at all in about one run of three: the session is started
    # again on the prefix made. The server and the services that wineboot
    # starts outlive each test (and this one: keep them off its pipes, or
    # CTest would wait for them to close).
    wineserver -k
    wineserver -w
    wineserver -p < /dev/null > /dev/null 2>&1
    wineboot < /dev/null > /dev/null 2>&1
    ;;
  stop)
    wineserver -k || true
    ;;
esac
