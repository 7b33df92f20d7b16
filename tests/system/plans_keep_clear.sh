#!/usr/bin/env bash
# Usage: plans_keep_clear.sh GAME
# On every level's plan, in English and in Chinese, with everyone named and at many moments of the story: no room's
# name touches a door's leaves or anyone's sound ring, and no one's name tag touches another person's ring or tag, a
# room's name or the listener. The story stands paused at each moment, so that the rings are at rest.
set -euo pipefail
game=$(realpath "$1")
content="$(dirname "$game")/content"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

for scene in Level01Harbour Level02Printshop Level03Ferry Level04Bakery Level05Observatory \
             LevelEnding1 LevelEnding2 LevelEnding3 RegattaLevel01 RegattaLevel02 SecondDLCLevel1; do
  for locale in en_US zh_CN; do
    python3 - "$content" "$scene" "$locale" >"$scratch/plan.play" <<'PLAY'
import glob, json, os, sys, zipfile
content, scene, locale = sys.argv[1:]
path = f"{content}/Resources/Scenes/{scene}.scene"
if os.path.exists(path):
    objects = json.load(open(path))["objects"]
else:
    for bundle in glob.glob(f"{content}/StreamingAssets/AssetBundles/*/scenes"):
        names = zipfile.ZipFile(bundle).namelist()
        if f"{scene}.scene" in names:
            objects = json.loads(zipfile.ZipFile(bundle).read(f"{scene}.scene"))["objects"]
children = lambda name: next(o for o in objects if o["name"] == name).get("children", [])
cast = [o["name"] for o in children("Cast")]
labels = [f"Rooms/{o['name']}/Label" for o in children("Rooms")]
doors = [f"Doors/{o['name']}" for o in children("Doors")]
# The endings have no transport and give no names but the first one's, which takes back those given before it: their
# plans are looked at as they open.
transport = not scene.startswith("LevelEnding")
lines = [f"options --scene {scene} --locale {locale}", f"until scene {scene}", "until shown UIRoot/MainMenu/MenuButton"]
if transport:
    lines += [f"call Cast/{who} SetFlag true {i}" for i, who in enumerate(cast)]
    lines += ["until shown PlayPanel/PlayBtn", "click PlayPanel/PlayBtn", "until shown PlayPanel/PauseBtn",
              "click PlayPanel/PauseBtn", "until shown PlayPanel/ResumeBtn"]
lines += [f"expect apart {label} {door}" for label in labels for door in doors]
for moment in range(24 if transport else 1):
    if transport:
        lines.append(f"drag PlayPanel/TimeProgress {(moment + 0.5) / 24:.3f}")
    lines += [f"expect apart {label} Cast/{who}/Ring" for label in labels for who in cast]
    for who in cast if transport else []:
        tag = f"Cast/{who}/NameFlag"
        lines += [f"expect apart {tag} Cast/{other}/{part}" for other in cast if other != who for part in ("Ring", "NameFlag")]
        lines += [f"expect apart {tag} {label}" for label in labels] + [f"expect apart {tag} Avatar/TamloBody"]
print("\n".join(lines))
PLAY
    rm -rf "$scratch/data"
    "$game" --headless --save-dir "$scratch/data" --script "$scratch/plan.play" || { echo "in $scene, $locale" >&2; exit 1; }
  done
done
