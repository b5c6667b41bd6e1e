#!/bin/bash
# The whole salvero-calc process over a million generated lines of each benchmark input, file to file:
# the best of three runs, as lines a second, with the process's peak memory.
#   bench/batch-process.sh BUILD_FOLDER [LINES]
set -euo pipefail
build=${1:?usage: batch-process.sh BUILD_FOLDER [LINES]}
lines=${2:-1000000}
calc="$build/app/salvero-calc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/batch_inputs" "$work" "$lines"

run() { # NAME ARGS...
    local name=$1 best="" peak=""
    shift
    for _ in 1 2 3; do
        local start end secs
        start=$(date +%s.%N)
        if [ -x /usr/bin/time ]; then
            /usr/bin/time -f %M -o "$work/rss" "$calc" "$@" --output "$work/out" || [ $? = 1 ]
        else
            "$calc" "$@" --output "$work/out" || [ $? = 1 ]
            echo 0 >"$work/rss"
        fi
        end=$(date +%s.%N)
        secs=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
        if [ -z "$best" ] || awk -v s="$secs" -v b="$best" 'BEGIN { exit !(s < b) }'; then best=$secs; fi
        peak=$(cat "$work/rss")
    done
    awk -v n="$name" -v l="$lines" -v s="$best" -v p="$peak" \
        'BEGIN { printf "%-42s %9.0f lines/s  (%.3f s, peak %d KiB)\n", n, l / s, s, p }'
}

echo "salvero-calc, whole process, $lines lines each, best of 3:"
run "tax-scale (JSON Lines)" --input "$work/tax-scale.jsonl"
run "monthly-check (JSON Lines)" --input "$work/monthly-check.jsonl"
run "salvero-monthly (JSON Lines)" --input "$work/salvero-monthly.jsonl"
run "monthly-check (semicolon CSV, --display)" --format csv --calculator monthly-check --display \
    --input "$work/monthly-check.csv"
