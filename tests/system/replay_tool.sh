#!/usr/bin/env bash
# Usage: replay_tool.sh GAME
# The replay tool's round trip: a recording is made and saved beside the data folder; the game never copies it into
# its content, so the test places the two files where the player reads them, in a copy of the content made of links,
# and plays the recording back.
set -euo pipefail
game=$(realpath "$1")
content=$(dirname "$game")/content
here=$(realpath "$(dirname "$0")/../playthroughs")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

cp -rs "$content" "$scratch/content"
# A content folder that an older build of the game wrote into may still hold a recording: this copy starts without.
rm -f "$scratch/content/StreamingAssets/Quietorium"{entityStateData.txt,replayProcess.json}
"$game" --headless --content "$scratch/content" --save-dir "$scratch/data/Quietorium" --script "$here/replay_tool.play"
# The tool writes its files beside the data folder, their names appended to its path.
for name in entityStateData.txt replayProcess.json; do
  if [ -e "$scratch/content/StreamingAssets/Quietorium$name" ]; then
    echo "the game wrote Quietorium$name into its content" >&2
    exit 1
  fi
  cp "$scratch/data/Quietorium$name" "$scratch/content/StreamingAssets/Quietorium$name"
done
"$game" --headless --content "$scratch/content" --save-dir "$scratch/data/Quietorium" --script "$here/replay/replay.play"
