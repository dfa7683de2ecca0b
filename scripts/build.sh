#!/usr/bin/env bash
# Configures and builds Beamdesk into build/ (executables in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# New forms in an existing build folder: make AUTOUIC look at the sources again.
rm -f "$BUILD_DIR"/src/beamdesk_core_autogen/timestamp
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
# Ninja decides what is out of date before the form headers are generated, so
# objects that include a header regenerated in that pass are only rebuilt in a
# second one (nothing to do when no form changed).
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
