// A graph as content writes it, for the tests of graphs.
local g = import 'lib/graph.libsonnet';

{ files: { 'Resources/Graphs/Porch.template': {
  name: 'Porch',
  children: [{ name: 'Lamp', active: false, components: [{ type: 'Lamp' }] }],
  components: [g.graph({
    Start: [
      g.show('Lamp'),
      g.wait(0.5),
      g.during(1, g.set('Lamp', 'level', g.progress)),
      g.waitFor('Knock'),
      g.when(g.eq(g.var('knocks'), 1), g.call('Lamp', 'Dim', [0.5]), [g.call('Lamp', 'Dim', [0.1])]),
      g.hide('Lamp'),
    ],
    Knock: g.let('knocks', g.add(g.var('knocks'), 1)),
  }, variables={ knocks: 0 })],
} } }
