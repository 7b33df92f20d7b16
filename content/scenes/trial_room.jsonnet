// The room between the chapters. Its graph leads the visit: the eyes open, the pad lights the next chapter on the wall
// map, the chapter's video plays on the screen while its scene loads behind, and the door then opens onto it. On the
// last visit nothing loads: the medicine, the ashtray or the door decides the ending.
// The room travels with the chapters' scenes, in the bundle that the start-up opens.
local levelScenes = 'StreamingAssets/AssetBundles/scenebundle';
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', g = import 'lib/graph.libsonnet',
      frontend = import 'lib/frontend.libsonnet';

local room = '/TrialRoom', screen = g.find('Canvas (1)/MovieImage');
local clicker(name, type, text, x) =
  ui.button(name, text, ui.at(x, 70, 260, 90, 'bottom')) + { components+: [{ type: type }] };
local clickable(name, steps) = g.call(g.find('Canvas (1)/' + name), 'SetCanClick', [true, g.callback(steps)]);
local scenes = [[0, 'Level01Harbour'], [1, 'Level02Printshop'], [3, 'Level04Bakery'], [4, 'Level05Observatory'],
                [5, 'LevelEnding1']];

local graph = g.graph({
  Start: [
    g.node('StartShakingEyes', [room]),
    g.wait(1.2),
    g.node('StopShakingEyes', [room]),
    g.switch(g.node('GetLastLevelID'), [[c[0], g.let('scene', c[1])] for c in scenes] + [
      // The mainland edition plays the bakery in the third chapter's place.
      [2, g.when(g.node('IsMainLandVersion'), g.let('scene', 'Level04Bakery'), g.let('scene', 'Level03Ferry'))],
    ], g.let('scene', '')),
    g.when(g.eq(g.var('scene'), ''), g.send('LastVisit'), [
      g.node('PrepareVideo', [screen, g.node('GetLastLevelID')]),
      clickable('PadClicker', g.send('PadClicked')),
    ]),
  ],
  PadClicked: [
    g.node('SetMapRotationAnim', [g.node('GetLastLevelID'), true]),
    g.call(g.find('Canvas (1)/PadClicker'), 'SetCanClick', [false, null]),
    g.node('LoadSceneAsync', [room, g.var('scene'), null]),
    g.await(g.node('PlayVideo', [screen, g.resume])),
    g.node('MoveActress', [room, 'StepDirection_Front', 1]),
    g.wait(1),
    g.call(room, 'SetCuurentLoadSceneActivateion', [true]),
  ],
  LastVisit: [
    g.node('PrepareEndingLevelVideo'),
    g.when(g.any([g.node('IsEndingChooseDetective'), g.node('IsEndingChooseLodger')]), [
      clickable('DrugClicker', g.node('OnChooseDrug')),
      clickable('AshtrayClicker', g.node('OnChooseAshtray')),
    ], clickable('DoorClicker', g.node('OnChooseDoor'))),
  ],
});

[
  ui.pictures,
  s.bundledScene(levelScenes, 'TrialRoom', [
    s.object('Main Camera', [{ type: 'Camera', background: '#0b1626', orthographic: true, orthographic_size: 5 }],
             more={ tag: 'MainCamera', position: [0, 0, -10] }),
    ui.canvas('Canvas (1)', [
      s.object('MovieImage', [ui.at(420, 120, 880, 495), { type: 'RawImage', color: '#ffffff00' },
                              { type: 'TrialRoomVideoComponent',
                                LstLevelVideoName: ['level01_cn.webm', 'level02_cn.webm', 'level03_cn.webm', 'level04_cn.webm'] }]),
      clicker('PadClicker', 'PadUIController', 'Pad', -450),
      clicker('DoorClicker', 'RoomDoorUIController', 'Door', -150),
      clicker('DrugClicker', 'DrugUIController', 'Medicine', 150),
      clicker('AshtrayClicker', 'AshtrayUIController', 'Ashtray', 450),
      ui.image('EyeMask', ui.at(0, 0, 1920, 1080), '#00000000'),
      frontend.pauseMenu('/Canvas (1)/Mainmenu'),
    ]),
    s.object('TrialRoom', [s.component('TrialRoomController', {
                             Map: ['Wall/Piece' + i for i in std.range(0, 5)],
                             ActressTF: 'Actress',
                             ActressWayPointList: ['Marks/Left', 'Marks/Back', 'Marks/Right', 'Marks/Front'],
                             EyeMaskRtf: '/Canvas (1)/EyeMask',
                             TxtTrialRoomSceneName: 'TrialRoom',
                           }), graph],
             [
               s.object('Wall', [], [
                 s.object('Piece' + i, [{ type: 'SpriteRenderer', sprite: 'Pictures/TrialRoom/MapPiece',
                                          size: [1.2, 1.2], color: if i == 5 then '#c8d5e2' else '#f2a950' }],
                          more={ position: [-4 + (i % 3) * 1.4, 2.6 - std.floor(i / 3) * 1.4, 0] })
                 for i in std.range(0, 5)
               ]),
               s.object('Actress', [{ type: 'SpriteRenderer', sprite: 'Pictures/UI/Dot', size: [0.6, 0.6], color: '#93a4b8' }],
                        more={ position: [2, -1, 0] }),
               s.object('Marks', [], [
                 s.object('Left', more={ position: [0.5, -1, 0] }), s.object('Back', more={ position: [2, 0.5, 0] }),
                 s.object('Right', more={ position: [3.5, -1, 0] }), s.object('Front', more={ position: [2, -2.5, 0] }),
               ]),
             ]),
  ]),
]
