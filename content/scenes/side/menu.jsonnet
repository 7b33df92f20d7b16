// The developer's index of the side scenes: one button for each.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet';

local scenes = [
  'AntiEnthrallment', 'Title', 'TitleIntro', 'TitleIntroTimed', 'TransitionTitle',
  'Recap', 'TextCard', 'Level03Prev', 'Prison', 'RealWorld', 'RealWorldEnding',
  'StarFields', 'FallingHouse', 'KitPlayground', 'WalkerPlayground',
  'ReplayTool', 'Test', 'DevOverlays', 'SaveProcessTest', 'DesktopBackdrop', 'ProtoStart',
];

[
  ui.pictures,
  s.scene('SideScenes', [
    s.object('Main Camera', [{ type: 'Camera', background: '#0b1626', orthographic: true }], more={ tag: 'MainCamera', position: [0, 0, -10] }),
    s.object('Menu', [s.component('SideSceneMenu')]),
    ui.canvas('Canvas', [
      ui.title('Heading', 'Side scenes', ui.at(80, -60, 1200, 70, 'top_left')),
    ] + [
      ui.button('Open' + scenes[i], scenes[i], ui.at(80 + (i % 4) * 440, -170 - std.floor(i / 4) * 110, 400, 80, 'top_left'),
                s.call('/Menu', 'Open', scenes[i]))
      for i in std.range(0, std.length(scenes) - 1)
    ], ground=true),
  ]),
]
