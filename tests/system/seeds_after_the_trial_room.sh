#!/bin/bash
# The trial room starts the game's chance afresh from one seed, yet a run's seed still decides its random play there:
# one seed plays the same twice, and two seeds play apart.
set -eu
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'until shown Hints/Pad\nmonkey 20\nscreenshot shot.png\n' > "$work/play.play"

play() {
  mkdir -p "$work/$2"
  (cd "$work/$2" && "$game" --headless --seed "$1" --scene TrialRoom --save-dir "$work/$2/data" \
    --script "$work/play.play" >/dev/null 2>&1) || { echo "seed $1 failed"; exit 1; }
}
play 3 first
play 3 again
play 4 other
cmp -s "$work/first/shot.png" "$work/again/shot.png" || { echo "one seed played two ways"; exit 1; }
! cmp -s "$work/first/shot.png" "$work/other/shot.png" || { echo "two seeds played alike"; exit 1; }
