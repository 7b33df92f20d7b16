// The room between the chapters. Its graph leads the visit: the eyes open, the pad lights the next chapter on the wall
// plan, the chapter's video plays on the screen while its scene loads behind, and the door then opens onto it. On the
// last visit nothing loads: the medicine, the ashtray or the door decides the ending.
// The room travels with the chapters' scenes, in the bundle that the start-up opens.
local levelScenes = 'StreamingAssets/AssetBundles/scenebundle';
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', g = import 'lib/graph.libsonnet',
      frontend = import 'lib/frontend.libsonnet', video = import 'lib/video.libsonnet', sound = import 'lib/sound.libsonnet';

local both(en, zh) = { en: en, zh: zh };
local room = '/TrialRoom', canvas = 'Canvas (1)/', screen = g.find(canvas + 'MovieImage');

// The plan lies in the room, left of the middle and narrow enough for a 4:3 screen; the screen's canvas keeps to the
// right half.
local planCentre = [-3.45, 0.6], planSize = [6.2, 6.2 * 520 / 740];
// The five recordings' places on the plan, in the plan picture's own pixels, with their chapters' name keys.
local places = [[213, 375, 'Level01Name'], [360, 340, 'Level02Name'], [90, 260, 'Level03Name'],
                [456, 218, 'Level04Name'], [632, 106, 'Level05Name']];
local spot(p) = [planCentre[0] + planSize[0] * (p[0] / 740 - 0.5), planCentre[1] + planSize[1] * (0.5 - p[1] / 520)];

local localized = ui.localized;

// A thing in the room that the graph makes clickable. It keeps its place (the room's keys look for it), but shows its
// face only while it can be clicked; the face takes the pointer, so hidden ones in the same place never catch it.
local clicker(name, type, key, x, primary=false) =
  s.object(name, [ui.at(x, 70, 300, 90, 'bottom'), { type: type },
                  { type: 'EventTrigger', enter: s.call('./Face/Hover', 'Image.enabled', true),
                    exit: s.call('./Face/Hover', 'Image.enabled', false) }],
           [s.object('Face', [ui.fill(), { type: 'Image', sprite: 'Pictures/UI/Panel', takes_hits: true,
                                           color: if primary then ui.colors.amber else ui.colors.raised }],
                     [ui.rim(if primary then ui.colors.clear else ui.colors.faint),
                      localized('Label', key, ui.fill([16, 4, 16, 4]), 28, 'Center',
                                if primary then ui.colors.amberText else ui.colors.text, primary),
                      s.object('Hover', [ui.fill(), { type: 'Image', sprite: 'Pictures/UI/Outline', takes_hits: false,
                                                      color: if primary then '#fff3e0' else ui.colors.amber,
                                                      enabled: false }])])]);
// Hidden objects cannot be found, so the graph keeps each face and hint from the start of the visit.
local faces = ['PadClicker', 'DrugClicker', 'AshtrayClicker', 'DoorClicker'];
local hints = ['Wake', 'Pad', 'Watch', 'Choose', 'Door'];
local face(name) = g.var('face' + name);
local offer(name, steps) = [
  g.show(face(name)),
  g.call(g.find(canvas + name), 'SetCanClick', [true, g.callback(steps)]),
];
local withdraw(names) = std.flattenArrays([
  [g.call(g.find(canvas + name), 'SetCanClick', [false, null]), g.hide(face(name))]
  for name in names
]);
local hint(name) = g.var('hint' + name);
local tell(name) = [g.hide(hint(h)) for h in hints if h != name] + [g.show(hint(name))];
local keep = [g.let('face' + f, g.find(canvas + f + '/Face')) for f in faces] +
             [g.let('hint' + h, g.find(canvas + 'Hints/' + h)) for h in hints] +
             [g.hide(face(f)) for f in faces] + tell('Wake') +
             [g.let('heard' + i, g.find(room + '/Wall/Heard' + i)) for i in std.range(0, 4)] +
             [g.hide(g.var('heard' + i)) for i in std.range(0, 4)];

// The room shows one film per chapter in each language. The screen lists the English films, one for each chapter's
// place; a Chinese visit gives it the Chinese ones before it prepares the chapter's film.
local chapterTitles = [[both('The harbour', '港口'), both('Chapter one', '第一章')],
                       [both('The printshop', '印刷坊'), both('Chapter two', '第二章')],
                       [both('The ferry', '渡轮'), both('Chapter three', '第三章')],
                       [both('The bakery', '面包房'), both('Chapter four', '第四章')]];
