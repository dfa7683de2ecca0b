#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, -fsanitize=fuzzer,address,undefined)
# into build-fuzz/ (or $FUZZ_BUILD_DIR): build-fuzz/fuzz_<harness>.
# Needs clang and its runtime (Debian: clang, libclang-rt-14-dev or the
# runtime that comes with clang-14).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${FUZZ_BUILD_DIR:-$here/../build-fuzz}"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$out/CMakeCache.txt" ]; then
  CC="${CC:-clang}" CXX="${CXX:-clang++}" cmake -S "$here" -B "$out" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$out" --parallel "${FUZZ_JOBS:-$(nproc)}"
