#!/bin/bash
# Records the harbour twice with the door between the office and the store open and the listener in the office, where
# Odile's first line is heard through the doorway. One run plays on through the line; the other plays past it and
# seeks back into it. What is heard just after the seek must be what the first run heard at that moment of the story:
# both copies of a voice through a doorway, the clear and the muffled, start where the story is. The room tones are
# stopped, as they go by the clock and not by the story.
set -eu
game="$1"
content="$(dirname "$game")/content"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The line, and the chapter's length, from the built timeline.
read -r line_start line_seconds story_seconds < <(python3 - "$content/StreamingAssets/AssetBundles/timelinebundle" <<'FIND'
import json, sys, zipfile
timeline = json.loads(zipfile.ZipFile(sys.argv[1]).read("Level01Harbour_en.playable"))
def clips(tracks):
    for track in tracks:
        yield from clips(track.get("tracks", []))
        yield from track.get("clips", [])
line = next(clip for clip in clips(timeline["tracks"]) if clip.get("event") == "Play_Level01Harbour_Odile_1_1")
print(line["start"], line["duration"], timeline["fixed_duration"])
FIND
)
# Story seconds: the run plays to just past the line's end; the seek goes back to this far into the line.
read -r played target fraction < <(python3 -c "
start, seconds, total = $line_start, $line_seconds, $story_seconds
target = start + 0.5
print(start + seconds + 0.5, target, target / total)")

opening='options --scene Level01Harbour --set GlobalManager.InitLanguageType=1
until scene Level01Harbour
until shown text "Play"
click text "Play"
call Door_office_store EnableObstruction false
call /Rooms/Office/Tone End
call /Rooms/Store/Tone End
call /Rooms/Quay/Tone End'
printf '%s\nwait %s\nexpect field Avatar Player.CurrentRoomIndex 0\nwait 1.5\n' "$opening" "$played" >"$work/through.play"
printf '%s\nwait %s\nexpect field Avatar Player.CurrentRoomIndex 0\ncall Level SetTimelineProgress %s\nwait 1.5\n' \
  "$opening" "$played" "$fraction" >"$work/seek.play"

for run in through seek; do
  "$game" --headless --seed 7 --content "$content" --save-dir "$work/data-$run" --script "$work/$run.play" \
    --record-audio "$work/$run.wav" >"$work/$run.txt" 2>&1 || { echo "the run that ${run}s failed"; cat "$work/$run.txt"; exit 1; }
done

python3 - "$work/through.wav" "$work/seek.wav" "$played" "$target" <<'CHECK'
import math, struct, sys, wave
RATE = 48000
def mono(path):
    with wave.open(path) as recording:
        assert recording.getframerate() == RATE and recording.getnchannels() == 2, "not 48 kHz stereo"
        frames = recording.readframes(recording.getnframes())
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
    return [(samples[i] + samples[i + 1]) / 65536 for i in range(0, len(samples), 2)]
through, seek = mono(sys.argv[1]), mono(sys.argv[2])
played, target = float(sys.argv[3]), float(sys.argv[4])

# The runs are the same until the seek.
seek_at = next((i for i, (a, b) in enumerate(zip(through, seek)) if a != b), None)
assert seek_at is not None, "the seek changed nothing"
# A window from a little after the seek, once the old sound has faded out and the new one in.
first = seek_at + int(0.1 * RATE)
heard = seek[first:first + int(0.5 * RATE)]
# The same moment of the story in the run that played through: near where the seek took the story back to. The frame
# of the seek is known only to a game frame, so the best match is sought near it, first coarsely and then exactly.
expected = first - int((played - target) * RATE)
def energy(part):
    return sum(x * x for x in part)
def coarse(part, k=16):
    return [sum(part[i:i + k]) for i in range(0, len(part) - k + 1, k)]
heard_coarse = coarse(heard)
near = max(range(expected - RATE // 10, expected + RATE // 10, 16),
           key=lambda at: sum(x * y for x, y in zip(coarse(through[at:at + len(heard)]), heard_coarse)))
best = min(range(near - 32, near + 33),
           key=lambda at: energy([x - y for x, y in zip(through[at:at + len(heard)], heard)]))
reference = through[best:best + len(heard)]
level = 10 * math.log10(energy(reference) / len(reference) + 1e-12)
difference = 10 * math.log10(energy([x - y for x, y in zip(reference, heard)]) / energy(reference) + 1e-12)
print("through the doorway %.1f dBFS; after the seek it differs from the played-through run by %.1f dB" % (level, difference))
assert level > -50, "Odile is not heard through the doorway"
assert difference < -20, "what is heard after the seek is not what the story had at that moment"
CHECK
