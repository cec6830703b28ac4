#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Ampelon need,
# and any further packages named as arguments (the sanitizer job's Clang).
# Quick when everything is present: apt-get runs only for what is missing.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkgconf
  # Qt 6: widgets, charts, svg, printing, translations
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  # Qt's own texts (file and print dialogs, standard buttons) in the program's language
  qt6-translations-l10n
  libqt6opengl6-dev libxkbcommon-dev libgl-dev
  # the font configuration, read ahead while the program starts
  libfontconfig-dev
  qt6-qpa-plugins
  # the report's exports: GIF with giflib, EMF and WMF records with libUEMF
  libgif-dev libuemf-dev
  # handing the report to the desktop's mail client
  xdg-utils
  # benchmarks
  libbenchmark-dev
  # fonts with Cyrillic glyphs (the report's Tahoma and Liberation Sans),
  # a display for screenshots
  fonts-dejavu-core fonts-dejavu-extra fonts-wine fonts-liberation2
  xvfb xauth x11-apps imagemagick
  # readers of the exported reports in tests (wmf2svg needs the URW fonts)
  poppler-utils unrtf python3-xlrd libwmf-bin fonts-urw-base35 emf2svg
  # the syntax check of the Windows mail code
  g++-mingw-w64-x86-64
  # the Debian package and its check: library dependencies, the desktop
  # entry, the file type and its program as a desktop finds them
  dpkg-dev desktop-file-utils shared-mime-info libglib2.0-bin
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
