#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, no recovery) and runs each for a fixed time,
# starting from its committed seed corpus with a fixed random seed, so that
# two runs of the same tree explore alike.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 60; without TARGET every fuzz_* target runs.
# Set FUZZ_JOBS to run that many targets at once (default: 1). Inputs that
# the run adds to a corpus stay in build/fuzz/corpus/, findings land in
# build/fuzz/findings/ (reproduce one with: build/fuzz/fuzz/TARGET FILE).
# Exits non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
jobs="${FUZZ_JOBS:-1}"

bash "$(dirname "$0")/install-deps.sh" clang-14 libclang-rt-14-dev

build="$root/build/fuzz"
# The library is instrumented for coverage (fuzzer-no-link) and checked by
# both sanitizers; the targets add the libFuzzer driver when they link.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S "${FUZZ_SOURCE_DIR:-$root}" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=clang++-14 -DORVOCALCS_BUILD_FUZZERS=ON -DORVOCALCS_BUILD_TOOLS=ON \
  -DORVOCALCS_BUILD_TESTS=OFF -DORVOCALCS_WERROR=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitizers -g" >/dev/null
cmake --build "$build"

if [ ${#targets[@]} -eq 0 ]; then
  for t in "$build"/fuzz/fuzz_*; do
    [ -x "$t" ] && targets+=("$(basename "$t")")
  done
fi
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets were built: the top-level CMakeLists.txt must add fuzz/" >&2
  exit 1
fi

mkdir -p "$build/findings" "$build/logs"
run_target() {
  local t=$1
  local corpus="$build/corpus/$t"
  mkdir -p "$corpus"
  # The committed seeds are copied, so that the run never writes into fuzz/.
  if [ -d "$root/fuzz/corpus/$t" ]; then
    cp -n "$root/fuzz/corpus/$t"/* "$corpus"/ 2>/dev/null || true
  fi
  local log="$build/logs/$t.log"
  if "$build/fuzz/$t" -seed=1 -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$t-" "$corpus" >"$log" 2>&1; then
    echo "$t: ok, $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs in ${seconds} s"
  else
    echo "$t: FOUND A FAULT, see $log"
    grep -E 'property failed|ERROR|runtime error|what\(\)' "$log" | head -5
    return 1
  fi
}

failed=0
passed=0
running=0
pids=()
names=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  names+=("$t")
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait "${pids[0]}" && passed=$((passed + 1)) || failed=$((failed + 1))
    pids=("${pids[@]:1}")
    running=$((running - 1))
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" && passed=$((passed + 1)) || failed=$((failed + 1))
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
