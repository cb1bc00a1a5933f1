#!/bin/sh
# The whole benchmark suite: times (median and spread of 10 repetitions) and
# allocations per call, then instructions per call under callgrind.
# Usage: bench/run_benchmarks.sh BUILD_DIR  (a Release build with
# ORVOCALCS_BUILD_BENCHMARKS=ON and the targets orvocalcs_bench and
# orvocalcs_instruction_count built).
set -eu
build="$1"
"$build/bench/orvocalcs_bench" --benchmark_min_time=0.3 --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true
"$(dirname "$0")/count_instructions.sh" "$build" 100
