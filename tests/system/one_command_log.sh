#!/usr/bin/env bash
# Usage: one_command_log.sh GAME
# One command log spans the run: from the first scene, the harbour restarted, the printshop, and a level entered from
# the hub's desk all write their scene loads into the one file that the harbour's first start opened.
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
