#!/usr/bin/env bash
# Builds the library and the whole test suite with AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery: the first report fails the test)
# in build/sanitize-<compiler> and runs every test.
#
#   scripts/sanitize.sh            # with g++
#   CXX=clang++-14 scripts/sanitize.sh
#   SANITIZE_TOOLS=OFF scripts/sanitize.sh  # without orvocalc and its tests
#
# The command-line tool and its end-to-end tests are part of it: their runs
# execute the sanitized binary.
set -euo pipefail
cd "$(dirname "$0")/.."

bash "$(dirname "$0")/install-deps.sh"

cxx="${CXX:-g++}"
# One build directory per compiler: a CMake cache keeps the compiler it was
# configured with.
build="${ORVOCALCS_BUILD_ROOT:-build}/sanitize-$(basename "$cxx")"
# -O0 without debug information: a sanitized build of every test executable at
# -O3 -g takes several times longer on a small CI machine, for no extra
# findings (the optimised build is what the other test runs cover).
#
# -fPIC everywhere, executables included: with the initial-exec model that
# executables use for thread_local objects, the linker turns the address
# computation into a LEA, which sets no flags, and GCC's null-pointer check
# that follows then tests stale flags and reports a null pointer that is not
# there. The general-dynamic model of -fPIC is checked correctly.
flags="-O0 -fPIC -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER="$cxx" \
  -DORVOCALCS_BUILD_TESTS=ON -DORVOCALCS_BUILD_TOOLS="${SANITIZE_TOOLS:-ON}" -DORVOCALCS_WERROR=ON \
  "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
# The build must be what it says: the flags above and no build type's
# optimisation or NDEBUG on top.
if grep -qE -- '(^|[[:space:]])(-O[1-3s]|-DNDEBUG)([[:space:]]|$)' "$build/build.ninja"; then
  echo "sanitize.sh: $build compiles with a build type's flags, not with: $flags" >&2
  exit 1
fi
cmake --build "$build"
# detect_leaks: the library allocates nothing, so any leak is a finding.
# The *_host tests are left out: they install the library and build a
# separate host project, which links no sanitizer runtime.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build" --no-tests=error --output-on-failure -j "$(nproc)" -E '_host$'
