#!/usr/bin/env bash
# A start removes what a run cut short left half-written: the temporary files of the files that the game writes, in the
# folders where it writes them. The data folder can be any of the player's (`--save-dir`), full of files whose names
# look the same: every one of those is left as it is.
set -uo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
fail() { echo "$*"; exit 1; }

players=(holiday.photos.tmp GameSaveData.backup.tmp sub/report.2026q4.tmp sub/GameSaveData.data.Ab3xZ9.tmp
  recordings/notes.txt.a1b2c3.tmp recordings/old/take.wav.a1b2c3.tmp game.log.a1b2c3.tmp GameSaveData.data.tmp)
leftovers=(GameSaveData.data.Ab3xZ9.tmp settings.json.000000.tmp BD_1_1.data.q8W2e4.tmp playerInfo.data.ZZZZZZ.tmp
  HubTicket.png.a1b2c3.tmp recordings/20261229101500.wav.x9y8z7.tmp)
for name in "${players[@]}" "${leftovers[@]}"; do
  mkdir -p "$(dirname "$data/$name")"
  printf 'bytes of %s' "$name" >"$data/$name"
done

printf 'until scene BeforeGameSetting\n' >"$work/start.play"
(cd "$work" && "$game" --headless --save-dir "$data" --script "$work/start.play" >"$work/out" 2>&1) ||
  fail "the start failed: $(tail -5 "$work/out")"
for name in "${players[@]}"; do
  [ "$(cat "$data/$name" 2>/dev/null)" = "bytes of $name" ] || fail "the player's $name was removed or changed"
done
for name in "${leftovers[@]}"; do
  [ ! -e "$data/$name" ] || fail "the game's own leftover $name is still there"
  grep -q "Removed $name, left half-written" "$data/game.log" || fail "the log does not say that $name was removed"
done
echo "the game's ${#leftovers[@]} leftovers removed, the player's ${#players[@]} files of the same look kept"
