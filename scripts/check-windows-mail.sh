#!/usr/bin/env bash
# The Windows mail call is built into the program on Windows only: this checks
# that it compiles for Windows, with the MinGW-w64 cross compiler (a syntax
# check; nothing is linked or run).
set -euo pipefail
cd "$(dirname "$0")/.."

compiler=${MINGW_CXX:-x86_64-w64-mingw32-g++}
"$compiler" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -Isrc src/gui/services/SimpleMapi.cpp
echo "SimpleMapi.cpp compiles for Windows"
