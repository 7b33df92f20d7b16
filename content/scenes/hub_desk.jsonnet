// The 3D desk of the hub ("New_room"): a desk with a computer, a diary book and a board of evidence. A headphone
// notice and a language choice come first. A click flies the camera to what it hits: a second click on the computer
// zooms into it and opens the level choice by audio logs (the first level's opening log plays as its unlock
// narration, and Play fades into the level); a second click on a piece of the board shows its picture, and right
// clicks step back; a second click on the book opens the diary. Back from a level, the diary's page of that level
// opens by itself; closing it pins the level's part on the board.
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
  ui.button('CloseChoose', 'Back to the desk', ui.at(-40, 60, 300, 70, 'bottom_right'), s.call(choose, 'OnCloseButtonClick')),
], raised=true) + { active: false, components+: [s.component('UI3DLevelChooseWaveVersion', {
  LstSceneMapper: [2], LstButtonLevel: ['./Level0'], LstButtonLock: ['./Lock0'], LstButtonText: ['./Level0/Label'],
  LstAudioButtons: ['./Log0', './Log1'], BtnPlayLevel: './Play', LoadingObject: './Tips', TextCurrentTime: './TimeNow',
  TextMaxTime: './TimeAll', BackGroundMusicFadeout: 0.5, FovOfCamera: 60, CrBtnInteract: '#e9eef3', CrBtnUninteract: '#f2a950',
})] };

// Headphones first, then the language of the voices and texts; the choice shows the desk's start panel.
local language = ui.panel('Language', ui.fill(), [
  ui.title('LanguageTitle', 'Language · 语言', ui.at(0, 260, 800, 60)) + { components: [c + (if c.type == 'Text' then { alignment: 'Center' } else {}) for c in super.components] },
  ui.image('Headphones', ui.at(0, 140, 120, 120), color='#f2a950', sprite='Pictures/UI/Dot'),
  ui.label('HeadphoneText', '', ui.at(0, 20, 900, 60), align='Center') + { active: false },
  ui.button('LanguageENG', 'English', ui.at(-200, -60, 320, 80), s.call('/DeskCanvas/Language', 'ChangeLanguage', 1), primary=true) + { active: false },
  ui.button('LanguageCHN', '中文', ui.at(200, -60, 320, 80), s.call('/DeskCanvas/Language', 'ChangeLanguage', 0)) + { active: false },
]) + { components+: [
  s.component('UILanguageComponent', { TextHeadPhoneNotify: './HeadphoneText', KeyTextContent: 'HubDeskHeadphones',
                                       BtnLanguageCHN: './LanguageCHN', BtnLanguageENG: './LanguageENG',
                                       NotifyHeadphone: './Headphones', ObjDesk: '/DeskCanvas/Background' }),
  s.component('UITimeExecuteHandler', { TimeForMoving: 0.5, EventHandler: s.call('/DeskCanvas/Language', 'ShowText') }),
  s.component('UITimeExecuteHandler', { TimeForMoving: 2, EventHandler: s.call('/DeskCanvas/Language', 'ShowLanguage') }),
] };

// The diary's page of the level just played; the desk opens it by itself back from a level, and only then. Closing it
// pins the level's part on the board and flies the camera there. It also hides the start panel (as the object it
// hides on closing), which the language choice shows again on every visit: its "Sit down" would start afresh.
local diary = ui.panel('DeskDiary', ui.at(0, 0, 1100, 640), [
  ui.title('DeskDiaryTitle', '', ui.at(40, -30, 900, 60, 'top_left')),
  ui.label('DeskDiaryDate', '', ui.at(40, -100, 900, 40, 'top_left'), color=ui.colors.dim),
  ui.label('DeskDiaryText', '', ui.at(40, -160, 1000, 300, 'top_left')),
  ui.label('DeskDiaryClue', 'A crate number, circled twice.', ui.at(40, 120, 800, 40, 'bottom_left'), color=ui.colors.amber) + { active: false },
  ui.button('CloseDeskDiary', 'Close the diary', ui.at(-40, 40, 300, 70, 'bottom_right'), s.call('/DeskCanvas/DeskDiary', 'CloseDiary', false), primary=true),
], raised=true) + { active: false, components+: [s.component('UIDiaryComponent', {
  TxtLeftDiary: './DeskDiaryText', TxtDiaryTitle: './DeskDiaryTitle', TxtDiaryTitleDate: './DeskDiaryDate', KeyDiaryTitle: 'HubDeskDiaryTitle',
  LstDiaryInfo: [{ KeyDiaryTitle: 'HubDeskDiaryDate0', KeyDiaryLeftContent: 'HubDeskDiaryPage0' }], ListEventDiary: ['Play_DeskLog0b'],
  LstEvidenceInDiary: ['./DeskDiaryClue'], DiaryButton: '/DeskCanvas/BtnDiary', EvidenceDetailObject: '/DeskCanvas/Background',
})] };

