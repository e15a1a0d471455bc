#!/usr/bin/env bash
# Usage: same_seed.sh PLAYTEST
# Plays the first day three times: one seed must give the same saves twice, and another seed different ones.
set -euo pipefail
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

saves_of() {
    local folder
    folder=$(mktemp -d -p "$scratch")
    "$playtest" first-day --seed "$1" --data-dir "$folder" | tail -n 1 >&2 || return
    cat "$folder"/supermarket_save*
}

saves_of 2 >"$scratch/first"
saves_of 2 >"$scratch/again"
saves_of 3 >"$scratch/other"
diff "$scratch/first" "$scratch/again"
if cmp --quiet "$scratch/first" "$scratch/other"; then
    echo "The seed makes no difference." >&2
    exit 1
fi
