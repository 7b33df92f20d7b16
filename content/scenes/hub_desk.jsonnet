// The 3D desk of the hub ("New_room"): a desk with a computer, a diary book and a board of evidence. A headphone
// notice and a language choice come first, then the start panel, which goes on with the hub's record or starts it
// afresh. A click flies the camera to what it hits: a second click on the computer zooms into it and opens the level
// choice by audio logs (a level's opening log plays as its unlock narration, and Play fades into the level; a level
// can also be given by its number); a second click on a piece of the board shows its picture, which "Put it down" or
// right clicks put away; a second click on the book, or the diary button, opens the diary's book at the page of the
// last level played. Back from a level, the diary's page of that level opens by itself; closing it pins the level's
// part on the board and flies there, and the level's closing log plays.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet';
local g = import 'lib/graph.libsonnet';

// A line of the desk in both languages: `<name>` in English and `<name>_zh` in Chinese.
local lines(name, en, zh, voice=sound.voices.alto) = {
  [name]: sound.voice(sound.speech(name, 'en', en, voice)) { spatial: false },
  [name + '_zh']: sound.voice(sound.speech(name + '_zh', 'zh', zh, voice)) { spatial: false },
};
local asides(language) = {
  [line[0]]: sound.voice(sound.speech(line[0], language, line[1][language], line[2])) { spatial: false }
  for line in [
    ['DeskAside0', { en: 'The harbour. Somebody signed for a crate that never came.', zh: '港口。有人签收了一只根本没到的木箱。' }, sound.voices.tenor],
    ['DeskAside1', { en: 'The printshop. Wet sheets, and a tide table.', zh: '印刷坊。湿纸，还有一张潮汐表。' }, sound.voices.tenor],
    ['DeskTypedHint', { en: 'Type the number of a level.', zh: '输入关卡的编号。' }, sound.voices.alto],
  ]
};
local choose = '/DeskCanvas/LevelChoose';
local typed = '/DeskCanvas/TypedChoose';