local filmLanguages = [['en', 'en'], ['zh', 'cn']];
local roomFilmName(i, suffix) = 'trial_room_0' + (i + 1) + '_' + suffix;
local roomFilms = [
  local t = chapterTitles[i];
  video.film('video/' + roomFilmName(i, l[1]) + '.mp4', l[0],
             [video.card(t[0], both('The next recording', '下一段录音'), t[1])], music=sound.music('calm', 4, i))
  for l in filmLanguages
  for i in std.range(0, 3)
];
local roomFilmList(suffix) = [roomFilmName(i, suffix) + '.webm' for i in std.range(0, 3)];
local filmLanguage = g.when(g.ne(g.node('GetCurrentLanguage'), 1),
                            g.set(screen, 'TrialRoomVideoComponent.LstLevelVideoName', roomFilmList('cn')));

local scenes = [[0, 'Level01Harbour'], [1, 'Level02Printshop'], [3, 'Level04Bakery'], [4, 'Level05Observatory'],
                [5, 'LevelEnding1']];
local choices = ['DrugClicker', 'AshtrayClicker', 'DoorClicker'];

local graph = g.graph({
  Start: keep + [
    g.node('StartShakingEyes', [room]),
    g.wait(1.2),
    g.node('StopShakingEyes', [room]),
    g.switch(g.node('GetLastLevelID'), [[c[0], g.let('scene', c[1])] for c in scenes] + [
      // The mainland edition plays the bakery in the third chapter's place.
      [2, g.when(g.node('IsMainLandVersion'), g.let('scene', 'Level04Bakery'), g.let('scene', 'Level03Ferry'))],
    ], g.let('scene', '')),
    // The places already heard are marked on the plan.
    [g.when(g.gt(g.node('GetLastLevelID'), i), g.show(g.var('heard' + i))) for i in std.range(0, 4)],
    g.when(g.eq(g.var('scene'), ''), g.send('LastVisit'), [
      filmLanguage,
      g.node('PrepareVideo', [screen, g.node('GetLastLevelID')]),
      tell('Pad'),
      offer('PadClicker', g.send('PadClicked')),
    ]),
  ],
  // The map lights only while the pad is still live, so the pad is withdrawn after it.
  PadClicked: [
    g.node('SetMapRotationAnim', [g.node('GetLastLevelID'), true]),
    withdraw(['PadClicker']),
    tell('Watch'),
    g.node('LoadSceneAsync', [room, g.var('scene'), null]),
    g.await(g.node('PlayVideo', [screen, g.resume])),
    g.node('MoveActress', [room, 'StepDirection_Front', 1]),
    g.wait(1),
    g.call(room, 'SetCuurentLoadSceneActivateion', [true]),
  ],
  // A verdict on the detective or the lodger lets the player choose how the story ends; any other only leaves.
  // The films before the credits and of the credits, which every way out of it leads to, are named in the player's
  // language first.
  LastVisit: [
    video.creditFilmsInLanguage,
    g.node('PrepareEndingLevelVideo'),
    g.when(g.any([g.node('IsEndingChooseDetective'), g.node('IsEndingChooseLodger')]), [
      tell('Choose'),
      offer('DrugClicker', [withdraw(choices), g.node('OnChooseDrug')]),
      offer('AshtrayClicker', [withdraw(choices), g.node('OnChooseAshtray')]),
    ], [
      tell('Door'),
      offer('DoorClicker', [withdraw(choices), g.node('OnChooseDoor')]),
    ]),
  ],
});

// The last piece is the plan itself; it comes first, so that the lit place is drawn over it.
local plan = [
  s.object('Piece5', [{ type: 'SpriteRenderer', sprite: 'Pictures/TrialRoom/Plan', size: planSize, color: '#ffffff' }],
           more={ position: planCentre + [0] }),
] + [
  s.object('Piece' + i, [{ type: 'SpriteRenderer', sprite: 'Pictures/TrialRoom/Marker', size: [0.62, 0.62],
                           color: ui.colors.amber }],
           more={ position: spot(places[i]) + [-0.1] })
  for i in std.range(0, 4)
] + [
  // A place already heard: a dot on it, which the graph keeps as the visit starts and shows for the places heard.
  s.object('Heard' + i, [{ type: 'SpriteRenderer', sprite: 'Pictures/UI/Dot', size: [0.24, 0.24], color: ui.colors.line }],
           more={ position: spot(places[i]) + [-0.08] })
  for i in std.range(0, 4)
];
// The places' names, written on the plan under each.
local labels = [
  s.object('Label' + i, [{ type: 'WorldText', text: '', size: 0.19, alignment: 'Center', color: ui.colors.line },
                         { type: 'LocalizationUIText', key: places[i][2], RegisteLocalizationMgr: true }],
           more={ position: [spot(places[i])[0], spot(places[i])[1] - 0.4, -0.05] })
  for i in std.range(0, 4)
];

