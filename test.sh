#!/usr/bin/env bash
# Sets up, builds and runs the tests: the optimised build runs every test, then a
# build with AddressSanitizer and UndefinedBehaviorSanitizer runs the fast ones.
#   ./test.sh            both runs
#   ./test.sh --quick    the optimised run only
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
krv_install_deps

# The folders must depend on each other in one direction (see README, Layout).
bash tools/check_layers.sh
jobs=$(nproc 2>/dev/null || echo 4)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 600

if [ "${1:-}" != "--quick" ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKRV_SANITIZE=ON >/dev/null
  cmake --build build-asan -j "$jobs"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600 -LE slow
fi
echo "[test] all tests passed"
