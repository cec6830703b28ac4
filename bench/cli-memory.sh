#!/usr/bin/env bash
# Peak memory of `ampelon-cli analyze` on 200 and on 2,000 files in one call
# (the bundled examples over and over): it should not grow with the number of
# files. Prints both peak resident set sizes and their ratio.
#
#   bench/cli-memory.sh [path/to/ampelon-cli]    (default: build-bench/src/cli/ampelon-cli)
#
# The program runs with a temporary config folder, so the user's settings
# stay untouched.
set -euo pipefail
shopt -s inherit_errexit

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build-bench/src/cli/ampelon-cli}
if [[ ! -x $cli ]]; then
    echo "no ampelon-cli at $cli" >&2
    echo "build it with: cmake --preset bench && cmake --build build-bench" >&2
    exit 2
fi
examples=("$root"/resources/examples/*.DMC)

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

# Runs analyze on $1 files and prints "<peak RSS in KiB> <seconds>".
peak_of() {
    local files=() i
    for ((i = 0; i < $1; ++i)); do
        files+=("${examples[i % ${#examples[@]}]}")
    done
    local command=(env XDG_CONFIG_HOME="$config" "$cli" analyze --language en "${files[@]}")
    if [[ -x /usr/bin/time ]]; then
        local report=$config/time.txt
        if ! /usr/bin/time -v -o "$report" "${command[@]}" >/dev/null; then
            echo "ampelon-cli analyze failed on $1 files" >&2
            return 1
        fi
        awk -F': ' '/Maximum resident set size/ { rss = $2 }
            /Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0
                for (k = 1; k <= n; ++k) s = s * 60 + t[k] }
            END { print rss, s }' "$report"
    else
        python3 - "${command[@]}" <<'EOF'
import resource, subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, time.monotonic() - start)
EOF
    fi
}

small_run=$(peak_of 200)
large_run=$(peak_of 2000)
read -r small small_seconds <<<"$small_run"
read -r large large_seconds <<<"$large_run"
awk -v s="$small" -v l="$large" -v ss="$small_seconds" -v ls="$large_seconds" 'BEGIN {
    printf "peak RSS,  200 files: %8.1f MiB (%.0f files/s)\n", s / 1024, 200 / ss
    printf "peak RSS, 2000 files: %8.1f MiB (%.0f files/s)\n", l / 1024, 2000 / ls
    printf "ratio 2000 / 200:     %8.2f\n", l / s
}'
