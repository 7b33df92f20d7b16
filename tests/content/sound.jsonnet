// What the tests of sound, timelines and video listen to.
local sound = import 'lib/sound.libsonnet', t = import 'lib/timeline.libsonnet', video = import 'lib/video.libsonnet';

local hum(seconds, loop=false) =
  { seconds: seconds, loop: loop, peak: -12, layers: [{ hz: 200, attack: if loop then 0 else 0.02, release: self.attack }] };
// A pip on every whole second but the first, so that a recording tells where in the clip it is.
local pips = {
  seconds: 30,
  peak: -12,
  layers: [{ at: second, seconds: 0.05, hz: 1000, attack: 0.001, release: 0.01 } for second in std.range(1, 29)],
};
local line(voice) =
  sound.voice(sound.speech('Probe', 'en', 'The crate was signed for at the harbour this morning.', sound.voices[voice]));

[
  sound.bank('Probes', {
    ProbeBass: line('bass'),
    ProbeAlto: line('alto'),
    ProbeHiss: sound.effect({ seconds: 2, loop: true, rms: -26, layers: [{ noise: [100, 9000] }] }),
    ProbeHum: sound.voice(hum(2, loop=true)),
    ProbeShort: sound.ui(hum(0.5)) { limit: 2 },
    ProbeStep: sound.effect(hum(1)) { pace: 2 },
    ProbePips: sound.voice(pips),
    ProbeTune: sound.score(hum(2, loop=true)),
    ProbeStage: sound.ui([hum(0.5) { state: 'Calm' }, hum(1) { state: 'Tense' }]) { switch: 'Stage' },
  }, {
    Probe_Hold: [{ action: 'pause', bus: 'voice', global: true }],
    Probe_Release: [{ action: 'resume', bus: 'voice', global: true }],
    Probe_FadeOut: [{ action: 'stop', sound: 'ProbeHum', fade: 0.5 }],
    Probe_StopAll: [{ action: 'stop_all' }],
  }),
  { files: {
    'Resources/Probes/Hum.wav': hum(1),
    'Resources/Probes/Pips.playable':
      t.timeline([t.track('Voice', '/Speaker', [t.sound(1 + 30 * i, 30, 'Play_ProbePips') for i in std.range(0, 19)])]),
    'Resources/Probes/Hum.playable': t.timeline([
      t.track('Voice', '/Speaker', [t.sound(0, 10, 'Play_ProbeHum') { retrigger: true, ease_out: 2 }]),
    ]),
    'Resources/Probes/Show.playable': t.timeline([
      t.shown('Lamp', [[1, 2]]),
      t.track('Slide', 'Lamp', [
        t.keyframes(0, 1, { tracks: [{ field: 'position', keys: [{ time: i, value: [4 * i, 0, 0] } for i in [0, 1]] }] }),
        t.call(2.5, 'name', 'Called'),
        t.sample(2, 1, 'Probes/Hum'),
      ]),
    ]),
  } },
  video.film('video/probe.mp4', 'en', [video.card('Probe', seconds=2)]),
]
