#!/usr/bin/env bash
# Links planted in the data folder at the names of the files the game writes, each to a file of the player's elsewhere:
# the campaign plays, writes its own files in their place (the command log under a free name beside them), and every
# file the links led to keeps its bytes.
set -uo pipefail
game=$(realpath "$1")
plays=$(realpath "$(dirname "$0")/../playthroughs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
fail() { echo "$*"; exit 1; }
mkdir -p "$data" "$work/elsewhere"

plant() {
  printf "the player's own %s" "$1" >"$work/elsewhere/$1"
  ln -s "$work/elsewhere/$1" "$2"
}
for name in game.log GameSaveData.data GameSaveData.data.broken settings.json settings.json.broken playerInfo.data \
  VoiceCollectData.data BD_1_1.data BD_1_2.data; do
  plant "$name" "$data/$name"
done
plant entityStateData.txt "${data}entityStateData.txt"
# The command log is named by the second its recording starts in, and leaves a link there as it is.
now=$(date +%s)
for second in $(seq "$now" $((now + 60))); do
  name=RecordFile$(date -d "@$second" +%Y%m%d%H%M%S).txt
  plant "$name" "$data/$name"
done

(cd "$work" && "$game" --headless --save-dir "$data" --script "$plays/campaign.play" >out.txt 2>&1) ||
  fail "the campaign failed: $(tail -5 "$work/out.txt")"
for victim in "$work"/elsewhere/*; do
  [ "$(cat "$victim")" = "the player's own $(basename "$victim")" ] || fail "the game wrote through the link to $victim"
done
for written in game.log GameSaveData.data; do
  [ -f "$data/$written" ] && [ ! -L "$data/$written" ] || fail "$written is not the game's own file"
done
find "$data" -maxdepth 1 -name 'RecordFile*.txt' -type f | grep -q . || fail "no command log was written"
grep -q "game.log was a link" "$data/game.log" || fail "the log does not say that a link stood in its place"
echo "every planted link was replaced or left, and no file it led to was written"