local canvas = ui.canvas('DeskCanvas', [
  ui.image('Fade', ui.fill(), color='#0b162600'),
  ui.panel('Background', ui.fill(), [
    ui.title('DeskTitle', 'The desk', ui.at(0, 120, 600, 60)),
    ui.button('BtnNew', 'Sit down', ui.at(0, -40, 360, 80), s.call('/DeskCanvas', 'Canvas3DSceneComponent.NewGame'), primary=true),
  ]) + { active: false },
  ui.button('BtnDiary', 'Diary', ui.at(-40, 40, 220, 70, 'bottom_right'), s.call('/DeskCanvas', 'Canvas3DSceneComponent.OnClickDiaryBtn')) + { active: false },
  s.object('EvidenceDetail', [ui.fill(), s.component('EvidenceDetail3D', {
    ImageOfDetail: './Picture',
    LstEvidenceDetail: [{ GroupIndex: 0, IndexOfGroup: 0, SpImage: 'Pictures/Hub/Ledger' },
                        { GroupIndex: 0, IndexOfGroup: 1, SpImage: 'Pictures/Hub/Crate' }],
  })], [ui.image('Picture', ui.at(0, 0, 720, 480), color='#ffffff') + { active: false }]),
  levelChoose,
  diary,
  language,
]) + { components+: [s.component('Canvas3DSceneComponent', {
  BtnNew: './Background/BtnNew', BtnDiary: './BtnDiary', Background: './Background', Choose3dlevelWave: './LevelChoose',
  BackgroundImage: './Fade', LerpOfAlpha: 0.08, EvidenceDetail3d: './EvidenceDetail', bookController: '/Book',
})] };

// A piece of the board: a click on it flies to the board, a second one shows its picture.
local piece(name, x, index) =
  s.object(name, [s.component('MeshRenderer', { shape: 'Cube', color: '#e9e1cf' }), s.component('BoxCollider'),
                  s.component('EvidenceSubPartComponent', { parentTargetPos: '..', IndexOfEvidenceGroup: index })],
           more={ position: [x, 0, -0.06], scale: [0.6, 0.45, 0.04], layer: 'ClickableLayer' });

// The board of the first level's evidence, left of the table; its pieces pin themselves on from the corner.
local board = s.object('Wall', [s.component('EvidenceGroupComponent', { LstEvidencePart: ['./Part0'] })], [
  s.object('Part0', [
    s.component('EvidencePartComponent', { GroupIndexOfEvidence: 0, LstSubPart: ['./Piece0', './Piece1'], TransOfAttaching: './Corner',
                                           LerpOfAttach: 0.2, AttachTime: 0.6,
                                           LstAttachTime: [{ AttachTime: 0, IndexOfAttach: 0 }, { AttachTime: 0.3, IndexOfAttach: 1 }] }),
    s.component('CameraTargetPos', { TargetPosition: './View' }),
  ], [
    block('Cork', [0, 0, 0], [1.8, 1.2, 0.05], '#7a5b3a'),
    piece('Piece0', -0.4, 0),
    piece('Piece1', 0.4, 1),
    s.object('Corner', more={ position: [0.9, 0.6, -0.1] }),
    s.object('View', more={ position: [0, 0, -1.8] }),
  ], more={ position: [-3, 1.5, 5.5] }),
]);

[
  ui.pictures,
  sound.bank('DeskRoom_ENG', {
    DeskLog0a: line('DeskLog0a', 'Log one. The harbour office, before dawn. A crate is due from the night ferry.'),
    DeskLog0b: line('DeskLog0b', 'Log two. The crate never came, and the clerk signed for it anyway.'),
  }),
  { texts: {
    HubDeskTip0: { en: 'Listen for who is in the store.', zh: '听听仓库里有谁。' },
    HubDeskTip1: { en: 'The ledger remembers the time.', zh: '账簿记得时间。' },
    HubDeskDiaryTitle: { en: 'Diary', zh: '日记' },
    HubDeskDiaryDate0: { en: 'The harbour, a Tuesday', zh: '港口，星期二' },
    HubDeskDiaryPage0: { en: 'I heard the clerk lie about the crate. The ledger says it was signed for at six.', zh: '我听见职员在木箱的事上撒了谎。账簿上写着六点签收。' },
    HubDeskHeadphones: { en: 'Put on headphones: you hear only the rooms near you.', zh: '请戴上耳机：你只听得见身边的房间。' },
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
    s.object('Book', [s.component('BoxCollider', { size: [0.5, 0.1, 0.4] }),
                      s.component('CameraTargetPos', { TargetPosition: './View',
                                                       EventNext: s.call('/Desk', 'ShowDiaryObject') + s.call('/Wall', 'ShowEvidenceParts') }),
                      s.component('BookController', { BtnDiary: '/DeskCanvas/BtnDiary' })],
             [block('Cover', [0, 0, 0], [0.5, 0.08, 0.4], '#8c2a1c'), s.object('View', more={ position: [0, 0.9, -0.6], rotation: [55, 0, 0] })],
             more={ position: [1, 0.84, 4.8], layer: 'ClickableLayer' }),
    board,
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