// The desk's words, by key; a widget shows one with `said`.
local words = {
  HubDeskLogs: { en: 'Logs', zh: '录音' },
  HubDeskLevel0: { en: 'The harbour', zh: '港口' },
  HubDeskLevel1: { en: 'The printshop', zh: '印刷坊' },
  HubDeskLevel2: { en: 'The ferry', zh: '渡轮' },
  HubDeskLocked: { en: 'Locked', zh: '未解锁' },
  HubDeskBefore: { en: 'Before', zh: '之前' },
  HubDeskAfter: { en: 'After', zh: '之后' },
  HubDeskPlay: { en: 'Play the level', zh: '进入关卡' },
  HubDeskBack: { en: 'Back to the desk', zh: '回到桌前' },
  HubDeskByNumber: { en: 'By number', zh: '按编号' },
  HubDeskTypedTitle: { en: 'A level by its number', zh: '按编号选关' },
  HubDeskTypedHint: { en: '0 is the harbour, 1 the printshop, 2 the ferry.', zh: '0 是港口，1 是印刷坊，2 是渡轮。' },
  HubDeskTypedEnter: { en: 'Go in', zh: '进入' },
  HubDeskTypedFinish: { en: 'Mark it played', zh: '记为已玩' },
  // Closes the number's panel onto the logs, not the whole computer.
  HubDeskTypedBack: { en: 'Back', zh: '返回' },
  HubDeskTitle: { en: 'The desk', zh: '书桌' },
  HubDeskGoOn: { en: 'Go on', zh: '继续' },
  HubDeskAfresh: { en: 'Start afresh', zh: '重新开始' },
  HubDeskDiary: { en: 'Diary', zh: '日记' },
  HubDeskCloseDiary: { en: 'Close the diary', zh: '合上日记' },
  HubDeskPutDown: { en: 'Put it down', zh: '放下' },
  HubDeskClue0: { en: 'A crate number, circled twice.', zh: '一个木箱编号，圈了两遍。' },
  HubDeskClue1: { en: 'A brass four, kept in an apron.', zh: '一个铜字四，藏在围裙里。' },
  // The names on the board's pieces.
  HubDeskPiece00: { en: 'The ledger', zh: '账簿' },
  HubDeskPiece01: { en: 'The crate', zh: '木箱' },
  HubDeskPiece10: { en: 'The proof', zh: '校样' },
  HubDeskPiece11: { en: 'The type', zh: '铅字' },
  HubDeskDiaryEmptyDate: { en: 'No page yet', zh: '还没有一页' },
  HubDeskDiaryEmpty: { en: 'Nothing is written here yet. Play the harbour from the computer, and its page will be here when you come back.', zh: '这里还什么都没写。从电脑进入港口，回来时这里就会有它的一页。' },
  HubDeskAbout: { en: 'About the log', zh: '关于这段录音' },
  HubDeskWhen: { en: 'When', zh: '时间' },
  HubDeskWho: { en: 'Who', zh: '人物' },
  HubDeskWhere: { en: 'Where', zh: '地点' },
};
// What the description tells of each log: when, who and where.
local logInfo = [
  [0, true, { en: 'Tuesday, before dawn', zh: '星期二，天亮前' }, { en: 'A harbourmaster, a porter, a clerk', zh: '港务长、搬运工、职员' }, { en: 'The harbour office', zh: '港务室' }],
  [0, false, { en: 'Tuesday, 7 a.m.', zh: '星期二，早上七点' }, { en: 'The clerk', zh: '职员' }, { en: 'The crate store', zh: '货仓' }],
  [1, true, { en: 'Tuesday, 10:30 a.m.', zh: '星期二，上午十点半' }, { en: 'A printer, a messenger, a tide clerk, an apprentice', zh: '印刷匠、信差、潮汐站职员、学徒' }, { en: 'The printshop', zh: '印刷坊' }],
  [1, false, { en: 'Tuesday, noon', zh: '星期二，中午' }, { en: 'The apprentice', zh: '学徒' }, { en: 'The type room', zh: '排字间' }],
  [2, true, { en: 'Tuesday, noon', zh: '星期二，中午' }, { en: 'Four travellers', zh: '四位旅客' }, { en: 'The ferry', zh: '渡轮' }],
  [2, false, { en: 'Tuesday, afternoon', zh: '星期二，下午' }, { en: 'A porter', zh: '搬运工' }, { en: 'The landing', zh: '码头' }],
];
local logKey(info, what) = 'HubDeskLog%d%s%s' % [info[0], if info[1] then 'a' else 'b', what];
local logWords = std.foldl(function(all, info) all + {
  [logKey(info, 'When')]: info[2], [logKey(info, 'Who')]: info[3], [logKey(info, 'Where')]: info[4],
}, logInfo, {});
// Shows the text of `key`: on a button's label, or on the label itself.
local said(widget, key) =
  if std.length([c for c in std.get(widget, 'children', []) if c.name == 'Label']) > 0 then ui.labelled(widget, key)
  else ui.said(widget, key);

local block(name, position, scale, colour) =
  s.object(name, [s.component('MeshRenderer', { shape: 'Cube', color: colour })], more={ position: position, scale: scale });

// An audio-log button carries its caption on its child 3. It starts shut: the choice opens the logs a player may
// hear, and a level's closing log only once it has been played.
local logButton(name, key, x, number) =
  ui.button(name, '', ui.at(x, -250, 150, 56, 'top'), s.call(choose, 'OnAudioButtonClick', number), size=22) +
  { children+: [said(ui.label('Caption', '', ui.fill([12, 4, 12, 4]), 22, 'Center'), key)] } +
  { components: [if c.type == 'Button' then c { interactable: false } else c for c in super.components] +
                [s.component('UILevelChooseAudioButton')] };

