#!/bin/bash
# Plays tests/playthroughs/listen.play with --record-audio and measures what the listener heard: Odile's line in the
# closed store is not heard from the office, pause leaves only the room tone, and the same line is heard in the store
# after seeking back. The command log holds the walk from room to room and the story's transport.
set -eu
game="$1"
script="$(dirname "$0")/../playthroughs/listen.play"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$game" --headless --save-dir "$work/data" --script "$script" --record-audio "$work/heard.wav" >"$work/out.txt" 2>&1 ||
  { cat "$work/out.txt"; exit 1; }
python3 - "$work/heard.wav" <<'CHECK'
import math, struct, sys, wave
with wave.open(sys.argv[1]) as recording:
    rate = recording.getframerate()
    frames = recording.readframes(recording.getnframes())
samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
def level(start, end):
    part = samples[int(start * rate) * 2:int(end * rate) * 2]
    return 10 * math.log10(sum(s * s for s in part) / max(len(part), 1) / 32768 ** 2 + 1e-12)
apart, paused, beside = level(3.2, 6.2), level(13.0, 16.5), level(20.3, 21.9)
print("from the office %.1f dB, paused %.1f dB, beside Odile %.1f dB" % (apart, paused, beside))
assert apart < -35, "Odile is heard through the closed door"
assert -70 < paused < -35, "pause is not silent but for the room tone"
assert beside > -32 and beside > apart + 10, "Odile is not heard in her own room"
CHECK
log="$(ls "$work"/data/RecordFile*.txt)"
grep -q "|Move:-1,0" "$log" && grep -q "|Move:-1,2" "$log" && ! grep -q "|Move:2,0" "$log" || { echo "no walk from the office to the store"; cat "$log"; exit 1; }
for mode in Start Pause Resume; do
  grep -q "|TL:OperationMode_$mode," "$log" || { echo "no timeline $mode"; cat "$log"; exit 1; }
done
