#!/usr/bin/env bash
# Builds the fuzzers (Clang, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each of them for SECONDS (default 60) at the lowest priority, from a
# seed corpus made of the analysis files in tests/ and resources/examples/
# (for the number texts: the values of their parameter lines). Further
# arguments go to libFuzzer (for example -runs=10000000). A crash, a sanitizer
# finding or a hang stops the run and leaves the input in build-fuzz/findings/.
#
#   ./scripts/fuzz.sh [SECONDS] [libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=build-fuzz/runs
rm -rf "$work"
mkdir -p "$work/seeds/analysis-file" "$work/seeds/number-text" "$work/corpus/analysis-file" \
  "$work/corpus/number-text" build-fuzz/findings

# Each seed under the hash of its contents, so equal files count once.
find tests resources/examples -type f \( -iname '*.DMC' -o -iname '*.HEA' \) -print0 |
  while IFS= read -r -d '' file; do
    cp "$file" "$work/seeds/analysis-file/$(sha1sum <"$file" | cut -c1-40)"
  done
grep -rahoE '^P[0-9]+=A1-[0-9]{2}=[-.0-9]+' "$work/seeds/analysis-file" |
  cut -d= -f3 | sort -u | while IFS= read -r value; do
    printf '%s' "$value" >"$work/seeds/number-text/$(printf '%s' "$value" | sha1sum | cut -c1-40)"
  done

for fuzzer in analysis-file number-text; do
  echo "== fuzz_${fuzzer//-/_}: ${seconds} s"
  nice -n 19 "build-fuzz/fuzz/fuzz_${fuzzer//-/_}" -max_total_time="$seconds" -timeout=10 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$fuzzer-" "$@" \
    "$work/corpus/$fuzzer" "$work/seeds/$fuzzer"
done
