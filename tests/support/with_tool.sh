#!/bin/sh
# Runs a test's command if the tool it needs is on PATH when it runs:
#     with_tool.sh TOOL COMMAND [ARG...]
# Without the tool the test is skipped (77) and says so; under CI=true, as
# continuous integration runs, it fails instead: a check that did not run
# must not pass there.
set -eu
tool=$1
shift
if ! command -v "$tool" > /dev/null 2>&1; then
  if [ "${CI:-}" = true ]; then
    echo "with_tool: $tool is not installed: this check cannot run, and under CI=true that is a failure" >&2
    exit 1
  fi
  echo "with_tool: $tool is not installed: skipped" >&2
  exit 77
fi
exec "$@"
