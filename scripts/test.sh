#!/usr/bin/env bash
# Installs what is missing, builds Ampelon and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
if command -v x86_64-w64-mingw32-g++ >/dev/null; then
  ./scripts/check-windows-mail.sh
fi
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
