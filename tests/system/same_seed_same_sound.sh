#!/bin/bash
# Plays a small scene with voices, rooms, a doorway and a timeline twice with one seed, and demands the same recording,
# with sound in it.
set -eu
game="$1"
built="$(dirname "$game")/test-content"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/content/Resources/Scenes" "$work/content/StreamingAssets/Audio"
cp -r "$built/StreamingAssets/Audio/Banks" "$work/content/StreamingAssets/Audio/"
cp -r "$built/Resources/Probes" "$work/content/Resources/"
echo '{"scenes": ["Listening"]}' > "$work/content/settings.json"
cat > "$work/content/Resources/Scenes/Listening.scene" <<'SCENE'
{"objects": [
  {"name": "Banks", "components": [{"type": "BankLoader", "bank": "Probes"}]},
  {"name": "Hall", "components": [{"type": "SoundRoom"}]},
  {"name": "Study", "components": [{"type": "SoundRoom", "reverb_seconds": 1.5}]},
  {"name": "Door", "position": [2, 0, 1], "components": [{"type": "SoundPortal", "front_room": "/Study", "back_room": "/Hall"}]},
  {"name": "Ears", "components": [{"type": "SoundListener", "home_room": "/Hall"}]},
  {"name": "Speaker", "position": [-2, 0, 1], "components": [{"type": "SoundEmitter", "home_room": "/Hall"},
    {"type": "EventSound", "event": "Play_ProbeAlto", "begin_on": "Start"}]},
  {"name": "Neighbour", "position": [4, 0, 3], "components": [{"type": "SoundEmitter", "home_room": "/Study"},
    {"type": "AmbientSound", "event": "Play_ProbeHiss", "begin_on": "Start"}]},
  {"name": "Stage", "components": [{"type": "Director", "timeline": "Probes/Hum", "play_on_enable": true}]}]}
SCENE
echo 'wait 4' > "$work/listen.play"

for run in 1 2; do
  "$game" --headless --seed 7 --content "$work/content" --save-dir "$work/data$run" --scene Listening \
    --script "$work/listen.play" --record-audio "$work/run$run.wav" >/dev/null 2>&1 || { echo "run $run failed"; exit 1; }
done
cmp -s "$work/run1.wav" "$work/run2.wav" || { echo "the two recordings differ"; exit 1; }
python3 - "$work/run1.wav" <<'CHECK'
import math, struct, sys, wave
with wave.open(sys.argv[1]) as recording:
    assert recording.getframerate() == 48000 and recording.getnchannels() == 2, "not 48 kHz stereo"
    frames = recording.readframes(recording.getnframes())
samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
level = 10 * math.log10(sum(s * s for s in samples) / len(samples) / 32768 ** 2 + 1e-12)
assert len(samples) > 2 * 48000 * 3, "too short: %d samples" % len(samples)
assert level > -45, "too quiet: %.1f dBFS" % level
CHECK
