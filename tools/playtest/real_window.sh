#!/usr/bin/env bash
# Usage, on an X display that nothing else uses: real_window.sh BUILD_DIR
# Installs the game, clicks through its first screens in a real window, closes it and looks for the save.
set -euo pipefail
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$scratch/output" >&2
    exit 1
}

# In pixels from the window's top left.
click() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 mouseup 1 sleep 0.8
}

saved() {
    cat "$scratch"/data/forecourt/supermarket_save* 2>/dev/null | tr -d ' \n' | grep -F "$1" >/dev/null
}

cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"
env -u WAYLAND_DISPLAY XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache" ALSOFT_DRIVERS=null \
    prefix/bin/forecourt --size 1280x720 >output 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Forecourt$') || fail "No window opened."
xdotool windowfocus --sync "$window"

# Only the end of the welcome leaves a trace in the save, so the two screens are clicked until it shows.
until saved '"GameRuns":{"int":1}'; do
    ((SECONDS < 120)) || fail "The consent and welcome screens did not give way."
    click 900 548 # Accept all
    click 640 540 # Let's go
done
sleep 2
click 780 410 # The shop's name
xdotool key End type ' Junction'
click 640 633 # OK
sleep 2

# There is no window manager to send a close request; this signal becomes the same event.
kill -TERM "$game"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "The game ended with status $status."
! grep -qE '^(Error|Exception|Assert):' output || fail "The game logged an error."
saved 'Junction"' || fail "The save does not have the name that was typed."