// "Back to the desk", or a right click, closes the level choice (with the number's panel) and flies the camera home.
local backToDesk = s.call(choose, 'OnCloseButtonClick') + s.call(typed, 'SceneObject.SetActive', false) +
                   s.call('/Eye', 'MouseSelectZoomIn.ExistCurrentTransition');

// Three levels side by side, each with its two logs below it; a level not reached yet shows its lock.
local levelX = [-380, 0, 380];
local levelChoose = ui.panel('LevelChoose', ui.at(0, 0, 1200, 700), [
  said(ui.title('ChooseTitle', '', ui.at(40, -30, 600, 60, 'top_left')), 'HubDeskLogs'),
] + std.flattenArrays([[
  said(ui.button('Level%d' % i, '', ui.at(levelX[i], -140, 320, 80, 'top'), s.call(choose, 'LevelRoundBtnClick', i)), 'HubDeskLevel%d' % i),
  said(ui.button('Lock%d' % i, '', ui.at(levelX[i], -140, 320, 80, 'top')), 'HubDeskLocked') + { active: false },
  logButton('Log%d' % (2 * i), 'HubDeskBefore', levelX[i] - 82, 2 * i),
  logButton('Log%d' % (2 * i + 1), 'HubDeskAfter', levelX[i] + 82, 2 * i + 1),
] for i in [0, 1, 2]]) + [
  // The selected log: when, who and where.
  s.object('About', [ui.at(0, -326, 1100, 150, 'top'), s.component('UILevelChooseAudioDesc', {
    TextDescTitle: './AboutTitle', TextDateTitle: './WhenTitle', TextPeopleTitle: './WhoTitle', TextLocationTitle: './WhereTitle',
    TagDescTitle: 'HubDeskAbout', TagDateTitle: 'HubDeskWhen', TagPeopleTitle: 'HubDeskWho', TagLocationTitle: 'HubDeskWhere',
    TextDateContext: './When', TextPeopleContext: './Who', TextLocationContext: './Where',
    LstAudioLogInfo: [{ LevelID: info[0], FirstLog: info[1], TagLogDate: logKey(info, 'When'), TagLogPeople: logKey(info, 'Who'),
                        TagLogLocation: logKey(info, 'Where') } for info in logInfo],
  })], [
    ui.label('AboutTitle', '', ui.at(0, 0, 500, 36, 'top_left'), 24, color=ui.colors.dim),
  ] + std.flattenArrays([[
    ui.label(row[0] + 'Title', '', ui.at(0, -38 - 36 * row[1], 160, 34, 'top_left'), 24, color=ui.colors.dim),
    ui.label(row[0], '', ui.at(170, -38 - 36 * row[1], 930, 34, 'top_left'), 24),
  ] for row in [['When', 0], ['Who', 1], ['Where', 2]]])),
  // The log's progress: its running time, a bar that fills while it plays, and its whole length.
  ui.label('TimeNow', '00:00', ui.at(-380, 160, 120, 40, 'bottom'), align='Center', color=ui.colors.dim),
  s.object('Progress', [ui.at(0, 176, 600, 8, 'bottom')], [
    ui.image('Rail', ui.fill(), color=ui.colors.faint),
    ui.image('Fill', ui.fill(), color=ui.colors.amber) + { components: [c + (if c.type == 'Image' then { fill: 'FromLeft', fill_amount: 0 } else {}) for c in super.components] },
  ], more={ active: false }),
  ui.label('TimeAll', '00:00', ui.at(380, 160, 120, 40, 'bottom'), align='Center', color=ui.colors.dim),
  s.object('Tips', [ui.at(0, 60, 900, 60, 'bottom'), s.component('UILevelChooseLoadingComponent', {
    TextOfLoadingTips: './TipText', BackgroundOfLoading: '../Progress', ImageOfLoading: '../Progress/Fill',
    LstLevelTipsInfo: [{ LevelID: 0, LstOfLevelTag: ['HubDeskTip0', 'HubDeskTip1'] },
                       { LevelID: 1, LstOfLevelTag: ['HubDeskTip2', 'HubDeskTip3'] }],
  })], [ui.label('TipText', '', ui.fill(), align='Center', color=ui.colors.amber)]),
  said(ui.button('Play', '', ui.at(0, 60, 360, 80, 'bottom'), s.call(choose, 'OnBtnPlayClick'), primary=true), 'HubDeskPlay') + { active: false },
  said(ui.button('ByNumber', '', ui.at(40, 60, 240, 70, 'bottom_left'), s.call(typed, 'SceneObject.SetActive', true), size=24), 'HubDeskByNumber'),
  said(ui.button('CloseChoose', '', ui.at(-40, 60, 300, 70, 'bottom_right'), backToDesk), 'HubDeskBack'),
], raised=true) + { active: false, components+: [s.component('DeskPanelRightClick', { EventHandler: backToDesk }),
                                                  s.component('UI3DLevelChooseWaveVersion', {
  LstSceneMapper: [2, 3, 4], LstButtonLevel: ['./Level0', './Level1', './Level2'], LstButtonLock: ['./Lock0', './Lock1', './Lock2'],
  LstButtonText: ['./Level0/Label', './Level1/Label', './Level2/Label'],
  LstAudioButtons: ['./Log%d' % k for k in std.range(0, 5)], BtnPlayLevel: './Play', LoadingObject: './Tips', TextCurrentTime: './TimeNow',
  TextMaxTime: './TimeAll', BackGroundMusicFadeout: 0.5, FovOfCamera: 60, CrBtnInteract: '#e9eef3', CrBtnUninteract: '#f2a950',
  LevelChooseAudioDesc: './About', InputLevel: typed + '/Number', DiaryCom: '/DeskCanvas/DeskDiary',
})] };

