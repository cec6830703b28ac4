#!/usr/bin/env bash
# Installs what is missing, builds Ampelon and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/check-windows-mail.sh
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default
