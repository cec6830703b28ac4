#!/usr/bin/env bash
# Files per second of `ampelon-cli analyze` on 2,000 files in one call: the
# bundled examples and the test fixtures (tests/data/files) over and over,
# JSON and messages to /dev/null. Runs it three times and prints the best run
# by CPU time (user + system, one core), its wall time, and the machine's load
# before and after, since a busy machine slows the wall clock.
#
#   bench/cli-speed.sh [path/to/ampelon-cli] [number of files]
#                      (default: build-bench/src/cli/ampelon-cli, 2000)
#
# The program runs with a temporary config folder whose first start is done,
# so the user's settings stay untouched and nothing waits on a question.
set -euo pipefail
shopt -s inherit_errexit

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build-bench/src/cli/ampelon-cli}
count=${2:-2000}
if [[ ! -x $cli ]]; then
    echo "no ampelon-cli at $cli" >&2
    echo "build it with: cmake --preset bench && cmake --build build-bench" >&2
    exit 2
fi
sources=("$root"/resources/examples/*.DMC "$root"/tests/data/files/*.DMC)
files=()
for ((i = 0; i < count; ++i)); do
    files+=("${sources[i % ${#sources[@]}]}")
done

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/VELMORA/KRV"
printf '[PRG]\nMC=0\n' >"$config/VELMORA/KRV/SETUP.ini"

echo "load before: $(uptime)"
best=
for run in 1 2 3; do
    # bash's `times` would add up the shell too: measure the child alone.
    result=$(python3 - "$config" "$cli" analyze --language en "${files[@]}" <<'EOF'
import os, resource, subprocess, sys, time
env = dict(os.environ, XDG_CONFIG_HOME=sys.argv[1])
start = time.monotonic()
# Status 1 only says that some file did not reach Energy Savings.
status = subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                        env=env).returncode
if status not in (0, 1):
    sys.exit(f"ampelon-cli analyze ended with status {status}")
wall = time.monotonic() - start
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
print(usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss)
EOF
)
    read -r cpu wall rss <<<"$result"
    printf 'run %d: %.2f s CPU, %.2f s wall, peak RSS %.1f MiB\n' "$run" "$cpu" "$wall" "$(bc -l <<<"$rss / 1024")"
    if [[ -z $best ]] || (($(bc -l <<<"$cpu < ${best%% *}"))); then
        best="$cpu $wall"
    fi
done
echo "load after:  $(uptime)"
read -r cpu wall <<<"$best"
awk -v n="$count" -v c="$cpu" -v w="$wall" 'BEGIN {
    printf "best run: %d files, %.0f files/s by CPU time, %.0f files/s by wall time\n", n, n / c, n / w
}'
