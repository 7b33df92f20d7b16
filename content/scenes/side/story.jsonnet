// The story's small scenes: the recap, the text card, the title card, the prison corridor, the real world and its
// ending, the star fields and the falling house.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet',
      tl = import 'lib/timeline.libsonnet', g = import 'lib/graph.libsonnet', anim = import 'lib/animation.libsonnet';

local camera(more={}) = s.object('Main Camera', [{ type: 'Camera', background: '#0b1626', orthographic: true, orthographic_size: 5 }],
                                 more={ tag: 'MainCamera', position: [0, 0, -10] } + more);
local menu = s.object('Menu', [s.component('SideSceneMenu')]);
local big(name, text, y=0, size=48, alpha='ff') = ui.label(name, text, ui.at(0, y, 1600, 110), size, 'Center', '#e9eef3' + alpha);
local done = ui.button('BackBtn', 'Done', ui.at(80, 80, 260, 70, 'bottom_left'), s.call('/Menu', 'Open', 'SideScenes'));
local ozrinLine(language) =
  sound.speech('SideOzrin', language, { en: 'Ozrin, alone in the print shop.', zh: '奥兹林，独自在印刷坊。' }[language],
               sound.voices.bass);

// The card after the text card: the shade fades in and the line slides up, in the player's language, and is spoken
// from the press, which sounds like a small loudspeaker; then the press starts and quickens.
local ozrinCard = g.graph({
  Start: [
    g.node('SetText', ['/Canvas/Text', g.node('GetTextByTag', ['SideOzrin'])]),
    g.when(g.eq(g.node('GetCurrentLanguage'), 1), g.node('SetCharacterSpace', ['/Canvas/Text', 2])),
    g.node('FlowNodeFadeIn', ['/Canvas/Shade', 1]),
    g.during(1, [g.node('SetUIPosYByTime', ['/Canvas/Text', g.left, 1, -80, 0]),
                 g.node('SetUIPosXByTime', ['/Canvas/Rule', g.left, 1, -900, 0])]),
    g.node('SetSoundRTPC', ['Monitoring', '.', 100]),
    g.node('PlaySoundEvent', [g.node('GetCurrentSoundEventName', ['Ozrin']), '.']),
    g.wait(g.node('GetSoundEventDuration', [g.node('GetCurrentSoundEventName', ['Ozrin'])])),
    g.node('SendGraphEvent', ['.', 'Press']),
  ],
  Press: [
    g.node('SetSoundSwitch', ['PressPace', 'Slow', '.']),
    g.node('PlaySoundEvent', ['Play_Press', '.']),
    g.wait(1),
    g.node('SetSoundSwitch', ['PressPace', 'Fast', '.']),
    g.node('PlaySoundEvent', ['Play_Press', '.']),
    g.node('FlowNodeFadeOut', ['/Canvas/Shade', 1]),
    g.show('/Canvas/Pressed'),
  ],
});
// The falling house's keeper, a cut-out figure: it waves until the first wave is done, then bows while the caption
// shows in the player's language, turns its sign over and walks to the cliff's edge; the watcher blinks at the crash.
local figure = g.find('Keeper'), caption = g.find('Canvas/Caption'), lid = g.find('Canvas/Lid');
local keeper = g.graph({
  Start: [
    g.let('waved', g.callback([g.send('Waved')])),
    g.node('SetSkeletonGraphicAnim', [figure, 'Wave', true, g.var('waved')]),
  ],
  Waved: [
    g.node('RemoveCompleteCallBack', [figure, g.var('waved')]),
    g.node('SetSkeletonGraphicAnim', [figure, 'Bow', false, g.callback([])]),
    g.node('SubtitleAnimation', [caption, 'SubtitleAnimation']),
    g.node('SetImage', [g.find('Canvas/Sign'), 'Pictures/UI/Outline']),
    g.during(1, [g.node('UpdateActressPosition', [figure, g.left, 1, [-5, 0, 0], [-3.5, 0, 0]])]),
    g.wait(2),
    g.during(0.15, [g.node('SetEyeScaleY', [lid, g.left, 0.15, 0, 1])]),
    g.during(0.15, [g.node('SetEyeScaleY', [lid, g.left, 0.15, 1, 0])]),
    g.wait(1),
    g.node('StopAnimation', [caption]),
  ],
});
local captionLine(name, text) = ui.label(name, text, ui.at(0, 0, 1400, 70), 36, 'Center', '#e9eef300');
local world(name, text, position, more={}) =
  s.object(name, [{ type: 'WorldText', text: text, size: 0.45 }], more={ position: position } + more);

