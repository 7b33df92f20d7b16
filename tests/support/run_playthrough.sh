#!/usr/bin/env bash
# Usage: run_playthrough.sh GAME SCRIPT [OPTION...]
# Plays NAME.play headless from an empty data folder, then NAME.2.relaunch, NAME.3.relaunch... on the same folder.
set -euo pipefail
game=$(realpath "$1") script=$(realpath "$2")
shift 2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

shopt -s nullglob
for part in "$script" "${script%.play}".*.relaunch; do
  "$game" --headless --save-dir "$scratch/data/Quietorium" --script "$part" "$@"
done
