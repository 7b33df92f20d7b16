// Recipes for clips, and the sounds and banks made of them. See docs/content.md and docs/sound.md.
local hz(note) = 440 * std.pow(2, (note - 69) / 12);
local each(list, make) = std.makeArray(std.length(list), function(i) make(i, list[i]));

// The Chinese synthesiser is the slower talker.
local chinesePace = 1.12;

// Overtones, as [multiple of the pitch, strength].
local bell = [[1, 1], [2, 0.3], [3.01, 0.12], [4.2, 0.05]];
local felt = [[1, 1], [2, 0.35], [3, 0.1], [4, 0.04]];
local reed = [[1, 1], [1.004, 0.6], [2, 0.25], [3, 0.08]];

local thud(at, pitch, decay, gain=1) = { at: at, hz: pitch, to_hz: pitch * 0.6, decay: decay, gain: gain };
local tap(at, low, high, decay, gain=1) = { at: at, noise: [low, high], decay: decay, gain: gain };

local floors = {
  wood: { thud: 115, band: [200, 1700], decay: 0.022 },
  stone: { thud: 90, band: [500, 4200], decay: 0.014 },
  metal: { thud: 190, band: [700, 3200], decay: 0.04 },
  carpet: { thud: 80, band: [90, 600], decay: 0.03 },
};

local airs = {
  room: [{ noise: [40, 320] }, { noise: [300, 1800], gain: 0.12 }],
  hall: [{ noise: [30, 200], sway: [1, 0.25] }, { noise: [400, 1200], gain: 0.15, sway: [2, 0.4] }],
  water: [{ noise: [50, 450], sway: [2, 0.6] }, { noise: [600, 3200], gain: 0.3, sway: [3, 0.8] }],
  wind: [{ noise: [120, 500], sway: [1, 0.6] }, { noise: [600, 900], gain: 0.4, sway: [3, 0.7] }],
  engine: [{ hz: 55, partials: felt, sway: [32, 0.35] }, { noise: [50, 400], gain: 0.6, sway: [32, 0.3] }],
  machine: [{ hz: 100, partials: felt, gain: 0.5 }, { noise: [250, 1600], gain: 0.6, sway: [12, 0.8] }],
  fire: [{ noise: [40, 240], sway: [3, 0.3] }]
        + [tap((i * i * 0.377) % 8, 1200, 5000, 0.004, 0.6 + i % 3 * 0.4) for i in std.range(1, 24)],
  clock: [{ noise: [40, 300] }] + [tap(i + 0.5, 1500 - i % 2 * 400, 3000, 0.007, 4) for i in std.range(0, 7)],
};

// A chord a bar, as note numbers from the bass up.
local moods = {
  calm: [[48, 55, 64, 71], [45, 52, 60, 67], [41, 53, 60, 69], [43, 55, 62, 69]],
  curious: [[45, 52, 60, 71], [41, 53, 60, 64], [38, 53, 57, 64], [40, 52, 59, 68]],
  bright: [[50, 57, 66, 69], [43, 55, 62, 71], [47, 54, 62, 69], [45, 57, 64, 73]],
};