roomFilms + [
  ui.pictures,
  {
    texts: {
      TrialRoom_Title: both('The trial room', '审听室'),
      TrialRoom_Caption: both('Saltmere, on the surveyor\'s plan. An amber ring marks the next recording; a white dot, each one heard.',
                              '墙上是测量员绘制的盐沼镇地图。琥珀色圆环标出下一段录音，白点标出已经听过的。'),
      TrialRoom_You: both('You', '你'),
      TrialRoom_Screen: both('The screen', '屏幕'),
      TrialRoom_Wake: both('You open your eyes…', '你睁开眼睛……'),
      TrialRoom_Pad: both('Press the pad to light the next recording on the plan. Its door opens after the film.',
                          '按下按钮，点亮地图上的下一段录音。放映结束后，门会打开。'),
      TrialRoom_Watch: both('The recording\'s place is lit. Watch the screen; the door opens onto it.',
                            '录音的地点已点亮。请看屏幕，门随后会打开。'),
      TrialRoom_Choose: both('You have named who keeps the lens. Take the medicine, or lift the ashtray.',
                             '你已说出镜片在谁手里。服下药，或者拿起烟灰缸。'),
      TrialRoom_Door: both('Every recording has been heard. The door is open.', '所有录音都已听完。门开着。'),
      TrialRoom_Pad_Button: both('Pad', '按钮'),
      TrialRoom_Door_Button: both('Door', '门'),
      TrialRoom_Medicine_Button: both('Medicine', '药瓶'),
      TrialRoom_Ashtray_Button: both('Ashtray', '烟灰缸'),
    },
  },
  s.bundledScene(levelScenes, 'TrialRoom', [
    // Ten units high at the wall, as an orthographic view of size 5 would be, but seen in perspective: on a 4:3 screen
    // the room's camera opens its view to 75 degrees, which keeps the plan inside the screen beside the film.
    s.object('Main Camera', [{ type: 'Camera', background: ui.colors.ground, orthographic: false, field_of_view: 53.130102 },
                             { type: 'AndroidContent' }],
             more={ tag: 'MainCamera', position: [0, 0, -10] }),
    ui.canvas('Canvas (1)', [
      localized('Title', 'TrialRoom_Title', ui.at(64, -40, 900, 60, 'top_left'), 44, bold=true),
      localized('Caption', 'TrialRoom_Caption', ui.at(64, -104, 1400, 40, 'top_left'), 24, color=ui.colors.dim),
    ] + [
      ui.panel('ScreenFrame', ui.at(440, 90, 800, 460), [
        localized('Label', 'TrialRoom_Screen', ui.at(0, 0, 600, 40), 26, 'Center', ui.colors.dim),
      ]),
      s.object('MovieImage', [ui.at(440, 90, 780, 439), { type: 'RawImage', color: '#ffffff00' },
                              { type: 'TrialRoomVideoComponent',
                                LstLevelVideoName: roomFilmList('en') }]),
      s.object('Hints', [ui.at(0, 200, 1500, 60, 'bottom')], [
        localized(h[0], h[1], ui.fill(), 28, 'Center', ui.colors.text)
        for h in [['Wake', 'TrialRoom_Wake'], ['Pad', 'TrialRoom_Pad'], ['Watch', 'TrialRoom_Watch'],
                  ['Choose', 'TrialRoom_Choose'], ['Door', 'TrialRoom_Door']]
      ]),
      clicker('PadClicker', 'PadUIController', 'TrialRoom_Pad_Button', 0, primary=true),
      clicker('DrugClicker', 'DrugUIController', 'TrialRoom_Medicine_Button', -200),
      clicker('AshtrayClicker', 'AshtrayUIController', 'TrialRoom_Ashtray_Button', 200),
      clicker('DoorClicker', 'RoomDoorUIController', 'TrialRoom_Door_Button', 0),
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
               s.object('Wall', [], plan + labels),
               // The listener, in the room's one warm colour.
               s.object('Actress', [{ type: 'SpriteRenderer', sprite: 'Pictures/UI/Dot', size: [0.5, 0.5], color: ui.colors.amber }],
                        [s.object('Name', [{ type: 'WorldText', text: '', size: 0.19, alignment: 'Center', color: ui.colors.line },
                                           { type: 'LocalizationUIText', key: 'TrialRoom_You', RegisteLocalizationMgr: true }],
                                  more={ position: [0, 0.42, -0.05] })],
                        more={ position: [3.9, -2.2, 0] }),
               s.object('Marks', [], [
                 s.object('Left', more={ position: [2.4, -2.2, 0] }), s.object('Back', more={ position: [3.9, -1.6, 0] }),
                 s.object('Right', more={ position: [5.4, -2.2, 0] }), s.object('Front', more={ position: [3.9, -2.9, 0] }),
               ]),
             ]),
  ]),
]
