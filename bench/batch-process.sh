#!/bin/bash
# The whole salvero-calc process over a million generated lines of each benchmark input, file to file:
# the best of three runs, as lines per second of CPU time (user + system, which other work on the machine
# does not inflate as much as it does the elapsed time) and of elapsed time, with the process's peak memory.
#   bench/batch-process.sh BUILD_FOLDER [LINES]
set -euo pipefail
build=${1:?usage: batch-process.sh BUILD_FOLDER [LINES]}
lines=${2:-1000000}
calc="$build/app/salvero-calc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/batch_inputs" "$work" "$lines"

run() { # NAME TARGET BEFORE ARGS...: TARGET lines/s of CPU time (0: none), BEFORE the figure before the reader
    # and writers were reworked, on the same machine
    local name=$1 target=$2 before=$3 best="" wall="" peak=""
    shift 3
    for _ in 1 2 3; do
        local cpu elapsed
        if [ -x /usr/bin/time ]; then
            /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$calc" "$@" --output "$work/out" || [ $? = 1 ]
            read -r elapsed user sys rss <"$work/time"
            cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
        else
            local start end
            start=$(date +%s.%N)
            "$calc" "$@" --output "$work/out" || [ $? = 1 ]
            end=$(date +%s.%N)
            elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')
            cpu=$elapsed rss=0
        fi
        if [ -z "$best" ] || awk -v s="$cpu" -v b="$best" 'BEGIN { exit !(s < b) }'; then best=$cpu; fi
        if [ -z "$wall" ] || awk -v s="$elapsed" -v b="$wall" 'BEGIN { exit !(s < b) }'; then wall=$elapsed; fi
        peak=$rss
    done
    awk -v n="$name" -v l="$lines" -v s="$best" -v w="$wall" -v p="$peak" -v t="$target" -v b="$before" \
        'BEGIN {
            printf "%-42s %9.0f lines/s of CPU (%.2f s), %9.0f elapsed, peak %d KiB, before %d", n, l / s, s, l / w, p, b
            if (t > 0) printf " (target %d: %s)", t, (l / s >= t ? "met" : "MISSED")
            printf "\n"
        }'
}

echo "salvero-calc, whole process, $lines lines each, best of 3:"
# "before": this script on the release build before the batch tool's reader, step and writers were reworked.
run "tax-scale (JSON Lines)" 0 1370000 --input "$work/tax-scale.jsonl"
run "monthly-check (JSON Lines)" 1000000 424000 --input "$work/monthly-check.jsonl"
run "salvero-monthly (JSON Lines)" 500000 248000 --input "$work/salvero-monthly.jsonl"
run "monthly-check (semicolon CSV, --display)" 1000000 284000 --format csv --calculator monthly-check --display \
    --input "$work/monthly-check.csv"
