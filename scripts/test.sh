#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build and
# the AddressSanitizer + UndefinedBehaviorSanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# Static checks first: the tree follows its own .clang-format (hand-laid
# tables keep their layout between "clang-format off" and "on"), then the
# bugprone and special-member checks of .clang-tidy over the project's own
# sources (the factory banks are data).
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
cmake -S . -B build -DVYK_WERROR=ON >/dev/null
git ls-files 'record/*.cpp' 'core/*.cpp' 'dsp/*.cpp' 'editor/*.cpp' 'plugin/*.cpp' 'platform/*.cpp' 'platform/**/*.cpp' 'tools/*.cpp' |
  sort -u | xargs -P "$(nproc)" -n 4 clang-tidy -p build --quiet --extra-arg=-Wno-ignored-optimization-argument

jobs=$(nproc)
bash scripts/build.sh build -DVYK_WERROR=ON
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600

# The engine's portable path (no SIMD) must give the very same output bits:
# the plug-in and the golden renders only.
cmake -S . -B build-scalar -DVYK_DSP_SCALAR=ON -DVYK_BENCH=OFF -DVYK_WERROR=ON >/dev/null
cmake --build build-scalar -j "$jobs" --target Vykarion vyk_golden_tests
ctest --test-dir build-scalar -j "$jobs" --output-on-failure -R GoldenRenders

bash scripts/build.sh build-asan -DVYK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Release -DVYK_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 900

# Thread safety under ThreadSanitizer: the multi-threaded stress test, the
# editor taking the core's news from other threads, and the host hearing
# values from the audio thread and from others.
cmake -S . -B build-tsan -DVYK_TSAN=ON -DVYK_BENCH=OFF -DVYK_WERROR=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target vyk_stress_tests vyk_editor_thread_tests vyk_host_values_tests
VYK_STRESS_SECONDS=3 TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
  ./build-tsan/tests/core/vyk_stress_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./build-tsan/tests/editor/vyk_editor_thread_tests
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ./build-tsan/tests/core/vyk_host_values_tests

# Chunk restore under libFuzzer with ASan + UBSan (leak checks on) for about a
# minute, over a scratch copy of the seed corpus. A crash, leak, undefined
# behaviour or non-finite output fails the script.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DVYK_FUZZ=ON -DVYK_TESTS=OFF -DVYK_BENCH=OFF -DVYK_WERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_setchunk
fuzz_corpus=$(mktemp -d)
trap 'rm -rf "$fuzz_corpus"' EXIT
cp tests/fuzz/corpus/* "$fuzz_corpus"/
# The plug-in's slider-clamp lines go to standard output; libFuzzer reports
# on standard error.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/tests/fuzz/fuzz_setchunk -max_total_time=60 -max_len=12000 -detect_leaks=1 \
  -artifact_prefix="$PWD/build-fuzz/" "$fuzz_corpus" >/dev/null
