#!/usr/bin/env bash
# The Debian package, from the default build: CPack builds it, its files are
# listed, it is unpacked into a scratch root, its desktop entry, file type and
# icon are checked as a desktop finds them, and the installed ampelon-cli
# analyses a bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake --build "$build" >/dev/null
rm -f "$build"/ampelon_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(echo "$build"/ampelon_*.deb)
echo "== $package"
dpkg-deb --field "$package" Package Version Architecture Depends
dpkg-deb --contents "$package"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$package" "$root"
usr=$root/usr
example=$usr/share/doc/ampelon/examples/supply-fan-outlet-dampers.DMC
for file in bin/ampelon bin/ampelon-cli share/applications/ampelon.desktop \
  share/mime/packages/ampelon-analysis.xml share/icons/hicolor/48x48/apps/ampelon.png \
  share/icons/hicolor/scalable/apps/ampelon.svg share/doc/ampelon/help/AMPEL32R.html "${example#"$usr"/}"; do
  if [ ! -e "$usr/$file" ]; then
    echo "The package lacks /usr/$file"
    exit 1
  fi
done
desktop-file-validate "$usr/share/applications/ampelon.desktop"
if ldd "$usr/bin/ampelon" "$usr/bin/ampelon-cli" | grep 'not found'; then
  echo "The installed programs miss libraries"
  exit 1
fi

# Every dependency can be installed from the distribution's packages.
if compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
  apt-get install --simulate --no-install-recommends "$PWD/$package" >/dev/null
else
  echo "No package lists here: the dependencies were not resolved (apt-get update first)"
fi

# As a desktop sees the installed files: a *.DMC or *.dmc file is an Ampelon
# analysis, and Ampelon opens it.
export XDG_DATA_DIRS=$usr/share XDG_DATA_HOME=$root/data XDG_CONFIG_HOME=$root/config
export XDG_RUNTIME_DIR=$root/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
update-mime-database "$usr/share/mime"
update-desktop-database "$usr/share/applications"
cp "$example" "$root/plant.dmc"
for file in "$example" "$root/plant.dmc"; do
  gio info --attributes standard::content-type "$file" | grep 'application/x-ampelon-analysis'
done
# (A desktop offers a program only when its command is on the PATH.)
PATH=$usr/bin:$PATH gio mime application/x-ampelon-analysis | grep 'Default application.*: ampelon.desktop'

echo "== the installed ampelon-cli on a bundled example"
"$usr/bin/ampelon-cli" analyze --table --language en "$example"
# The program's own language, Russian, is built in.
"$usr/bin/ampelon-cli" analyze --table "$example" | grep 'Система с заслонкой на выходе'
echo "The package installs and runs."
