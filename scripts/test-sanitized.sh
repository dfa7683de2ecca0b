#!/usr/bin/env bash
# Builds Beamdesk with AddressSanitizer and UndefinedBehaviorSanitizer into its
# own folder (build-san/) and runs every test under them (benchmarks excluded).
# A finding ends the program that made it, so its test fails and prints the
# report with a stack. Much slower than scripts/test.sh, so not part of .ci/run:
# run it before resolving work that changes when widgets, event filters or
# connections are made or destroyed. Arguments go to ctest (for example -R userpath).
# JOBS sets how many compilers and tests run at once (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${BUILD_DIR:-build-san}"
JOBS="${JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  # The sanitizers make every program several times slower: the ceiling of a
  # test is raised to match, so that only a hang ends one.
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$flags" \
    -DBEAMDESK_TEST_MIN_TIMEOUT=1800
fi
rm -f "$BUILD_DIR"/src/beamdesk_core_autogen/timestamp
cmake --build "$BUILD_DIR" --parallel "$JOBS"
# A second pass for objects that include a form header regenerated in the
# first (see scripts/build.sh).
cmake --build "$BUILD_DIR" --parallel "$JOBS"
# Leaks are not looked for: Qt and the graphics drivers keep memory to the end
# on purpose. An allocation too large to make returns nothing, as it does
# without the sanitizer, so that the code that handles it is what runs. Every
# other finding stops the program at once.
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$JOBS" --label-exclude bench "$@"
