#!/usr/bin/env bash
# Usage: one_command_log.sh GAME
# One command log spans the run: from the first scene, the harbour restarted, the printshop, and a level entered from
# the hub's desk all write their scene loads into the one file that the harbour's first start opened. A run started in
# the second of an earlier run's log takes a name of its own beside it.
set -euo pipefail
game=$(realpath "$1")
script=$(realpath "$(dirname "$0")/../playthroughs/chapters/command_log.play")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

"$game" --headless --save-dir "$scratch/data" --script "$script"
logs=("$scratch"/data/RecordFile*.txt)
if [ ${#logs[@]} -ne 1 ] || [ ! -f "${logs[0]}" ]; then
  echo "expected one command log, found: ${logs[*]}" >&2
  exit 1
fi
loads=$(sed -n 's/^Time:[0-9.]*,[-0-9.]*|Game:LoadScene,//p' "${logs[0]}" | tr '\n' ' ')
expected="Level01Harbour Level01Harbour Level02Printshop Level03Ferry "
if [ "$loads" != "$expected" ]; then
  echo "the command log's scene loads are \"$loads\", not \"$expected\"" >&2
  exit 1
fi
# The restarted harbour goes on writing the player's actions, not only its load.
if ! grep -q '|Move:' "${logs[0]}"; then
  echo "the command log has no move" >&2
  exit 1
fi

# A quick relaunch, twice, with the logs of earlier runs at the names of the next minute's seconds: each run takes a
# name of its own and every earlier log keeps its bytes.
data=$scratch/relaunched
mkdir -p "$data"
now=$(date +%s)
for second in $(seq "$now" $((now + 60))); do
  printf "an earlier run's log" >"$data/RecordFile$(date -d "@$second" +%Y%m%d%H%M%S).txt"
done
printf 'until scene Level01Harbour\n' >harbour.play
for _ in 1 2; do
  "$game" --headless --save-dir "$data" --scene Level01Harbour --script harbour.play >/dev/null
done
earlier=$(grep -lx "an earlier run's log" "$data"/RecordFile*.txt | wc -l)
new=$(grep -lx 'Time:[0-9.]*,[-0-9.]*|Game:LoadScene,Level01Harbour' "$data"/RecordFile*.txt | wc -l)
if [ "$earlier" -ne 61 ] || [ "$new" -ne 2 ]; then
  echo "of 61 earlier command logs $earlier are left, and two runs left $new of their own, not 2" >&2
  exit 1
fi