// The level given by its number: in, or marked as played. The number is the level choice's as well as this panel's:
// both take it, and both close.
local typedChoose = ui.panel('TypedChoose', ui.at(0, 0, 760, 420), [
  said(ui.title('TypedTitle', '', ui.at(40, -30, 680, 60, 'top_left'), 36), 'HubDeskTypedTitle'),
  said(ui.label('TypedHint', '', ui.at(40, -100, 680, 40, 'top_left'), 24, color=ui.colors.dim), 'HubDeskTypedHint'),
  ui.field('Number', '0', ui.at(40, -160, 200, 64, 'top_left'), text='0', limit=2),
  said(ui.button('TypedEnter', '', ui.at(40, 40, 200, 70, 'bottom_left'),
                 s.call(typed, 'OnBtnClickEnterLevel') + s.call(choose, 'OnBtnClickEnterLevel'), primary=true), 'HubDeskTypedEnter'),
  said(ui.button('TypedFinish', '', ui.at(0, 40, 240, 70, 'bottom'),
                 s.call(typed, 'OnBtnFinishClick') + s.call(choose, 'OnBtnFinishClick')), 'HubDeskTypedFinish'),
  said(ui.button('TypedBack', '', ui.at(-40, 40, 200, 70, 'bottom_right'), s.call(typed, 'SceneObject.SetActive', false)), 'HubDeskTypedBack'),
], raised=true) + { active: false, components+: [s.component('UI3DLevelChooseComponent', {
  InputLevel: './Number', saveLoadCom: '/Keeper', DiaryCom: '/DeskCanvas/DeskDiary', Level01NoListenedEvent: 'Play_DeskTypedHint',
  LstSceneMapper: [2, 3, 4],
})] };

