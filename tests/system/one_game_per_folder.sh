#!/usr/bin/env bash
# Two copies of the game on one data folder. The second says in one line that the game is already running with that
# folder and ends with status 2 before it reads or writes anything there; the first plays on and its save stays whole.
# Once the first is gone, even killed, the folder serves the next start.
set -uo pipefail
game=$(realpath "$1")
plays=$(realpath "$(dirname "$0")/../playthroughs")
work=$(mktemp -d)
first=""
trap '[ -n "$first" ] && kill -9 "$first" 2>/dev/null; rm -rf "$work"' EXIT
data=$work/data
save=$data/GameSaveData.data
cd "$work"
fail() { echo "$*"; exit 1; }

# The campaign, then a long stay in the print shop once its saves are written, which a picture marks.
printf 'include %s\nwait 3\nscreenshot %s\nwait 100000\n' "$plays/campaign.play" "$work/settled.png" >stay.play
"$game" --headless --save-dir "$data" --script stay.play >first.out 2>&1 &
first=$!
for _ in $(seq 1 600); do
  [ -e settled.png ] && break
  kill -0 "$first" 2>/dev/null || fail "the first copy ended early: $(tail -5 first.out)"
  sleep 0.1
done
[ -e settled.png ] || fail "the first copy never settled in the print shop"
sum_before=$(md5sum <"$save")
log_before=$(stat -c %i "$data/game.log")

"$game" --headless --save-dir "$data" --script "$plays/campaign.play" >second.out 2>second.err
status=$?
[ "$status" -eq 2 ] || fail "the second copy ended with status $status, not 2"
[ "$(wc -l <second.err)" -eq 1 ] && grep -qx "quietorium: the game is already running with the data folder $data" second.err ||
  fail "the second copy said: $(cat second.err)"
[ ! -s second.out ] || fail "the second copy printed: $(cat second.out)"
[ "$(md5sum <"$save")" = "$sum_before" ] || fail "the save changed under the first copy"
[ "$(stat -c %i "$data/game.log")" = "$log_before" ] && [ "$(grep -c "Scene loaded: Entry" "$data/game.log")" -eq 1 ] ||
  fail "the second copy wrote the log"
kill -0 "$first" 2>/dev/null || fail "the first copy did not play on"

kill -9 "$first"
wait "$first" 2>/dev/null
first=""
python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); assert len(r["ArrayLevelSave"]) == 6' "$save" ||
  fail "the first copy's save is not whole"
printf 'until scene BeforeGameSetting\n' >look.play
"$game" --headless --save-dir "$data" --script look.play >third.out 2>&1 || fail "a start after the first had gone failed: $(tail -3 third.out)"
[ ! -e "$save.broken" ] || fail "the start after the first found a damaged save"
echo "the second copy was turned away, the first's save is whole"
