#!/usr/bin/env bash
# Usage: pause_menu_in_every_level.sh GAME
# Every level scene of the game carries the pause menu: the five chapters, the three endings and the chapter sets'
# levels. In each, Escape asks whether to go back to the start menu, with the game's clock held, and Escape again goes
# on. The harbour opens with a glitch, during which Escape does nothing.
set -euo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

for scene in Level01Harbour Level02Printshop Level03Ferry Level04Bakery Level05Observatory \
             LevelEnding1 LevelEnding2 LevelEnding3 RegattaLevel01 RegattaLevel02 SecondDLCLevel1; do
  glitch=""
  [[ $scene == Level01Harbour ]] && glitch="until field UICamera GlitchImageEffect.enabled true
key Escape
wait 0.3
expect field UICamera GlitchImageEffect.enabled true
expect hidden UIRoot/MainMenu/DoubleCheck
until field UICamera GlitchImageEffect.enabled false"
  cat >"$scratch/pause.play" <<PLAY
options --scene $scene
until scene $scene
until shown UIRoot/MainMenu/MenuButton
$glitch
key Escape
until shown UIRoot/MainMenu/DoubleCheck
expect field UIRoot/MainMenu/DoubleCheck/Question Text.text "Go back to the start menu?"
expect field GlobalManager GlobalManager.ispaused true
key Escape
until hidden UIRoot/MainMenu/DoubleCheck
expect field GlobalManager GlobalManager.ispaused false
PLAY
  rm -rf "$scratch/data"
  "$game" --headless --save-dir "$scratch/data" --script "$scratch/pause.play" || { echo "in $scene" >&2; exit 1; }
done
