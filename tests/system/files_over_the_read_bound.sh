#!/usr/bin/env bash
# Files one byte larger than the game reads (16 MiB) are damaged files: each is kept whole under a name of its own,
# and the run's progress is written in its place. The main save, through the campaign's first chapter; a comment
# file, through a comment; the hub save, through a new visit.
set -uo pipefail
game=$(realpath "$1")
plays=$(realpath "$(dirname "$0")/../playthroughs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
oversize() { # FILE
  mkdir -p "$(dirname "$1")"
  { printf '{"CurrentLevelID":3,'; head -c $((16 * 1024 * 1024 - 20)) /dev/zero | tr '\0' ' '; printf '}'; } >"$1"
  [ "$(stat -c %s "$1")" -eq $((16 * 1024 * 1024 + 1)) ] || fail "the oversized file is not one byte over"
  md5sum <"$1" | cut -d' ' -f1
}
play() { # DATA SCRIPT
  (cd "$work" && "$game" --headless --save-dir "$1" --script "$2" >"$work/out" 2>&1) ||
    fail "$(basename "$2") failed: $(tail -5 "$work/out")"
}
whole() { # COPY SUM
  [ -f "$1" ] && [ "$(md5sum <"$1" | cut -d' ' -f1)" = "$2" ] || fail "$(basename "$1") does not hold the oversized file"
}

data=$work/save
sum=$(oversize "$data/GameSaveData.data")
play "$data" "$plays/campaign.play"
whole "$data/GameSaveData.data.broken" "$sum"
python3 - "$data/GameSaveData.data" <<'CHECK' || fail "the campaign's progress was not saved"
import json, sys
record = json.load(open(sys.argv[1]))
assert record["ArrayLevelSave"][0]["IsLevelFinished"], record["ArrayLevelSave"][0]
CHECK
echo "the main save: kept whole, the campaign's first chapter saved"

data=$work/comments
sum=$(oversize "$data/BD_1_1.data")
play "$data" "$plays/chapters/harbour_comment.play"
whole "$data/BD_1_1.data.broken" "$sum"
grep -q '"Content":"four"' "$data/BD_1_1.data" || fail "the new comment was not written"
echo "a comment file: kept whole, the new comment written"

data=$work/hub
sum=$(oversize "$data/playerInfo.data")
printf 'options --scene HubRoom\nuntil scene HubRoom\nwait 0.5\nclick NewBtn\nuntil shown Room/Computer\n' >"$work/hub.play"
play "$data" "$work/hub.play"
whole "$data/playerInfo.data.broken" "$sum"
[ "$(stat -c %s "$data/playerInfo.data")" -lt 100000 ] || fail "the new visit wrote no hub save"
echo "the hub save: kept whole, the new visit written"
