// The 3D desk of the hub ("New_room"): a desk with a computer under a lamp. A click flies the camera to the
// computer, a second one zooms into it and opens the level choice by audio logs; the first level's opening log plays
// as its unlock narration, and Play fades into the level.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet';

local line(name, text) = sound.voice(sound.speech(name, 'en', text, sound.voices.alto)) { spatial: false };
local choose = '/DeskCanvas/LevelChoose';

local block(name, position, scale, colour) =
  s.object(name, [s.component('MeshRenderer', { shape: 'Cube', color: colour })], more={ position: position, scale: scale });

// An audio-log button carries its caption on its child 3.
local logButton(name, text, x, number) =
  ui.button(name, '', ui.at(x, 170, 300, 64, 'bottom'), s.call(choose, 'OnAudioButtonClick', number), size=24) +
  { children+: [ui.label('Caption', text, ui.fill([16, 4, 16, 4]), 24, 'Center')] } +
  { components+: [s.component('UILevelChooseAudioButton')] };

local levelChoose = ui.panel('LevelChoose', ui.at(0, 0, 1200, 700), [
  ui.title('ChooseTitle', 'Logs', ui.at(40, -30, 600, 60, 'top_left')),
  ui.button('Level0', 'The harbour', ui.at(-300, -140, 360, 80, 'top'), s.call(choose, 'LevelRoundBtnClick', 0)),
  ui.button('Lock0', 'Locked', ui.at(300, -140, 360, 80, 'top')) + { active: false },
  logButton('Log0', 'Before', -170, 0),
  logButton('Log1', 'After', 170, 1),
  ui.label('TimeNow', '00:00', ui.at(-200, 260, 200, 40, 'bottom'), align='Center', color=ui.colors.dim),
  ui.label('TimeAll', '00:00', ui.at(200, 260, 200, 40, 'bottom'), align='Center', color=ui.colors.dim),
  s.object('Tips', [ui.at(0, 60, 900, 60, 'bottom'), s.component('UILevelChooseLoadingComponent', {
    TextOfLoadingTips: './TipText', LstLevelTipsInfo: [{ LevelID: 0, LstOfLevelTag: ['HubDeskTip0', 'HubDeskTip1'] }],
  })], [ui.label('TipText', '', ui.fill(), align='Center', color=ui.colors.amber)]),
  ui.button('Play', 'Play the level', ui.at(0, 60, 360, 80, 'bottom'), s.call(choose, 'OnBtnPlayClick'), primary=true) + { active: false },
], raised=true) + { active: false, components+: [s.component('UI3DLevelChooseWaveVersion', {
  LstSceneMapper: [2], LstButtonLevel: ['./Level0'], LstButtonLock: ['./Lock0'], LstButtonText: ['./Level0/Label'],
  LstAudioButtons: ['./Log0', './Log1'], BtnPlayLevel: './Play', LoadingObject: './Tips', TextCurrentTime: './TimeNow',
  TextMaxTime: './TimeAll', BackGroundMusicFadeout: 0.5, CrBtnInteract: '#e9eef3', CrBtnUninteract: '#f2a950',
})] };

local canvas = ui.canvas('DeskCanvas', [
  ui.image('Fade', ui.fill(), color='#0b162600'),
  ui.panel('Background', ui.fill(), [
    ui.title('DeskTitle', 'The desk', ui.at(0, 120, 600, 60)),
    ui.button('BtnNew', 'Sit down', ui.at(0, -40, 360, 80), s.call('/DeskCanvas', 'Canvas3DSceneComponent.NewGame'), primary=true),
  ]),
  ui.button('BtnDiary', 'Diary', ui.at(-40, 40, 220, 70, 'bottom_right')) + { active: false },
  levelChoose,
]) + { components+: [s.component('Canvas3DSceneComponent', {
  BtnNew: './Background/BtnNew', BtnDiary: './BtnDiary', Background: './Background', Choose3dlevelWave: './LevelChoose',
  BackgroundImage: './Fade', LerpOfAlpha: 0.08,
})] };

[
  ui.pictures,
  sound.bank('DeskRoom_ENG', {
    DeskLog0a: line('DeskLog0a', 'Log one. The harbour office, before dawn. A crate is due from the night ferry.'),
    DeskLog0b: line('DeskLog0b', 'Log two. The crate never came, and the clerk signed for it anyway.'),
  }),
  { texts: {
    HubDeskTip0: { en: 'Listen for who is in the store.', zh: '听听仓库里有谁。' },
    HubDeskTip1: { en: 'The ledger remembers the time.', zh: '账簿记得时间。' },
  } },
  s.scene('New_room', [
    s.object('Banks', [s.component('BankLoader', { bank: 'DeskRoom_ENG' })]),
    s.object('Keeper', [s.component('GameSaveAndLoadComponent')]),
    s.object('Sun', [s.component('Light', { kind: 'Directional', intensity: 1.1 })], more={ rotation: [50, -20, 0] }),
    s.object('Fill', [s.component('Light', { kind: 'Ambient', intensity: 0.35 })]),
    block('Floor', [0, -0.5, 2], [10, 1, 10], '#2b3a4f'),
    block('Table', [0, 0.4, 5], [3, 0.8, 1.4], '#5a4a35'),
    s.object('Computer', [s.component('BoxCollider', { size: [1.2, 0.8, 0.2] }),
                          s.component('CameraTargetPos', { TargetPosition: './View', EventNext: s.call('/Desk', 'StartZoomIn') })],
             [block('Monitor', [0, 0, 0], [1.2, 0.8, 0.1], '#c9b99a'), s.object('View', more={ position: [0, 0, -1.4] })],
             more={ position: [0, 1.3, 5], layer: 'ClickableLayer' }),
    s.object('Desk', [s.component('MainScene3DComponent', { ComputerTarget: '/Computer', ZoomInTime: 1, TargetFOV: 40,
                                                                  LERP_VALUE: 0.08, FadeInTime: 0.3, DampValue: 2 })]),
    s.object('Logs', [s.component('Scene3DSoundComponent', {
      DelayPlaySound: 0.5,
      LstLevelAsideData: [{ LevelID: 0, Audio01: 'Play_DeskLog0a', Audio02: 'Play_DeskLog0b' }],
      LstLevelAsideDataCHN: [{ LevelID: 0, Audio01: 'Play_DeskLog0a', Audio02: 'Play_DeskLog0b' }],
    })]),
    s.object('Eye', [s.component('Camera', { background: '#0b1626' }),
                     s.component('MouseSelectZoomIn', { MainCameraAssigned: '.', LayerMaskForCasting: ['ClickableLayer'],
                                                        DistanceForCasting: 30, LerpForwardPos: 0.15, turnForwardSpeed: 0.15,
                                                        LerpBackPos: 0.15, turnBackSpeed: 0.15, PosDistanceLerp: 0.02 })],
             more={ tag: 'MainCamera', position: [0, 1.6, 0], rotation: [8, 0, 0] }),
    canvas,
  ]),
]