[
  ui.pictures,
  {
    texts: {
      SideRecap1: { en: 'Previously: a light burned in the harbour office all night.', zh: '前情：港务室的灯亮了一整夜。' },
      SideRecap2: { en: 'Three people heard the ferry horn. Only two said so.', zh: '三个人听到了渡轮的汽笛，只有两个承认。' },
      SideRecap3: { en: 'Tonight, the print shop.', zh: '今晚，印刷坊。' },
      SideOzrin: { en: 'Ozrin, alone in the print shop.', zh: '奥兹林，独自在印刷坊。' },
    },
  },
  sound.bank('SideStory', {
    RecapMusic: sound.score(sound.music('curious', 4)),
    // The card's line in each language, by the names that the line's node gives: CVO_ in Chinese, EVO_ in English.
    EVO_Ozrin: sound.voice(ozrinLine('en')),
    CVO_Ozrin: sound.voice(ozrinLine('zh')),
    // The press thumps slowly or quickly, as its switch says.
    Crash: sound.effect(sound.doorClose { peak: -6 }),
    Press: sound.effect([sound.knock { state: 'Slow' }, sound.click(700) { state: 'Fast' }]) { switch: 'PressPace' },
  }),

  // The recap is remembered: the picture is an old film, and it opens as the eyes do, a blink and a lifting lid.
  s.scene('Recap', [
    camera({ components+: [{ type: 'BlinkEffect' },
                           { type: 'OldMovieEffectController', oldFilmShader: 'Shaders/Effects/OldFilm', oldFilmEffectAmount: 0.7,
                             vignetteAmount: 0.6, sepiaColor: '#d9bf8c' }] }), menu,
    s.object('Bank', [s.component('SoundBankLoader', { Bank_Name_EN: 'SideStory', Bank_Name_CN: 'SideStory' })]),
    ui.canvas('Canvas', [
      s.object('Story', [ui.fill(), s.component('PreviouslyOnStoryController', {
        SubtitleList: ['SideRecap1', 'SideRecap2', 'SideRecap3'], FadeInTime: 1, FadeOutTime: 1,
        BGM: 'Play_RecapMusic', BGMStop: 'Stop_RecapMusic', SwitchGroupName: 'RecapPart',
        SwitchNameList: ['Start', 'Middle', 'End'],
      })], [
        big('Subtitle', '', 0, 44, '00'),
        ui.label('PushFlag', 'Press the pad button (A) to go on', ui.at(0, -300, 1200, 60), 26, 'Center', '#93a4b8'),
      ]),
      ui.image('Lid', ui.fill(), '#000000ff') + { components+: [{ type: 'EyesOpenController', fTotalTime: 1.2, fDestScaleY: 0 }] },
      s.object('Waking', [g.graph({
        Start: [g.node('OpenEyes', ['$BlinkEffect', g.callback([]), g.callback([])]), g.call('$EyesOpenController', 'OpenEyes')],
      })]),
    ], ground=true),
  ]),
  s.scene('Level03Prev', [
    camera(), menu,
    s.object('Card', [s.component('Level03Prev', { TextGo: '/Canvas/Text', TitleGo: '/Canvas/Title', WaitTime: 1, FadeOutTime: 1 })]),
    ui.canvas('Canvas', [big('Title', 'The ferry', 80, 72), big('Text', 'Click or press a key.', -60, 32)], ground=true),
  ]),
  s.scene('TextCard', [
    camera(), menu,
    s.object('Card', [s.component('TextCardStart', { TextList: ['/Canvas/L0', '/Canvas/L1', '/Canvas/L2'], NormalMap: '/Canvas/Map' })]),
    ui.canvas('Canvas', [
      ui.image('Map', ui.fill([200, 150, 200, 150]), '#17304d'),
      big('L0', 'The cabin hung over the cliff.', 160, 40, '00'),
      big('L1', 'The rope had been cut halfway.', 40, 40, '00'),
      big('L2', 'Then the wind came.', -80, 40, '00'),
      ui.button('Skip', 'Skip', ui.at(-80, 80, 220, 70, 'bottom_right'), s.call('/Card', 'OnSkip')),
    ], ground=true),
  ]),
  s.scene('Level2_Ozrin', [
    camera(), menu,
    s.object('Bank', [s.component('SoundBankLoader', { Bank_Name_EN: 'SideStory', Bank_Name_CN: 'SideStory' })]),
    ui.canvas('Canvas', [
      ui.image('Shade', ui.fill([200, 250, 200, 250]), '#17304d'),
      ui.line('Rule', ui.at(0, -70, 900, 3), '#e0a040'),
      big('Text', ''),
      big('Pressed', 'The press starts.', -160, 32) + { active: false },
      done,
      // Inside the canvas, whose objects the card's steps name.
      s.object('Press', [ozrinCard]),
    ], ground=true),
  ]),

  s.scene('Prison', [
    camera({ position: [0, 1, -8] }), menu,
    s.object('Opening', [s.component('Prison', { DrawingGo: '/Canvas/Drawing', SubtitleGo: '/Canvas/Subtitle', MaskGo: '/Canvas/Mask', FadeInTime: 1 })]),
    s.object('Follow', [s.component('PrisonCameraController', { PlayerGo: '/Player', MaskGo: '/Mask' })]),
    s.object('Mask', more={ position: [0, 0, -2] }),
    s.object('Player', [{ type: 'BoxCollider', size: [0.5, 1, 0.5] }, { type: 'Body', kinematic: true }, { type: 'WorldText', text: 'You', size: 0.4 }],
             more={ tag: 'Player', position: [0, 0, 0] }),
    world('Left', 'Warden', [-2, 0, 4], { children: [world('LeftChatBuble', '"Who told you?"', [0, 1, 0], { active: false })] }),
    world('Right', 'Prisoner', [2, 0, 4], { children: [world('RightChatBuble', '"The walls did."', [0, 1, 0], { active: false })] }),
  ] + [
    s.object('Trigger' + i, [{ type: 'BoxCollider', is_trigger: true, size: [6, 3, 1] },
                             s.component('PrisonTrigger', { actorLeft: '/Left', actorRight: '/Right', drawingGo: '/Canvas/Drawing',
                                                            SubtitleGo: '/Canvas/Subtitle', MaskGo: '/Canvas/Mask', FadeInTime: 1 })],
             more={ position: [0, 0, i * 2] })
    for i in [1, 2, 3, 4]
  ] + [
    ui.canvas('Canvas', [
      ui.image('Mask', ui.fill(), '#000000cc'),
      // Above the corridor, whose speech it would hide.
      ui.image('Drawing', ui.at(0, 230, 640, 320), '#c8d5e200'),
      big('Subtitle', 'The corridor is longer than it looks.', -250, 36),
    ]),
  ]),
  s.scene('RealWorld', [
    s.object('Main Camera', [{ type: 'Camera', background: '#0b1626' },
                             s.component('RealWorldCameraMove', { MoveDownTime: 1.5, ZoomInTime: 1.5, EndMoveDownPosition: [0, 1, 0],
                                                                  EndZoomInPosition: [0, 1, -4] })],
             more={ tag: 'MainCamera', position: [0, 6, -10] }),
    menu,
    s.object('Train', [s.component('RailwayAnimation', { speed: 2, moveTo: -6 }), { type: 'WorldText', text: '=== train ===', size: 0.5 }],
             more={ position: [6, 0, 0] }),
    s.object('Door', [{ type: 'BoxCollider', size: [1, 2, 0.2] }, { type: 'Body', kinematic: true }], more={ position: [-3, 0, 0] }),
    s.object('DoorTrigger', [{ type: 'BoxCollider', is_trigger: true, size: [1, 2, 1] }, s.component('RealWorldDoorTrigger', { lightBallGo: '/LightBall' })],
             more={ position: [-3, 0, 0] }),
    world('LightBall', 'o', [-3, 1.5, 0]),
    s.object('Switch', [s.component('RealWorldSwitch')]),
    // The first-play guide, which the camera's zoom asks for its first guide; it lasts beyond the scene.
    s.object('GuideManager', [{ type: 'GuideManager', GuideHideTime: 2 }]),
    ui.canvas('Canvas', [ui.button('Go', 'To the intro', ui.at(-80, 80, 300, 70, 'bottom_right'), s.call('/Main Camera', 'LoadIntroLevel')), done]),
  ]),
  s.scene('LevelIntro_En_Quenby', [
    camera(), menu,
    ui.canvas('Canvas', [big('Text', 'Quenby, on the night ferry.'), done], ground=true),
  ]),
  s.scene('RealWorldEnding', [
    camera(), menu,
    s.object('Ending', [s.component('RealWorldEnddingController', {
      TextList: ['/Canvas/T0', '/Canvas/T1'], FadeInTime: 1, ShowTime: 1, NestSeceneNameString: 'SideScenes',
      DrawingGo: '/Canvas/Drawing', SubtitleGo: '/Canvas/Subtitle', MaskGo: '/Canvas/Mask',
    })]),
    ui.canvas('Canvas', [
      ui.image('Drawing', ui.at(0, 0, 600, 300), '#17304d'), ui.image('Mask', ui.fill(), '#000000'), big('Subtitle', 'hidden', -300),
      big('T0', 'You took the early train home.', 80, 40, '00'), big('T1', 'Nobody asked where you had been.', -40, 40, '00'),
    ], ground=true),
  ]),

  s.scene('StarFields', [
    camera(), menu,
    s.object('Stars3D', [s.component('StarField', { drawTransform: '/Stars3D', dotWidth: 10 })]),
    s.object('Vane', [s.component('AlwaysRotation', { RotateDirection: [0, 0, 15] }), { type: 'WorldText', text: '>', size: 0.6 }],
             more={ position: [-4, -3, 0] }),
    s.object('Spark', [s.component('AutoDestroyLifeTime', { duration: 2 }), { type: 'WorldText', text: '*', size: 0.6 }],
             more={ position: [-4, 3, 0] }),
    ui.canvas('Canvas', [
      s.object('Stars', [ui.fill(), s.component('StarField2D', { canvas: '/Canvas/Stars', NumOfLinePoints: 40, dotWidth: 10 })]),
      s.object('Pad', [ui.at(-300, 0, 300, 200, 'right')]),
      ui.button('Link', 'Open the name pad', ui.at(80, -80, 360, 70, 'top_left'), s.call('/Canvas/Stars', 'CreateDynamicLines', '/Canvas/Pad')),
      ui.button('Unlink', 'Close it', ui.at(480, -80, 260, 70, 'top_left'), s.call('/Canvas/Stars', 'DestroyDynamicLines')),
      done,
    ]),
  ]),
  s.scene('FallingHouse', [
    camera(), menu,
    s.object('House', [s.component('FallHouseTrigger', { RootTf: '/House', ChairGo: '/House/Chair' }),
                       { type: 'BoxCollider2D', size: [8, 0.5] }], [
      s.object('Cabin', [{ type: 'SpriteRenderer', color: '#c8d5e2', size: [1.5, 1] }, { type: 'BoxCollider2D', size: [1.5, 1] },
                         { type: 'Body2D', kinematic: true }, { type: 'SoundEmitter' }],
               [s.object('Piece' + i, [{ type: 'SpriteRenderer', color: '#93a4b8', size: [1, 1], enabled: false }],
                         more={ position: [i * 0.4 - 0.4, 0, 0], scale: [0.3, 0.3, 1] }) for i in [0, 1, 2]],
               more={ position: [0, 3, 0] }),
      s.object('Chair', [{ type: 'SpriteRenderer', color: '#f2a950', size: [0.5, 0.5] }, { type: 'BoxCollider2D', size: [0.5, 0.5] }],
               [s.object('Leg', [{ type: 'SpriteRenderer', color: '#f2a950', size: [0.1, 0.3] }], more={ active: false })], more={ position: [2, -0.5, 0] }),
      s.object('Smoke', [{ type: 'ParticleEmitter' }], more={ position: [0, -0.5, 0] }),
      s.object('Pulley', [], [s.object('RopeBaseCollider'), s.object('RopeHandle')], more={ position: [0, 4, 0] }),
    ], more={ position: [0, -2, 0] }),
    s.object('Room', [{ type: 'SpriteRenderer', color: '#17304d', size: [1, 1] }], more={ position: [0, 0, 1], scale: [12, 8, 1] }),
    s.object('Bank', [s.component('SoundBankLoader', { Bank_Name_EN: 'SideStory', Bank_Name_CN: 'SideStory' })]),
    // The curtain's own timeline lowers it; the story plays that backwards, so the curtain rises as the scene opens.
    s.object('Curtain', [{ type: 'SpriteRenderer', color: '#0b1626', size: [1, 1] }, tl.director('Timelines/FallingHouseCurtain', wrap='Hold')],
             more={ position: [0, 0, -1], scale: [20, 10, 1] }),
    s.object('Keeper', [anim.skeleton([
      anim.clip('Wave', [anim.turn('Arm', [[0, 0], [0.3, 60], [0.6, 0]])]),
      anim.clip('Bow', [anim.turn('', [[0, 0], [0.4, -20], [0.8, 0]])]),
    ]), { type: 'SpriteRenderer', color: '#93a4b8', size: [1, 1] }], [
      s.object('Arm', [{ type: 'SpriteRenderer', color: '#c8d5e2', size: [1, 1] }], more={ position: [0.4, 0.3, 0], scale: [0.2, 0.6, 1] }),
    ], more={ position: [-5, 0, 0], scale: [0.5, 1, 1] }),
    s.object('Watcher', [keeper]),
    // Below the house, so that its crash comes from where the cabin lands.
    s.object('Story', [tl.director('Timelines/FallingHouse', play=true) + {
      references: { RootTf: '/House', RoomImageTf: '/Room', Curtain: '/Curtain' },
    }, { type: 'SoundEmitter' }], more={ position: [0, -2.5, 0] }),
    ui.canvas('Canvas', [
      ui.image('Sign', ui.at(-120, -60, 160, 60, 'top_right'), '#e0a040', 'Pictures/UI/Panel'),
      s.object('Caption', [ui.at(0, 260, 1400, 70), anim.player([
        anim.clip('SubtitleAnimation', [anim.alpha('Zh', [[0, 0], [0.5, 1]])]),
        anim.clip('SubtitleAnimationEN', [anim.alpha('En', [[0, 0], [0.5, 1]])]),
      ])], [
        captionLine('Zh', '守屋人挥手道别。'),
        captionLine('En', 'The keeper waves goodbye.'),
      ]),
      // The watcher's eyelid, shut for a blink at the crash.
      ui.image('Lid', ui.fill(), '#000000') + { scale: [1, 0, 1] },
      done,
    ]),
  ]),
  s.file('Resources/Timelines/FallingHouseCurtain.playable', tl.timeline([
    tl.track('Lower', '.', [tl.keyframes(0, 1, anim.clip('Lower', [anim.track('', 'position', [[0, [0, 12, -1]], [0.1, [0, 12, -1]], [1, [0, 0, -1]]])]))]),
  ], 1)),
  s.file('Resources/Timelines/FallingHouse.playable', tl.timeline([
    tl.track('Fall', '', [tl.clip('FallHouseBehaviour', 1, 3, { RootTf: 'RootTf', RoomImageTf: 'RoomImageTf' })]),
    // The cabin's crash as it lands, heard once.
    tl.track('Crash', '.', [tl.clip('SoundEventClip', 3.6, 1, { SoundEvent: 'Play_Crash' })], 'SoundEventTrack'),
    // The curtain rises: its lowering, played backwards.
    tl.track('Curtain', '', [tl.clip('ReverseTimelineAsset', 0, 1.5, { mReference: 'Curtain' })]),
    // The landing, told to the game; the first clip names no kind of event and so sends nothing.
    tl.track('Events', '', [
      tl.clip('KestrumEventPlayableBehaviour', 0.5, 0.5, { EventTypUsing: 'EventTyp_None', StringNameOfEvent: 'EVENT_ID_GAME_FALL' }),
      tl.clip('KestrumEventPlayableBehaviour', 3.6, 0.5, { EventTypUsing: 'EventTyp_GameEvent', StringNameOfEvent: 'EVENT_ID_GAME_FALL' }),
    ]),
  ], 5)),
]
