// The build list and the layers of the whole game. The first scene is the one the game starts with.
local s = import 'lib/scene.libsonnet';

s.file('settings.json', {
  scenes: ['Entry', 'BeforeGameSetting', 'Level01Harbour', 'HubWalk', 'HubRoom', 'New_room'],
  layers: ['Default', 'Ignore Raycast', 'UI', 'Floor', 'ClickableLayer', 'UnConnected', 'Actor', 'Effect', 'ClosedDoor', 'OpenedDoor'],
})
