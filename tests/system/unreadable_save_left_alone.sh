#!/usr/bin/env bash
# A save kept on a drive that is not mounted: a link to a file that is not there. The start screen says that the save
# could not be read, the campaign's first chapter plays, and the link is left as it was, with nothing saved over it.
# Settings and a comment file that are FIFOs are passed over with a line in the log.
set -uo pipefail
game=$(realpath "$1")
plays=$(realpath "$(dirname "$0")/../playthroughs")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
fail() { echo "$*"; exit 1; }
mkdir -p "$data"
ln -s "$work/unmounted/GameSaveData.data" "$data/GameSaveData.data"

cat >"$work/start.play" <<'SCRIPT'
until scene BeforeGameSetting
until shown SaveBroken
expect field SaveBroken Text.text "The saved game could not be read. It is left as it is, and nothing is saved this time."
SCRIPT
(cd "$work" && "$game" --headless --save-dir "$data" --script "$work/start.play" >"$work/out" 2>&1) ||
  fail "the start screen did not say that the save could not be read: $(tail -5 "$work/out")"
(cd "$work" && "$game" --headless --save-dir "$data" --script "$plays/campaign.play" >"$work/out" 2>&1) ||
  fail "the campaign did not play: $(tail -5 "$work/out")"
[ -L "$data/GameSaveData.data" ] && [ "$(readlink "$data/GameSaveData.data")" = "$work/unmounted/GameSaveData.data" ] ||
  fail "the link was replaced"
[ ! -e "$work/unmounted" ] || fail "something was written where the link leads"
grep -q "GameSaveData.data is a link to a file that is not there" "$data/game.log" ||
  fail "the log does not say why the save was not read"
echo "the link to an absent save: said on the start screen, left as it was"

rm -rf "$data"
mkdir -p "$data"
mkfifo "$data/settings.json" "$data/BD_1_1.data"
cat >"$work/harbour.play" <<'SCRIPT'
options --scene Level01Harbour
until scene Level01Harbour
until shown PlayPanel/PlayBtn
SCRIPT
(cd "$work" && timeout 120 "$game" --headless --save-dir "$data" --script "$work/harbour.play" >"$work/out" 2>&1) ||
  fail "the harbour did not start: $(tail -5 "$work/out")"
for name in settings.json BD_1_1.data; do
  grep -q "Not read: $data/$name is no regular file" "$data/game.log" || fail "the log does not say that $name was not read"
  [ -p "$data/$name" ] || fail "$name was replaced"
done
echo "FIFOs at the settings and a comment file: said in the log, passed over"
