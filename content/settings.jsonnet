// The build list and the layers of the whole game. The first scene is the one the game starts with.
local s = import 'lib/scene.libsonnet';

s.file('settings.json', {
  scenes: ['Entry', 'BeforeGameSetting', 'Level01Harbour', 'Level02Printshop', 'Level03Ferry', 'Level04Bakery', 'Level05Observatory'],
  layers: ['Default', 'Ignore Raycast', 'UI', 'Floor', 'ClickableLayer', 'UnConnected', 'Actor', 'Effect', 'ClosedDoor', 'OpenedDoor'],
})
