// The build list and the layers of the whole game. The first scene is the one the game starts with.
local s = import 'lib/scene.libsonnet';
local screen = import 'lib/level_screen.libsonnet';

s.file('settings.json', {
  scenes: import 'scenes/build_order.libsonnet',
  layers: ['Default', 'Ignore Raycast', 'UI', 'Floor', 'ClickableLayer', 'UnConnected', 'Actor', 'Effect', 'ClosedDoor', 'OpenedDoor'],
  // Below the player's own: the keys and pad buttons of the level's actions.
  stored_settings: { Bindings: screen.bindings },
})
