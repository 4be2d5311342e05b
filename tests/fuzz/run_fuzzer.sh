#!/usr/bin/env bash
# Replays one fuzz target's seeds whole, then fuzzes it for a bounded time on inputs of at most
# 4 KB. A crash, a sanitizer's report or an input that hangs fails the run; the input that did it
# is kept in the work folder.
# usage: run_fuzzer.sh <fuzzer> <kept corpus> <work folder> <seconds> <seeder|-> <program folder> [globs...]
set -euo pipefail
fuzzer=$1 kept=$2 work=$3 seconds=$4 seeder=$5 program=$6
shift 6

rm -rf "$work"
mkdir -p "$work/found" "$work/seeds"
for glob in "$@"; do
    # The shipped data files of this kind (the glob expands here, in the program folder).
    # shellcheck disable=SC2086
    cp "$program"/$glob "$work/seeds/"
done
[ "$seeder" = - ] || "$seeder" "$work/seeds"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
limits=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/")

echo "Replaying the seeds of $(basename "$fuzzer")"
"$fuzzer" "${limits[@]}" -runs=0 "$kept" "$work/seeds"

echo "Fuzzing $(basename "$fuzzer") for $seconds s"
# New inputs go to the first folder.
"$fuzzer" "${limits[@]}" -max_len=4096 -max_total_time="$seconds" -print_final_stats=1 \
    "$work/found" "$kept" "$work/seeds"
