#!/usr/bin/env bash
# Usage: without_videos.sh GAME
# Plays whole campaigns and an ending from a copy of the content without a single film: every missing video counts as
# ended, so the trial room, the movie scene and the films before the credits still lead on.
set -euo pipefail
game=$(realpath "$1")
content=$(dirname "$game")/content
here=$(realpath "$(dirname "$0")/../playthroughs")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cp -r "$content" "$scratch/content"
rm -f "$scratch"/content/StreamingAssets/video/*
# Without films the film before the credits never plays, and a video asked for is never ready: the scripts' steps that
# say otherwise are left out.
cp -r "$here" "$scratch/playthroughs"
cd "$scratch"
for script in campaign_medicine.play campaign_door.play ending_ashtray.play; do
  sed -i '/_LogoVideoPlayAction\|unlogged "prepared fail"/d' "playthroughs/$script"
  rm -rf "$scratch/data"
  "$game" --headless --content "$scratch/content" --save-dir "$scratch/data" --script "playthroughs/$script"
done
