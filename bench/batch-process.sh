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

run() { # NAME ARGS...
    local name=$1 best="" wall="" peak=""
    shift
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
    awk -v n="$name" -v l="$lines" -v s="$best" -v w="$wall" -v p="$peak" \
        'BEGIN { printf "%-42s %9.0f lines/s of CPU (%.2f s), %9.0f elapsed, peak %d KiB\n", n, l / s, s, l / w, p }'
}

echo "salvero-calc, whole process, $lines lines each, best of 3:"
run "tax-scale (JSON Lines)" --input "$work/tax-scale.jsonl"
run "monthly-check (JSON Lines)" --input "$work/monthly-check.jsonl"
run "salvero-monthly (JSON Lines)" --input "$work/salvero-monthly.jsonl"
run "monthly-check (semicolon CSV, --display)" --format csv --calculator monthly-check --display \
    --input "$work/monthly-check.csv"
