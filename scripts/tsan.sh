#!/usr/bin/env bash
# Builds the library and the multi-threaded tests with ThreadSanitizer (the
# library itself instrumented: an uninstrumented library reports nothing) in
# build/tsan and runs them. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash "$(dirname "$0")/install-deps.sh" libtsan2

build="${ORVOCALCS_BUILD_ROOT:-build}/tsan"
flags="-O1 -g -fsanitize=thread -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER="${CXX:-g++}" \
  -DORVOCALCS_BUILD_TESTS=ON -DORVOCALCS_BUILD_TOOLS=OFF -DORVOCALCS_WERROR=ON \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread" >/dev/null
if grep -qE -- '(^|[[:space:]])(-O[23s]|-DNDEBUG)([[:space:]]|$)' "$build/build.ninja"; then
  echo "tsan.sh: $build compiles with a build type's flags, not with: $flags" >&2
  exit 1
fi
tests=(thread_stress_test value_api_test)
cmake --build "$build" --target "${tests[@]}"
for test in "${tests[@]}"; do
  TSAN_OPTIONS="halt_on_error=1:abort_on_error=1:second_deadlock_stack=1" "$build/tests/$test"
done
