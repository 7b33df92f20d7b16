#!/usr/bin/env bash
# Usage: install.sh GAME
# Installs the build that GAME belongs to into a scratch prefix, moves the prefix elsewhere, and plays a few frames of
# the installed game headless from a third folder that holds a broken content folder of its own: the game must find
# its content from where it lies, not from the working folder. Also checks the desktop entry and the icons.
set -euo pipefail
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
build=$(dirname "$(realpath "$1")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/first" >/dev/null
prefix=$scratch/moved/prefix
mkdir -p "$scratch/moved"
mv "$scratch/first" "$prefix"

entry=$prefix/share/applications/quietorium.desktop
[[ -f $entry ]] || fail "there is no desktop entry"
grep -qx "Exec=\"$scratch/first/bin/quietorium\"" "$entry" || fail "the entry does not run the installed game: $(grep Exec= "$entry")"
grep -qx "Icon=quietorium" "$entry" || fail "the entry names no icon"
[[ $(head -c 8 "$prefix/share/icons/hicolor/256x256/apps/quietorium.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
  fail "the 256x256 icon is no PNG"
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/quietorium.svg" || fail "the scalable icon is no SVG"

mkdir -p "$scratch/elsewhere/content"
echo "not content" >"$scratch/elsewhere/content/settings.json"
cat >"$scratch/few_frames.play" <<'PLAY'
until scene BeforeGameSetting
wait 0.5
PLAY
cd "$scratch/elsewhere"
"$prefix/bin/quietorium" --headless --save-dir "$scratch/data" --script "$scratch/few_frames.play" --stats \
  >"$scratch/stats.json" || fail "the installed game did not play"
grep -q '"frames"' "$scratch/stats.json" || fail "the installed game printed no figures"
grep -q "Scene loaded: BeforeGameSetting" "$scratch/data/game.log" || fail "the installed game loaded no scene"
