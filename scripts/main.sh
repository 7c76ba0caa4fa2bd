#!/usr/bin/env bash
# The main job: install what is missing, build, and run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
ctest --test-dir build -R SettingsRecord --output-on-failure
