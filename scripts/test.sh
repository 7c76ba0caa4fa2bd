#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build and
# the AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
bash scripts/build.sh build
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600

bash scripts/build.sh build-asan -DVYK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Release
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 900
