// The scenes of the build list, in order: the first is the one the game starts with, and scenes that go on by build
// index find their place here.
['Entry', 'BeforeGameSetting', 'Level01Harbour', 'Level02Printshop', 'Level03Ferry', 'Level04Bakery', 'Level05Observatory'] +
['HubWalk', 'HubRoom', 'New_room'] +
(import 'side/build_order.libsonnet') +
['LevelEnding1', 'LevelEnding2', 'LevelEnding3']
