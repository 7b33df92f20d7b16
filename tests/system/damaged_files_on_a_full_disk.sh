#!/usr/bin/env bash
# Damaged files of the player's on a nearly full disk: room enough for the new file, none for a copy of the damaged
# one. The main save at the start, a comment file at the next comment, the hub save at a new visit: each damaged file
# is kept whole under a name of its own, and the new one is written beside it. A second damage of the save keeps the
# first one's copy too. The disk is a small file system of the test's own, which wants root and a mount namespace.
set -uo pipefail
game=$(realpath "$1")
plays=$(realpath "$(dirname "$0")/../playthroughs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

if [ "${IN_SMALL_DISK:-}" != 1 ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
    echo "skipped: a small file system of its own needs root and a mount namespace"
    exit 77
  fi
  mkdir "$work/disk"
  IN_SMALL_DISK=1 unshare -m bash -c 'mount -t tmpfs -o size=4m tmpfs "$2" && exec "$0" "$1" "$2"' \
    "$0" "$game" "$work/disk"
  exit
fi
disk=$2

# A damaged file of some hundred kilobytes, whose bytes are looked for afterwards anywhere on the disk.
damage() { # FILE FIRST-BYTES
  { printf '%s' "$2"; head -c 300000 /dev/zero | tr '\0' 'x'; } >"$1"
}
# Leaves about 120 kB free: room for a new save, a comment file or a hub save and the log, not for a copy.
fill_up() {
  rm -f "$disk/fill"
  local free
  free=$(df --output=avail -B1 "$disk" | tail -1)
  head -c $((free - 120 * 1024)) /dev/zero >"$disk/fill"
}
kept() { # SUM: whether a file of the disk holds those bytes
  find "$disk" -type f ! -name fill -print0 | xargs -0 md5sum | awk -v sum="$1" '$1 == sum { found = 1 } END { exit !found }' 
}
play() { # NAME SCRIPT
  printf '%s\n' "$2" >"$work/$1.play"
  (cd "$work" && "$game" --headless --save-dir "$data" --script "$work/$1.play" >"$work/$1.out" 2>&1) ||
    fail "$1: the script failed: $(tail -5 "$work/$1.out")"
}

# The main save at the start, damaged twice.
data=$disk/save
mkdir -p "$data"
for round in first second; do
  rm -f "$disk/fill"
  damage "$data/GameSaveData.data" "{\"$round\":"
  sum=$(md5sum <"$data/GameSaveData.data" | cut -d' ' -f1)
  sums+=("$sum")
  fill_up
  play "save-$round" 'until scene BeforeGameSetting
until shown SaveBroken'
  for earlier in "${sums[@]}"; do kept "$earlier" || fail "the save's $round damage lost a damaged save's bytes"; done
  python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$data/GameSaveData.data" ||
    fail "no new game was written after the $round damage"
done
ls "$data"/GameSaveData.data.broken* | wc -l | grep -qx 2 || fail "two damages did not leave two copies: $(ls "$data")"
echo "the main save: both damaged files kept, a new game written"
rm -rf "$data"

# A comment file with three good comments and a stray entry, then a comment of the player's.
data=$disk/comments
mkdir -p "$data"
{
  printf '{"2":[{"Index":0,"TimePos":2,"Content":"one","Row":1.0},{"Index":1,"TimePos":2,"Content":"two","Row":2.0},'
  printf '{"Index":2,"TimePos":2,"Content":"three","Row":3.0}],"stray":"'
  head -c 300000 /dev/zero | tr '\0' 'x'
  printf '"}'
} >"$data/BD_1_1.data"
sum=$(md5sum <"$data/BD_1_1.data" | cut -d' ' -f1)
fill_up
play comment "$(cat "$plays/chapters/harbour_comment.play")"
kept "$sum" || fail "the damaged comment file's bytes were lost"
python3 - "$data/BD_1_1.data" <<'CHECK' || fail "the comment file does not hold the three good comments and the new one"
import json, sys
texts = sorted(entry["Content"] for entries in json.load(open(sys.argv[1])).values() for entry in entries)
assert texts == ["four", "one", "three", "two"], texts
CHECK
echo "a comment file: the damaged file kept, its good comments and the new one written"
rm -rf "$data"

# The hub save at a new visit.
data=$disk/hub
mkdir -p "$data"
damage "$data/playerInfo.data" "hub"
sum=$(md5sum <"$data/playerInfo.data" | cut -d' ' -f1)
fill_up
play hub 'options --scene HubRoom
until scene HubRoom
wait 0.5
click NewBtn
until shown Room/Computer'
kept "$sum" || fail "the damaged hub save's bytes were lost"
[ -s "$data/playerInfo.data" ] && ! cmp -s "$data/playerInfo.data" "$data/playerInfo.data.broken" ||
  fail "the new visit wrote no hub save"
echo "the hub save: the damaged file kept, the new visit written"
