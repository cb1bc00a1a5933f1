#!/usr/bin/env bash
# Builds the fuzz targets (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, no recovery) and runs each for a fixed time,
# starting from its committed seed corpus with a fixed random seed, so that
# two runs of the same tree explore alike.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to 60; without TARGET every target of the list
# below runs, and a TARGET must be one of them. Set FUZZ_JOBS to run that many
# targets at once (default: 1). Inputs that the run adds to a corpus stay in
# build/fuzz/corpus/, findings land in build/fuzz/findings/ (reproduce one
# with: build/fuzz/fuzz/TARGET FILE). Before any new run every saved finding
# is replayed: the committed ones in fuzz/findings/TARGET/ and the earlier
# local ones in build/fuzz/findings/. Exits non-zero when a replay fails or a
# target found something. The build is of this source tree, in
# build/fuzz (or $ORVOCALCS_BUILD_ROOT/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds="${1:-60}"
[ $# -gt 0 ] && shift
jobs="${FUZZ_JOBS:-1}"

# The targets, one per fuzz/fuzz_*.cpp; a new target is added here too.
all_targets=(fuzz_aga3 fuzz_aga8_gross_method1 fuzz_aga8_gross_method2 fuzz_aga_nx19 fuzz_check_config
             fuzz_cli_config_reader fuzz_gas_properties fuzz_gerg88 fuzz_value_conversions)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  if [[ " ${all_targets[*]} " != *" $t "* ]]; then
    echo "fuzz.sh: '$t' is not a fuzz target (${all_targets[*]})" >&2
    exit 2
  fi
done
for source in fuzz/fuzz_*.cpp; do
  t=$(basename "$source" .cpp)
  if [[ " ${all_targets[*]} " != *" $t "* ]]; then
    echo "fuzz.sh: $source has no entry in the script's list of targets" >&2
    exit 2
  fi
done

bash "$(dirname "$0")/install-deps.sh" clang-14 libclang-rt-14-dev

build="$root/${ORVOCALCS_BUILD_ROOT:-build}/fuzz"
# The library is instrumented for coverage (fuzzer-no-link) and checked by
# both sanitizers; the targets add the libFuzzer driver when they link.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=clang++-14 -DORVOCALCS_BUILD_FUZZERS=ON -DORVOCALCS_BUILD_TOOLS=ON \
  -DORVOCALCS_BUILD_TESTS=OFF -DORVOCALCS_WERROR=ON \
  "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link $sanitizers -g" >/dev/null
cmake --build "$build" --target "${targets[@]}"

mkdir -p "$build/findings" "$build/logs"

# Every saved finding first: each must now pass its target's properties.
replay_failed=0
for t in "${targets[@]}"; do
  saved=()
  [ -d "$root/fuzz/findings/$t" ] && while IFS= read -r -d '' f; do saved+=("$f"); done \
    < <(find "$root/fuzz/findings/$t" -type f -print0)
  while IFS= read -r -d '' f; do saved+=("$f"); done \
    < <(find "$build/findings" -maxdepth 1 -type f -name "$t-*" -print0)
  [ ${#saved[@]} -eq 0 ] && continue
  if "$build/fuzz/$t" -timeout=10 -rss_limit_mb=2048 "${saved[@]}" >"$build/logs/$t.replay.log" 2>&1; then
    echo "$t: ${#saved[@]} saved findings replayed, all pass"
  else
    echo "$t: a saved finding FAILS again, see $build/logs/$t.replay.log"
    replay_failed=1
  fi
done
[ "$replay_failed" -eq 0 ] || exit 1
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
