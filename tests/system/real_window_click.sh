#!/usr/bin/env bash
# Usage: real_window_click.sh GAME
# Opens the gallery in a real window on a virtual display, clicks its Play button and types into its text field with
# the X server's own pointer and keyboard, and expects the game to have seen both. Also checks the message for a missing
# display.
set -euo pipefail
# The system's graphics drivers are unloaded before a leak check could name what they kept.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
game=$(realpath "$1")
content=$(dirname "$game")/gallery-content
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

# Without a display the game says how to run without one.
if DISPLAY= WAYLAND_DISPLAY= "$game" --content "$content" --save-dir "$scratch/none" 2>"$scratch/no_display.txt"; then
  echo "the game started without a display" >&2
  exit 1
fi
grep -q -- "--headless" "$scratch/no_display.txt" || { cat "$scratch/no_display.txt" >&2; exit 1; }

display=:$((RANDOM % 500 + 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp &
export DISPLAY=$display
for _ in $(seq 1200); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The picture tells the test that the gallery is loaded and drawn, so the clicks below meet its buttons.
cat >"$scratch/wait.play" <<PLAY
screenshot "$scratch/drawn.png"
until field Screen/Status Text.text Play
until field NameField TextField.text Ada
PLAY
LIBGL_ALWAYS_SOFTWARE=1 timeout 600 "$game" --content "$content" --save-dir "$scratch/data" --windowed --size 1280x720 \
  --script "$scratch/wait.play" --stats >"$scratch/stats.json" &
game_pid=$!

window=$(xdotool search --sync --onlyvisible --name Quietorium | head -n 1)
# Waits only for the game's own sign; a loaded machine may take long, and the bound is the game's timeout.
while [[ ! -s $scratch/drawn.png ]]; do
  kill -0 "$game_pid" 2>/dev/null || { echo "the game ended before it drew its first frame" >&2; exit 1; }
  sleep 0.05
done
# Play lies at (276, 852) of the 1920x1080 reference screen, counted from the bottom left; the window is 2/3 of that.
xdotool mousemove --window "$window" 184 152
sleep 0.3
xdotool click --window "$window" 1
# The name field lies at (672, 760).
sleep 0.3
xdotool mousemove --window "$window" 448 213 click 1
sleep 0.3
xdotool windowfocus --sync "$window" type --delay 50 Ada
wait "$game_pid"
grep -q '"first_frame_ms"' "$scratch/stats.json"
cat "$scratch/stats.json"
