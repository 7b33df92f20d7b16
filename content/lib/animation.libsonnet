// Keyframe clips and the components that play them. See docs/animation.md.
local key(entry) = { time: entry[0], value: entry[1], [if std.length(entry) > 2 then 'ease']: entry[2] };

{
  // `keys` is [[time, value, ease?], ...]; `path` is a child of the playing object, or '' for the object itself.
  track(path, field, keys):: { path: path, field: field, keys: std.map(key, keys) },
  // One element of a vector or colour.
  channel(path, field, index, keys):: $.track(path, field, keys) + { channel: index },
  alpha(path, keys):: $.channel(path, 'color', 3, keys),
  scale(path, keys):: $.track(path, 'scale', [[k[0], [k[1], k[1], k[1]]] + k[2:] for k in keys]),
  // Degrees in the plane of the picture.
  turn(path, keys):: $.track(path, 'rotation', [[k[0], [0, 0, k[1]]] + k[2:] for k in keys]),

  // `more` holds any of loop, seconds and calls: [{time, method, arg}].
  clip(name, tracks=[], more={}):: { name: name, tracks: tracks } + more,
  loop(name, tracks):: $.clip(name, tracks, { loop: true }),

  player(clips, more={}):: { type: 'ClipPlayer', clips: clips } + more,
  skeleton(clips, more={}):: { type: 'Skeleton', clips: clips, autoplay: true } + more,

  // A state is a clip, or else {clip, speed_parameter, root_velocity}. The first is where it starts.
  animator(states, transitions=[], more={}):: {
    type: 'Animator',
    states: [if 'clip' in state then state else { clip: state } for state in states],
    transitions: transitions,
  } + more,
  // From '' means from any state. `more` holds exit_time (normalized) and seconds (of cross-fade).
  transition(from, to, conditions=[], more={}):: { from: from, to: to, conditions: conditions } + more,
  is(parameter, on=true):: { parameter: parameter, value: if on then 1 else 0 },
  above(parameter, value):: { parameter: parameter, test: 'Greater', value: value },
  below(parameter, value):: { parameter: parameter, test: 'Less', value: value },
  trigger(parameter):: { parameter: parameter, test: 'Trigger' },

  // An animator whose root motion goes forward by `stride` units a second for each unit of the parameter.
  walker(parameter, stride=1, tracks=[]):: $.animator(
    [{ clip: $.loop('Walk', tracks), speed_parameter: parameter, root_velocity: [0, 0, stride] }],
    more={ apply_root_motion: true },
  ),

  // `keys` is [[time, value, in_slope?, out_slope?], ...].
  curve(keys):: {
    keys: [{ time: k[0], value: k[1] } + (if std.length(k) > 2 then { in_slope: k[2], out_slope: k[3] } else {}) for k in keys],
  },
}
