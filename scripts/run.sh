#!/usr/bin/env bash
# Installs what is missing, builds Ampelon and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "$(uname -s)" != "Darwin" ]; then
  echo
  echo "Ampelon is built (build/src/app/ampelon), but this machine has no display to show it on."
  echo "Start it from a desktop session, or under a virtual display:"
  echo "  xvfb-run -a build/src/app/ampelon"
  echo
  echo "Meanwhile its headless companion analyses the bundled examples:"
  echo "  build/src/cli/ampelon-cli analyze --table --language en resources/examples/*.DMC"
  echo
  build/src/cli/ampelon-cli analyze --table --language en resources/examples/*.DMC
  echo
  echo "and writes their reports as PDF into build/reports/:"
  build/src/cli/ampelon-cli report resources/examples/*.DMC --output build/reports
  exit 0
fi

exec build/src/app/ampelon "$@"
