// Objects, components and the files that hold them. See docs/content.md.
{
  // `more` holds any of active, tag, layer, position, rotation and scale.
  object(name, components=[], children=[], more={}):: { name: name, components: components, children: children } + more,
  component(type, fields={}):: { type: type } + fields,

  // A bound event of one call; join several with +.
  call(target, method, arg=null):: [{ target: target, method: method, [if arg != null then 'arg']: arg }],

  // Raw little-endian bytes, as the value of a file: bytes([{ int32: [2] }, { float32: [0.5, 1] }]).
  bytes(runs):: { '$bytes': runs },

  // Each of the following is a whole unit; list several, or join them with +.
  file(path, value):: { files+: { [path]: value } },
  scene(name, objects):: $.file('Resources/Scenes/' + name + '.scene', { objects: objects }),
  template(name, object):: $.file('Resources/' + name + '.template', object),
  asset(name, value):: $.file('Resources/' + name + '.asset', value),
  bundled(bundle, entry, value):: { bundles+: { [bundle]+: { [entry]: value } } },
  bundledScene(bundle, name, objects):: $.bundled(bundle, name + '.scene', { objects: objects }),
}
