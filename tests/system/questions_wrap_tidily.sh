#!/usr/bin/env bash
# Usage: questions_wrap_tidily.sh GAME
# In every level scene, in English and in Chinese, on a desktop's and a phone's screen, no text that the level screen
# shows as it opens (the questions on the right, the names, the bars) wraps a lone letter or character onto a line of
# its own.
set -euo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

for size in 1920x1080 2436x1125; do
  for locale in en_US zh_CN; do
    for scene in Level01Harbour Level02Printshop Level03Ferry Level04Bakery Level05Observatory \
                 LevelEnding1 LevelEnding2 LevelEnding3 RegattaLevel01 RegattaLevel02 SecondDLCLevel1; do
      cat >"$scratch/wraps.play" <<PLAY
options --scene $scene --locale $locale --size $size
until scene $scene
until shown UIRoot/MainMenu/MenuButton
wait 0.5
expect tidy-wraps
PLAY
      rm -rf "$scratch/data"
      "$game" --headless --save-dir "$scratch/data" --script "$scratch/wraps.play" ||
        { echo "in $scene, $locale, $size" >&2; exit 1; }
    done
  done
done
