#!/usr/bin/env bash
# The real program in a real window: the mouse reaches the game, and a signal saves the level and ends it in good order.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
options=(--data-dir "$folder/data" --verbose --set server.port=9)
options+=(--set config.url=http://127.0.0.1:9 --set analytics.url=http://127.0.0.1:9)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# SDL leaves D-Bus running on purpose when it quits.
echo leak:libdbus-1 >"$folder/known-leaks"
export LSAN_OPTIONS=suppressions=$folder/known-leaks:print_suppressions=0

fail() {
  echo "$1"
  cat "$folder/log"
  exit 1
}

DISPLAY='' timeout 60 "$game" "${options[@]}" 2>"$folder/log" && fail "it ran without a display"
grep -qi '^error: .*display' "$folder/log" || fail "it did not say that there is no display"

"$game" "${options[@]}" 2>"$folder/log" &
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Zantrix$')
eval "$(xdotool getwindowgeometry --shell "$window")"

# PLAY takes a click only once the loading screen has lifted.
for _ in {1..120}; do
  grep -q 'Level 1 is loaded' "$folder/log" && break
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 77 / 100)) click 1
  sleep 0.5
done

kill -TERM $!
wait $! || fail "it did not end in good order"
grep -q 'fault:' "$folder/log" && fail "it logged a fault"
grep -rqa has_saved_level "$folder/data" || fail "no level in progress was saved"
