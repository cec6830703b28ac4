#!/usr/bin/env bash
# Writes the example analyses of this folder again with ampelon-cli, each from
# a freshly started program with private settings (US units, dollars; the SI
# example in Pa, m3/h and kW).
#   resources/examples/make-examples.sh [path/to/ampelon-cli]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="${1:-$here/../../build/src/cli/ampelon-cli}"

settings="$(mktemp -d)"
trap 'rm -rf "$settings"' EXIT

# Private settings: the first start is done; FPU/FFU/PWU are the fan pressure,
# fan flow and power unit codes of the program's settings.
use_settings() {
  rm -rf "$settings"/*
  mkdir -p "$settings/VELMORA/KRV" "$settings/VELMORA/AMPEL"
  printf '[PRG]\nMC=0\n' >"$settings/VELMORA/KRV/SETUP.ini"
  printf '[PROGRAM]\nFPU=%s\nFFU=%s\nPWU=%s\nCRU=%s\n' "$1" "$2" "$3" "$4" \
    >"$settings/VELMORA/AMPEL/SETUP.ini"
}

new() {
  XDG_CONFIG_HOME="$settings" "$cli" new "$@" --language en >/dev/null
}

rm -f "$here/supply-fan-outlet-dampers.DMC" "$here/return-fan-inlet-guide-vanes.DMC" \
  "$here/chilled-water-pump-throttling-valve.DMC" "$here/exhaust-fan-si-units.DMC"

# A supply fan of an air handling unit, throttled by outlet dampers today.
use_settings 0 0 0 0
new fan \
  --set "QNUM1=AHU-1 Supply Fan" \
  --set "PREPFOR=Maria Keller" --set "Titlefor=Facilities Manager" \
  --set "Companyfor=Riverside Medical Center" --set "AddressFor=1200 Harbor Road" \
  --set "ZipFor=Portland, OR 97201" --set "CountryFor=USA" \
  --set "Telfor=+1 503 555 0142" --set "EmailFor=m.keller@example.org" \
  --set A120=3.5 --set A121=1.2 --set A123=0.4 \
  --set A122=42 --set A105=50 --set A106=94.1 --set A125=50 --set A107=97 \
  --set A101=16 --set A102=6 --set A103=52 \
  --set A104=0.11 --set A108=40 --set A109=14800 \
  --set A126=2500 --set A127=600 --set A131=0 \
  --set A136=300 --set A140=900 \
  --system 4 --save "$here/supply-fan-outlet-dampers"

# A return fan running around the clock on inlet guide vanes, its existing
# fan curve starting at 30 % of the design flow.
use_settings 0 0 0 0
new fan \
  --set "QNUM1=AHU-1 Return Fan" \
  --set "PREPFOR=Maria Keller" --set "Companyfor=Riverside Medical Center" \
  --set "ZipFor=Portland, OR 97201" --set "CountryFor=USA" \
  --set A120=1.8 --set A121=0.5 --set A123=0.2 \
  --set A122=18 --set A105=20 --set A106=92.4 --set A125=20 --set A107=96.5 \
  --set A101=24 --set A102=7 --set A103=52 \
  --set A110=5 --set A111=10 --set A112=20 --set A113=25 --set A114=20 \
  --set A115=10 --set A116=10 --set A117=0 --set A118=0 --set A119=0 \
  --set A104=0.095 --set A108=25 --set A109=7200 \
  --set A126=1500 --set A127=400 \
  --set A136=200 --set A140=650 \
  --system 5 --save "$here/return-fan-inlet-guide-vanes"

# A secondary chilled-water pump held on a differential pressure set point by
# a throttling valve.
use_settings 0 0 0 0
new pump \
  --set "QNUM1=CHW Secondary Pump P-3" \
  --set "PREPFOR=Daniel Osei" --set "Titlefor=Energy Engineer" \
  --set "Companyfor=Northgate Office Campus" --set "AddressFor=45 Commerce Drive" \
  --set "ZipFor=Columbus, OH 43215" --set "CountryFor=USA" \
  --set A120=35 --set A121=10 --set A123=5 \
  --set A122=22 --set A105=25 --set A106=93 --set A125=25 --set A107=97 \
  --set A101=12 --set A102=5 --set A103=50 \
  --set A104=0.13 --set A108=0 --set A109=6500 \
  --set A126=1800 --set A127=350 \
  --set A136=150 --set A140=400 \
  --system 4 --save "$here/chilled-water-pump-throttling-valve"

# An exhaust fan in SI units: pressures in Pa, flows in m3/h, powers in kW, euros.
use_settings 2 2 1 2
new fan \
  --set "QNUM1=Exhaust Fan EF-2" \
  --set "PREPFOR=Jonas Berger" --set "Companyfor=Stadtwerke Lindenau" \
  --set "ZipFor=04177 Leipzig" --set "CountryFor=Germany" \
  --set A120=850 --set A121=250 --set A123=80 \
  --set A122=11 --set A105=15 --set A106=91 --set A125=15 --set A107=97 \
  --set A101=14 --set A102=5 --set A103=50 \
  --set A104=0.24 --set A108=0 --set A109=3900 \
  --set A126=900 --set A127=300 \
  --set A136=120 --set A140=380 \
  --system 4 --save "$here/exhaust-fan-si-units"
