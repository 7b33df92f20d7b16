#!/usr/bin/env bash
# Usage: gallery.sh GAME [FOLDER]
# Plays the gallery script headless at three screen shapes in both languages, keeping the screenshots in FOLDER (by
# default a scratch folder that is removed).
set -euo pipefail
game=$(realpath "$1")
content=$(dirname "$game")/gallery-content
script=$(realpath "$(dirname "$0")/../gallery/gallery.play")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
shots=${2:-$scratch/shots}

for size in 1920x1080 1024x768 2340x1080; do
  for locale in en_US zh_CN; do
    folder="$shots/${size}_$locale"
    mkdir -p "$folder"
    (cd "$folder" && "$game" --headless --content "$content" --save-dir "$scratch/data" --size "$size" \
      --locale "$locale" --script "$script")
    for picture in gallery.png gallery_used.png gallery_monkey.png; do
      test -s "$folder/$picture" || { echo "no $picture at $size in $locale" >&2; exit 1; }
    done
  done
done
