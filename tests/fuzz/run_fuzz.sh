#!/bin/sh
# Runs the scanner fuzzer for a bounded time: new inputs go to a corpus in
# the build folder, the seeds kept in the repository are only read.
#     run_fuzz.sh FUZZER WORK_DIR SEED_DIR SECONDS
set -eu
mkdir -p "$2/corpus"
cd "$2"
exec "$1" -max_total_time="$4" -print_final_stats=1 -timeout=10 corpus "$3"