// Headphones first, then the language of the voices and texts; the choice shows the desk's start panel.
local language = ui.panel('Language', ui.fill(), [
  ui.title('LanguageTitle', 'Language · 语言', ui.at(0, 260, 800, 60), align='Center'),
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

// The diary, one page per level. The desk opens the page of the level just played by itself, back from that level,
// and so do the book and the diary button until it is closed. Its first closing on a level unlocks the next one and
// pins the level's part on the board, flying the camera there, whichever page was open: so the desk lets it be read
// only then, and every other reading is the book's page below. Closing it also hides the start panel (as the object
// it hides on closing), which the language choice shows on every visit, and wakes the log player (as the small
// computer it shows), so that the level's closing log, which moves the hub on to the next level, plays once the
// diary is put away and never moves the hub on under an open diary.
// The diary's pages, which its book reads again.
local diaryPages = [{ KeyDiaryTitle: 'HubDeskDiaryDate%d' % i, KeyDiaryLeftContent: 'HubDeskDiaryPage%d' % i } for i in [0, 1]];
local diary = ui.panel('DeskDiary', ui.at(0, 0, 1100, 640), [
  ui.title('DeskDiaryTitle', '', ui.at(40, -30, 900, 60, 'top_left')),
  ui.label('DeskDiaryDate', '', ui.at(40, -100, 900, 40, 'top_left'), color=ui.colors.dim),
  ui.label('DeskDiaryText', '', ui.at(40, -160, 1000, 300, 'top_left'), align='TopLeft'),
] + [
  said(ui.label('DeskDiaryClue%d' % i, '', ui.at(40, 120, 800, 40, 'bottom_left'), color=ui.colors.amber), 'HubDeskClue%d' % i) + { active: false }
  for i in [0, 1]
] + [
  said(ui.button('CloseDeskDiary', '', ui.at(-40, 40, 300, 70, 'bottom_right'), s.call('/DeskCanvas/DeskDiary', 'CloseDiary', false), primary=true), 'HubDeskCloseDiary'),
], raised=true) + { active: false, components+: [s.component('UIDiaryComponent', {
  TxtLeftDiary: './DeskDiaryText', TxtDiaryTitle: './DeskDiaryTitle', TxtDiaryTitleDate: './DeskDiaryDate', KeyDiaryTitle: 'HubDeskDiaryTitle',
  LstDiaryInfo: diaryPages,
  ListEventDiary: ['Play_DeskLog0b', 'Play_DeskLog1b', 'Play_DeskLog2b'],
  LstEvidenceInDiary: ['./DeskDiaryClue0', './DeskDiaryClue1'], DiaryButton: '/DeskCanvas/BtnDiary', EvidenceDetailObject: '/DeskCanvas/Background',
  SmallComputer: '/Logs',
})] };

// The book's page: the diary read again, which changes nothing. Before the first level it is empty.
local bookPage = ui.panel('DeskBook', ui.at(0, 0, 1100, 640), [
  ui.title('DeskBookTitle', '', ui.at(40, -30, 900, 60, 'top_left')),
  ui.label('DeskBookDate', '', ui.at(40, -100, 900, 40, 'top_left'), color=ui.colors.dim),
  ui.label('DeskBookText', '', ui.at(40, -160, 1000, 300, 'top_left'), align='TopLeft'),
  said(ui.button('CloseDeskBook', '', ui.at(-40, 40, 300, 70, 'bottom_right'), s.call('/DeskCanvas/DeskBook', 'ClosePage'), primary=true), 'HubDeskCloseDiary'),
], raised=true) + { active: false, components+: [s.component('DiaryBookPage', {
  TxtTitle: './DeskBookTitle', TxtDate: './DeskBookDate', TxtText: './DeskBookText', KeyTitle: 'HubDeskDiaryTitle',
  KeyEmptyDate: 'HubDeskDiaryEmptyDate', KeyEmptyText: 'HubDeskDiaryEmpty',
  LstPages: diaryPages,
})] };

local canvas = ui.canvas('DeskCanvas', [
  // Dark until the first visit's opening blink has shut the eyes once, or at once on any other visit.
  ui.image('BlinkMask', ui.fill(), color='#05080d'),
  ui.image('Fade', ui.fill(), color='#0b162600'),
  said(ui.button('BtnDiary', '', ui.at(-40, 40, 220, 70, 'bottom_right'), s.call('/DeskCanvas', 'Canvas3DSceneComponent.OnClickDiaryBtn')), 'HubDeskDiary') + { active: false },
  s.object('EvidenceDetail', [ui.fill(), s.component('EvidenceDetail3D', {
    ImageOfDetail: './Picture',
    LstEvidenceDetail: [{ GroupIndex: 0, IndexOfGroup: 0, SpImage: 'Pictures/Hub/Ledger' },
                        { GroupIndex: 0, IndexOfGroup: 1, SpImage: 'Pictures/Hub/Crate' },
                        { GroupIndex: 1, IndexOfGroup: 0, SpImage: 'Pictures/Hub/Proof' },
                        { GroupIndex: 1, IndexOfGroup: 1, SpImage: 'Pictures/Hub/Type' }],
  })], [
    // Putting the picture down also lets the listener's aside about the level be heard.
    ui.image('Picture', ui.at(0, 0, 720, 480), color='#ffffff') + { active: false, children: [
      said(ui.button('PutDown', '', ui.at(0, -90, 220, 64, 'bottom'),
                     s.call('/DeskCanvas', 'Canvas3DSceneComponent.CloseEvidence') + s.call('/Keeper', 'MovableSpeakComponent.CloseClueUI'), size=24), 'HubDeskPutDown'),
    ] },
  ]),
  levelChoose,
  typedChoose,
  // Goes on with the record the keeper read, or starts the hub afresh. Back from a level, the keeper hides the
  // fresh start, so that the only way on keeps the record. Either way wakes the log player; it lies over the level
  // choice, which the desk may open by itself before it.
  ui.panel('Background', ui.fill(), [
    said(ui.title('DeskTitle', '', ui.at(0, 160, 600, 60), align='Center'), 'HubDeskTitle'),
    said(ui.button('BtnLoad', '', ui.at(0, 20, 360, 80),
                   s.call('/DeskCanvas/Background', 'SceneObject.SetActive', false) + s.call('/Logs', 'SceneObject.SetActive', true), primary=true), 'HubDeskGoOn'),
    said(ui.button('BtnNew', '', ui.at(0, -90, 360, 80),
                   s.call('/DeskCanvas', 'Canvas3DSceneComponent.NewGame') + s.call('/Logs', 'SceneObject.SetActive', true)), 'HubDeskAfresh'),
  ]) + { active: false },
  diary,
  bookPage,
  language,
]) + { components+: [s.component('Canvas3DSceneComponent', {
  BtnNew: './Background/BtnNew', BtnDiary: './BtnDiary', Background: './Background', Choose3dlevelWave: './LevelChoose',
  BackgroundImage: './Fade', LerpOfAlpha: 0.08, EvidenceDetail3d: './EvidenceDetail', bookController: '/Book',
})] };

// A piece of the board: a click on it flies to the board, a second one shows its picture. It carries the picture
// small, with its name below, so that the board reads from the desk. A part's pieces start hidden when the part is
// pinned on later.
local piecePictures = [['Ledger', 'Crate'], ['Proof', 'Type']];
local piece(name, level, x, index, shown=true) =
  s.object(name, [s.component('BoxCollider', { size: [0.76, 0.62, 0.04] }),
                  s.component('EvidenceSubPartComponent', { parentTargetPos: '..', IndexOfEvidenceGroup: index })], [
    block('Card', [0, 0, 0], [0.76, 0.62, 0.04], '#e9e1cf'),
    s.object('Picture', [s.component('SpriteRenderer', { sprite: 'Pictures/Hub/' + piecePictures[level][index], size: [0.6, 0.4], color: '#ffffff' })],
             more={ position: [0, 0.07, -0.03] }),
    s.object('Name', [{ type: 'WorldText', text: '', size: 0.09, alignment: 'Center', color: '#2b2118', bold: true },
                      { type: 'LocalizationUIText', key: 'HubDeskPiece%d%d' % [level, index], RegisteLocalizationMgr: true }],
             more={ position: [0, -0.22, -0.03] }),
  ], more={ position: [x, 0, -0.06], layer: 'ClickableLayer', active: shown });

// A level's board, with its two pieces that pin themselves on from its corner.
local part(level, position, shown) =
  s.object('Part%d' % level, [
    s.component('EvidencePartComponent', { GroupIndexOfEvidence: level, LstSubPart: ['./Piece0', './Piece1'], TransOfAttaching: './Corner',
                                           LerpOfAttach: 0.2, AttachTime: 0.6,
                                           LstAttachTime: [{ AttachTime: 0.2, IndexOfAttach: 0 }, { AttachTime: 0.8, IndexOfAttach: 1 }] }),
    s.component('CameraTargetPos', { TargetPosition: './View' }),
  ], [
    block('Cork', [0, 0, 0], [1.9, 1.0, 0.05], '#7a5b3a'),
    piece('Piece0', level, -0.45, 0, shown),
    piece('Piece1', level, 0.45, 1, shown),
    s.object('Corner', more={ position: [0.95, 0.5, -0.1] }),
    s.object('View', more={ position: [0, 0, -1.8] }),
  ], more={ position: position, active: shown });

// The boards of the harbour, left of the table, and of the printshop, right of it.
local board = s.object('Wall', [s.component('EvidenceGroupComponent', { LstEvidencePart: ['./Part0', './Part1'] })], [
  part(0, [-3, 1.5, 5.5], true),
  part(1, [3, 1.5, 5.5], false),
]);

[
  ui.pictures,
  sound.bank('DeskRoom_ENG',
    lines('DeskLog0a', 'Log one. The harbour office, before dawn. A crate is due from the night ferry.',
          '第一段录音。天亮前的港务室。一只木箱要搭夜班渡轮来。') +
    lines('DeskLog0b', 'Log two. The crate never came, and the clerk signed for it anyway.',
          '第二段录音。木箱根本没到，职员却照样签了收。') +
    lines('DeskLog1a', 'Log three. The printshop, mid-morning. The regatta programmes are on the press.',
          '第三段录音。上午的印刷坊。赛船会的节目单正在印。') +
    lines('DeskLog1b', 'Log four. The tide line said six. Somebody wanted a later race.',
          '第四段录音。潮汐那行写着六点。有人想让比赛晚些开始。') +
    lines('DeskLog2a', 'Log five. The ferry, at noon. Two trunks, alike as twins.',
          '第五段录音。中午的渡轮。两只箱子，像双胞胎一样。') +
    lines('DeskLog2b', 'Log six. One trunk went ashore. Which, and with whom?',
          '第六段录音。一只箱子上了岸。是哪一只，跟谁走的？')),
  // The listener's own asides, spoken beside the keeper when a picture of the board is put down, and the prompt of the
  // choice by number: one bank a language under the same names, loaded in the language of the visit.
  sound.bank('DeskAsides_ENG', asides('en')),
  sound.bank('DeskAsides_CHS', asides('zh')),
  { texts: words + logWords + {
    HubDeskTip0: { en: 'Listen for who is in the store.', zh: '听听仓库里有谁。' },
    HubDeskTip1: { en: 'The ledger remembers the time.', zh: '账簿记得时间。' },
    HubDeskTip2: { en: 'Listen to the press and the yard at once.', zh: '同时听印刷间和院子。' },
    HubDeskTip3: { en: 'Who sets the type in this shop?', zh: '这店里是谁排字？' },
    HubDeskDiaryTitle: { en: 'Diary', zh: '日记' },
    HubDeskDiaryDate0: { en: 'The harbour, a Tuesday', zh: '港口，星期二' },
    HubDeskDiaryPage0: { en: 'I heard the clerk lie about the crate. The ledger says it was signed for at six.', zh: '我听见职员在木箱的事上撒了谎。账簿上写着六点签收。' },
    HubDeskDiaryDate1: { en: 'The printshop, the same Tuesday', zh: '印刷坊，同一个星期二' },
    HubDeskDiaryPage1: { en: 'The tide line said six, and the note said four. The boy who works till five kept a brass four in his apron.', zh: '潮汐那行写着六点，稿子上却是四点。那个干到五点的小子，围裙里揣着一个铜字四。' },
    HubDeskHeadphones: { en: 'Put on headphones: you hear your room, and rooms joined by open doors.', zh: '请戴上耳机：你听得见自己的房间，和开着的门连通的房间。' },
  } },
  s.scene('New_room', [
    s.object('Banks', [s.component('BankLoader', { bank: 'DeskRoom_ENG' }),
                       s.component('SoundBankLoader', { Bank_Name_EN: 'DeskAsides_ENG', Bank_Name_CN: 'DeskAsides_CHS' })]),
    s.object('Keeper', [s.component('GameSaveAndLoadComponent', { BtnNewGame: '/DeskCanvas/Background/BtnNew' }),
                        s.component('MovableSpeakComponent', { LstAsideData: [{ LevelID: 0, Audio02: 'Play_DeskAside0' },
                                                                              { LevelID: 1, Audio02: 'Play_DeskAside1' }] })]),
    // A level left for the hub through its post-story turns its end away from the movie scene; the desk turns it back.
    s.object('Graph', [g.graph({ Start: [g.set('$GlobalManager', 'GotoMovieSceneAfterFinishingLv', true)] })]),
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
                                                       EventNext: s.call('/Desk', 'ShowDiaryObject') }),
                      s.component('BookController', { BtnDiary: '/DeskCanvas/BtnDiary' })],
             [block('Cover', [0, 0, 0], [0.5, 0.08, 0.4], '#8c2a1c'), s.object('View', more={ position: [0, 0.9, -0.6], rotation: [55, 0, 0] })],
             more={ position: [1, 0.84, 4.8], layer: 'ClickableLayer' }),
    board,
    s.object('Desk', [s.component('MainScene3DComponent', { ComputerTarget: '/Computer', ZoomInTime: 1, TargetFOV: 40,
                                                                  LERP_VALUE: 0.08, FadeInTime: 0.3, DampValue: 2 })]),
    // The log player sleeps until the start panel's way on or the diary's closing wakes it: back from a level, the
    // closing log plays once the diary of that level is put away.
    s.object('Logs', [s.component('Scene3DSoundComponent', {
      DelayPlaySound: 0.5,
      LstLevelAsideData: [{ LevelID: i, Audio01: 'Play_DeskLog%da' % i, Audio02: 'Play_DeskLog%db' % i } for i in [0, 1, 2]],
      LstLevelAsideDataCHN: [{ LevelID: i, Audio01: 'Play_DeskLog%da_zh' % i, Audio02: 'Play_DeskLog%db_zh' % i } for i in [0, 1, 2]],
    })], more={ active: false }),
    s.object('Eye', [s.component('Camera', { background: '#0b1626' }), s.component('BlinkEffect'),
                     s.component('MouseSelectZoomIn', { MainCameraAssigned: '.', LayerMaskForCasting: ['ClickableLayer'],
                                                        DistanceForCasting: 30, LerpForwardPos: 0.15, turnForwardSpeed: 0.15,
                                                        LerpBackPos: 0.15, turnBackSpeed: 0.15, PosDistanceLerp: 0.02,
                                                        BlinkMaskGo: '/DeskCanvas/BlinkMask' }),
                     // The earlier selector, kept beside it: it only casts its ray and is given no target.
                     s.component('MouseSelectComponent', { MainCameraAssigned: '.', LayerMaskForCasting: ['ClickableLayer'],
                                                           DistanceForCasting: 30 })],
             more={ tag: 'MainCamera', position: [0, 1.6, 0], rotation: [8, 0, 0] }),
    canvas,
  ]),
]
