#!/bin/bash
# Kills the game again and again while it rewrites its save, and demands a whole save after each kill.
set -u
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/content/Resources/Scenes"
echo '{"scenes": ["Rewrite"]}' > "$work/content/settings.json"
cat > "$work/content/Resources/Scenes/Rewrite.scene" <<'SCENE'
{"objects": [{"name": "Writer", "components": [{"type": "Graph", "variables": {}, "events": {"Start": [
  {"type": "WhileNode", "inputs": [true], "steps": [
    {"type": "MemberNode", "inputs": ["$GameSaveManager", 1], "name": "SelectLevel"},
    {"type": "MemberNode", "inputs": ["$GameSaveManager", "0123456789"], "name": "UpdateFreeDlcAnswer1"},
    {"type": "MemberNode", "inputs": ["$GameSaveManager", 2], "name": "SelectLevel"}]}]}}]}]}
SCENE

save="$work/data/GameSaveData.data"
log="$work/data/game.log"
for round in $(seq 1 25); do
  rm -f "$log"
  "$game" --headless --content "$work/content" --save-dir "$work/data" --scene Rewrite >/dev/null 2>&1 &
  pid=$!
  # The kill lands while the scene rewrites the save, however slow the machine: the game says that the scene is
  # loaded, the scene's loop writes the save once more, and then a random moment of its writing passes.
  until grep -qs "Scene loaded: Rewrite" "$log"; do
    kill -0 "$pid" 2>/dev/null || { echo "round $round: the game ended before its scene loaded"; cat "$log"; exit 1; }
    sleep 0.02
  done
  touch "$work/seen"
  until [ "$save" -nt "$work/seen" ]; do
    kill -0 "$pid" 2>/dev/null || { echo "round $round: the game ended before it wrote its save"; exit 1; }
    sleep 0.02
  done
  sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if ! python3 - "$save" <<'CHECK'
import json, sys
record = json.load(open(sys.argv[1], encoding="utf-8"))
assert record["CurrentLevelID"] in (0, 1, 2), record["CurrentLevelID"]
assert len(record["ArrayLevelSave"]) == 6
CHECK
  then
    echo "round $round: the save is torn"
    head -c 300 "$save"
    exit 1
  fi
done
grep -q '"FreeDlc_Answer1":"0123456789"' "$save" || { echo "the game never wrote its save"; exit 1; }
echo "every save was whole"
