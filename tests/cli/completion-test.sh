#!/bin/bash
# completion-test.sh SALVERO_CALC COMPLETION_FILE
# salvero-calc's bash completion as bash runs it: options, their values (the formats, the calculators the
# program lists), file names, and nothing but file names after "--".
set -uo pipefail

program=${1:?usage: completion-test.sh SALVERO_CALC COMPLETION_FILE}
# shellcheck source=/dev/null
source "${2:?usage: completion-test.sh SALVERO_CALC COMPLETION_FILE}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
touch "$work/cases.csv" "$work/cases.jsonl" "$work/--display"
failures=0

# expect "WORD WORD ... CURRENT" "EXPECTED REPLIES (sorted, space separated)"
expect() {
    local -a words
    read -r -a words <<<"$1"
    [[ $1 == *" " ]] && words+=("")
    COMP_WORDS=("$program" "${words[@]}")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _salvero_calc
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//')
    if [ "$got" != "$2" ]; then
        echo "FAILED: salvero-calc $1<TAB> gave '$got', expected '$2'"
        failures=$((failures + 1))
    else
        echo "ok: salvero-calc $1<TAB> -> $got"
    fi
}

complete -p salvero-calc | grep -q _salvero_calc || { echo "FAILED: no completion for salvero-calc"; exit 1; }
expect "--for" "--format"
expect "--" "-- --calculator --compare-year --display --format --help --input --keep --list --output --settings --version --year"
expect "--format " "csv jsonl"
expect "-f j" "jsonl"
expect "--calculator tax-" "tax-scale"
expect "--year 2024" "2024/25"
expect "--compare-year=2025" "--compare-year=2025/26"
expect "-y 2009" "2009/10"
expect "--calculator = company-h" "company-house"
expect "--calculator=company-h" "--calculator=company-house"
expect "--input $work/cases.j" "$work/cases.jsonl"
expect "$work/cases.c" "$work/cases.csv"
expect "-- $work/--d" "$work/--display"
expect "-- --d" ""
[ "$failures" = 0 ] && echo "completion: all good" || exit 1
