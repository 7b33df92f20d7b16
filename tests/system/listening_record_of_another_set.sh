#!/bin/bash
# The listening record is kept by level number alone: the regatta's first chapter leaves one for its level 0, and the
# harbour, level 0 of the base game, must start its own instead of reading the regatta's rooms and actors as its own.
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/regatta.play" <<'SCRIPT'
options --scene RegattaLevel01
until scene RegattaLevel01
until shown PlayPanel/PlayBtn
click PlayPanel/PlayBtn
until field Level GameMgr.CurrentGameState GameState_Ending
wait 1
SCRIPT
cat > "$work/harbour.play" <<'SCRIPT'
options --scene Level01Harbour
until scene Level01Harbour
until shown PlayPanel/PlayBtn
click PlayPanel/PlayBtn
until log "this chapter starts afresh"
wait 30
SCRIPT

data="$work/data"
"$game" --headless --save-dir "$data" --script "$work/regatta.play" >/dev/null 2>&1 || { echo "the regatta did not end"; exit 1; }
grep -q '^{"LevelID":0,' "$data/VoiceCollectData.data" || { echo "the regatta left no listening record"; exit 1; }
"$game" --headless --save-dir "$data" --script "$work/harbour.play" >/dev/null 2>&1 || { echo "the harbour failed"; exit 1; }
faults=$(grep -c "Room or actor index is error" "$data/game.log")
told=$(grep -c "The listening record of level 0 is another chapter's" "$data/game.log")
if [ "$faults" != 0 ] || [ "$told" != 1 ]; then
  echo "the harbour read the regatta's record: $faults index faults, $told lines saying so"
  exit 1
fi
echo "the harbour starts its own listening record"
