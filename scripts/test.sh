#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test. Arguments are passed to CMake
# (CI passes -DHYGRODEX_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
"$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=ON -DHYGRODEX_WARNINGS_AS_ERRORS=OFF "$@"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
