#!/usr/bin/env bash
# Installs what is missing, fuzzes the analysis file reader and the number
# texts for a minute each, then builds Ampelon with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test under them. Any finding
# halts the program that made it, so its test fails.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh clang-14 libclang-rt-14-dev
./scripts/fuzz.sh 60
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
echo "Sanitizer job: $((SECONDS / 60)) min $((SECONDS % 60)) s"
