#!/usr/bin/env bash
# Fails when a C++ file of the tree strays from the tree's one format (.clang-format); prints where.
# The format was made with clang-format 14 (Debian 12's); another version formats some constructs
# differently, so the check runs only with 14 and says so when it finds another one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
wanted=14
formatter=""
for candidate in "clang-format-$wanted" clang-format; do
  if command -v "$candidate" >/dev/null &&
     "$candidate" --version | grep -Eq "version $wanted\."; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  found=$(clang-format --version 2>/dev/null || echo "no clang-format")
  echo "check_format.sh: the tree's format was made with clang-format $wanted; found: $found." >&2
  echo "check_format.sh: install clang-format-$wanted to check the format." >&2
  exit 1
fi
git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run --Werror
