#!/usr/bin/env bash
# Runs every bench of a build and prints its figures:
#   run-benches.sh BUILD
# The figures are never judged: a slow run passes. A bench that does not finish normally (a
# crash, an abort, a sanitizer report, a non-zero exit status) fails the run, naming the bench,
# after the others have still run.
set -uo pipefail
build=$1

failed=()
run() {
    local name=$1
    shift
    echo "-- $name"
    "$build/bench/$name" "$@"
    local status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name exited abnormally (status $status)" >&2
        failed+=("$name")
    fi
}

run vexmor_bench_core --benchmark_min_time=0.05
run vexmor_bench_chart --benchmark_min_time=0.05
run vexmor_bench_analysis --benchmark_min_time=0.05
run vexmor_bench_performance --benchmark_min_time=0.05
run vexmor_bench_lap --benchmark_min_time=0.05
run vexmor_bench_sprockets --benchmark_min_time=0.05
run vexmor_bench_ride --benchmark_min_time=0.05
run vexmor_bench_sprocket_grid --benchmark_min_time=0.05
run vexmor_bench_ride_trace --benchmark_min_time=0.05
run vexmor_bench_startup 3

if [ ${#failed[@]} -gt 0 ]; then
    echo "benches that did not finish: ${failed[*]}" >&2
    exit 1
fi
