#!/usr/bin/env bash
# Usage: without_timelines.sh GAME
# Content without the bundle of the chapters' story timelines is reported as the start bundles are: one line on
# standard error that names it, and the exit status 2, before the start-up screen could leave every chapter stuck. A
# start straight into a chapter checks the same.
set -euo pipefail
game=$(realpath "$1")
content=$(dirname "$game")/content
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

cp -rs "$content" "$scratch/content"
rm "$scratch/content/StreamingAssets/AssetBundles/timelinebundle"
for start in "" "--scene Level01Harbour"; do
  status=0
  # shellcheck disable=SC2086
  timeout 60 "$game" --headless --content "$scratch/content" --save-dir "$scratch/data" $start 2>"$scratch/stderr" ||
    status=$?
  if [ "$status" -ne 2 ]; then
    echo "${start:-the ordinary start}: the game ended with status $status, not 2" >&2
    exit 1
  fi
  if [ "$(wc -l <"$scratch/stderr")" -ne 1 ] || ! grep -q "timelinebundle" "$scratch/stderr"; then
    echo "${start:-the ordinary start}: standard error is not one line naming the timeline bundle:" >&2
    cat "$scratch/stderr" >&2
    exit 1
  fi
done
