#!/usr/bin/env bash
# The hub's walk reads the hub save, the listening record and the ticket's picture at its start. In their place: FIFOs,
# which once held the start up for ever; then links to /dev/zero, which were read until the memory ran out, beside a
# main save of 100 MB. Each time the game says in its log what it did not read and plays the walk to its end.
set -uo pipefail
game=$(realpath "$1")
script=$(realpath "$(dirname "$0")/../playthroughs/hub_first_person.play")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
names=(playerInfo.data VoiceCollectData.data HubTicket.png)

play() {
  local what=$1 data=$work/$1
  shift
  # Only a game that waits for ever meets the time limit.
  (cd "$work" && timeout 120 "$game" --headless --save-dir "$data" --script "$script" >"$work/$what.out" 2>&1) ||
    fail "$what: the walk did not play to its end: $(tail -3 "$work/$what.out")"
  for name in "${names[@]}" "$@"; do
    grep -q "Not read: $data/$name is" "$data/game.log" || fail "$what: the log does not say that $name was not read"
  done
  echo "$what: not read, and the walk played on"
}

mkdir -p "$work/fifos" "$work/devices"
for name in "${names[@]}"; do
  mkfifo "$work/fifos/$name"
  ln -s /dev/zero "$work/devices/$name"
done
truncate -s 100M "$work/devices/GameSaveData.data"
play fifos
play devices GameSaveData.data
