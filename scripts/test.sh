#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
# Works without a display: widget tests use the offscreen platform, and tests
# that need a real X server start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR="${BUILD_DIR:-build}"
cd "$BUILD_DIR"
ctest --output-on-failure --parallel "$(nproc)" --label-exclude bench "$@"
