#!/usr/bin/env bash
# Sets up, builds and runs the desktop program: ./run.sh [options] [<rom>]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
krv_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target korvane3
exec build/korvane3 "$@"