{
  // People who are easy to tell apart; vary one with +, as in `voices.alto + { pace: 1.1 }`. `en` and `zh` name the
  // synthesisers' voices; `pitch` and `pace` are factors, and a `size` above 1 gives a larger, darker throat.
  // The English voice 'rms' has a pitch of its own, which only `size` moves; `zh_pitch` is a further factor for Chinese.
  voices:: {
    alto: { en: 'slt', zh: 'f2', pitch: 1, pace: 1, size: 1 },
    soprano: { en: 'slt', zh: 'f4', pitch: 1.25, pace: 1.08, size: 0.91 },
    contralto: { en: 'slt', zh: 'f1', pitch: 0.84, pace: 0.92, size: 1.07 },
    child: { en: 'slt', zh: 'f3', pitch: 1.55, pace: 1.1, size: 0.82 },
    tenor: { en: 'awb', zh: 'm2', pitch: 1.05, pace: 1.02, size: 1, zh_pitch: 1.45 },
    youth: { en: 'awb', zh: 'm4', pitch: 1.35, pace: 1.12, size: 0.9, zh_pitch: 1.6 },
    elder: { en: 'awb', zh: 'm1', pitch: 0.78, pace: 0.88, size: 1.09, zh_pitch: 1.35 },
    baritone: { en: 'rms', zh: 'm3', pitch: 1, pace: 1.08, size: 1 },
    bass: { en: 'rms', zh: 'm7', pitch: 0.8, pace: 1, size: 1.17 },
    clerk: { en: 'kal16', zh: 'm6', pitch: 1.15, pace: 1.05, size: 0.97, zh_pitch: 1.1 },
  },

  // Clips.

  // A line in 'en' or 'zh'. content/recordings/<name>_<language>.wav takes its place when there is one.
  speech(name, language, text, voice):: {
    speech: text,
    language: language,
    recording: name + '_' + language,
    voice: voice[language],
    pitch: voice.pitch * (if language == 'zh' && 'zh_pitch' in voice then voice.zh_pitch else 1),
    pace: voice.pace * (if language == 'zh' then chinesePace else 1),
    size: voice.size,
  },

  // The measured length of a clip.
  seconds(clip)::
    if 'speech' in clip then
      std.native('speechSeconds')(clip.speech, clip.language, clip.recording, clip.voice, clip.pitch, clip.pace, clip.size)
    else clip.seconds,

  // A seamless room tone: room, hall, water, wind, engine, machine, fire or clock.
  tone(kind='room', seed=0):: { seconds: 8, loop: true, rms: -42, seed: seed, layers: airs[kind] },

  // One footfall on wood, stone, metal or carpet; each `seed` is a slightly different one.
  step(floor='wood', seed=0):: {
    local f = floors[floor],
    seconds: 0.3,
    peak: -18,
    seed: seed,
    layers: [
      thud(0, f.thud * (1 + seed % 4 * 0.04), 0.03),
      tap(0, f.band[0], f.band[1], f.decay, 0.7),
      tap(0.07 + seed % 3 * 0.008, f.band[0], f.band[1], f.decay, 0.3),
    ],
  },

  // A loop of four footfalls.
  walk(floor='wood', stride=0.52):: {
    seconds: 4 * stride,
    loop: true,
    peak: -18,
    layers: [layer { at+: i * stride + 0.02 } for i in [0, 1, 2, 3] for layer in $.step(floor, i).layers],
  },

  doorOpen:: { seconds: 0.9, peak: -14, layers: [
    tap(0, 1200, 4500, 0.008),
    tap(0.08, 700, 3000, 0.014, 0.8),
    thud(0.08, 170, 0.03, 0.5),
    { at: 0.16, seconds: 0.6, hz: 310, to_hz: 430, partials: felt, attack: 0.2, release: 0.3, gain: 0.1, sway: [26, 0.8] },
    { at: 0.12, seconds: 0.7, noise: [100, 600], attack: 0.3, release: 0.4, gain: 0.12 },
  ] },
  doorClose:: { seconds: 0.8, peak: -11, layers: [
    { seconds: 0.3, noise: [100, 600], attack: 0.24, release: 0.06, gain: 0.08 },
    thud(0.25, 95, 0.07),
    tap(0.25, 120, 900, 0.04, 0.6),
    tap(0.31, 1200, 4500, 0.008, 0.35),
  ] },
  knock:: { seconds: 0.75, peak: -11, layers: [
    layer
    for at in [0, 0.19, 0.38]
    for layer in [thud(at, 190, 0.03), tap(at, 300, 1800, 0.012, 0.6)]
  ] },

  click(pitch=1100):: { seconds: 0.1, peak: -18, layers: [thud(0, pitch, 0.012), tap(0, 1500, 5000, 0.003, 0.25)] },

  // Bells struck one after another; 60 is middle C.
  chime(notes=[72, 79], gap=0.11):: {
    seconds: std.length(notes) * gap + 1.6,
    peak: -14,
    reverb: 0.2,
    layers: each(notes, function(i, note) { at: i * gap, hz: hz(note), partials: bell, decay: 0.28 }),
  },

  // A gentle stereo loop of held chords under a slow figure. `mood` is calm, curious, bright or a list of chords.
  music(mood='calm', bar=4, transpose=0):: {
    local chords = if std.isString(mood) then moods[mood] else mood,
    local figures = [[[0, 1], [1, 2], [2, 3], [4, 2], [6, 3]], [[0, 3], [2, 2], [3, 1], [5, 2]]],
    local held(i, chord) = each(chord, function(k, note) {
      at: i * bar,
      seconds: bar * 1.35,
      hz: hz(note + transpose),
      partials: if k == 0 then felt else reed,
      attack: bar * 0.3,
      release: bar * 0.45,
      gain: if k == 0 then 0.3 else 0.12,
      pan: if k == 0 then 0 else k % 2 - 0.5,
    }),
    local plucked(i, chord) = [{
      at: (i + beat[0] / 8) * bar,
      hz: hz(chord[beat[1] % std.length(chord)] + 12 + transpose),
      partials: felt,
      attack: 0.008,
      decay: 0.6,
      gain: if beat[0] == 0 then 0.45 else 0.3,
      pan: (beat[1] - 2) * 0.35,
    } for beat in figures[i % 2]],
    seconds: std.length(chords) * bar,
    loop: true,
    stereo: true,
    rms: -26,
    reverb: 0.35,
    layers: std.flattenArrays(each(chords, function(i, chord) held(i, chord) + plucked(i, chord))),
  },

  // Held chords alone, once through and fading out: soft enough to lie under another piece of the same mood.
  pad(mood='calm', bar=4, transpose=0):: {
    local chords = if std.isString(mood) then moods[mood] else mood,
    seconds: (std.length(chords) + 1) * bar,
    stereo: true,
    rms: -32,
    reverb: 0.5,
    layers: std.flattenArrays(each(chords, function(i, chord) each(chord, function(k, note) {
      at: i * bar,
      seconds: bar * 1.5,
      hz: hz(note + 12 + transpose),
      partials: felt,
      attack: bar * 0.4,
      release: bar * 0.6,
      gain: 0.1,
      pan: k % 2 - 0.5,
    }))),
  },

  // Sounds: a clip, or a list of clips that take turns, with the way it is played. Add further fields with +.

  sound(clips, bus):: {
    clips: if std.isArray(clips) then clips else [clips],
    bus: bus,
    loop: 'loop' in self.clips[0] && self.clips[0].loop,
  },
  voice(clips):: $.sound(clips, 'voice'),
  effect(clips):: $.sound(clips, 'effects'),
  ambience(clips):: $.sound(clips, 'ambience'),
  ui(clips):: $.sound(clips, 'ui') { spatial: false },
  score(clips):: $.sound(clips, 'music') { spatial: false, limit: 1 },

  // A unit that adds sounds and events to a bank.
  bank(name, sounds, events={}):: { sounds+: { [name]+: { sounds+: sounds, events+: events } } },
}
