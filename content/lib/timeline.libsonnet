// Timelines and their directors. See docs/sound.md.
{
  // The value of a '.playable' file. Without `seconds` it ends with its last clip.
  timeline(tracks, seconds=0):: { tracks: tracks, fixed_duration: seconds },

  // `target` is the bound object, as a path from the director's object.
  track(name, target, clips, type='Track'):: { type: type, name: name, target: target, clips: clips },
  group(name, tracks):: { type: 'GroupTrack', name: name, tracks: tracks },
  clip(type, start, duration, fields={}):: { type: type, start: start, duration: duration } + fields,

  // A track that keeps `target` active during each [from, to] and inactive in between.
  shown(target, spans)::
    $.track(target, target, [$.clip('Clip', span[0], span[1] - span[0]) for span in spans], 'ActivationTrack'),

  sound(start, duration, event):: $.clip('SoundClip', start, duration, { name: event, event: event }),
  sample(start, duration, asset):: $.clip('SampleClip', start, duration, { clip: asset }),
  // `animation` is a clip of lib/animation.libsonnet.
  keyframes(start, duration, animation):: $.clip('KeyframeClip', start, duration, { animation: animation }),
  call(start, method, arg=null):: $.clip('CallClip', start, 0.1, { method: method, arg: arg }),

  // The component. `wrap` is Hold, Loop or None.
  director(timeline, play=false, wrap='None')::
    { type: 'Director', timeline: timeline, play_on_enable: play, wrap_mode: wrap },
}
