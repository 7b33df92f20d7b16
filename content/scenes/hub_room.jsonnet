// The 2D hub room: a start panel, then the room with its computer, diary and small evidence form. Each step waits for
// its narration: the welcome, the computer's note on the harbour, the diary page, the evidence wall's reading. A
// picture on the wall opens at its own size until a right click. On the desk lies the folded diary, which unfolds
// onto a ferry ticket; a picture of the ticket is kept for the walk's store room.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet';

// A line of the room's narrator in one language.
local line(name, language, text) = sound.voice(sound.speech(name, language, text, sound.voices.alto));
local keeper = '/Screen/StartPanel';
// Labels and buttons whose texts follow the language; their texts are in `texts` below.
local said = ui.said, keyed = ui.labelled;
// Made clickable when its narration ends.
local waiting(button) = button + { components: [if c.type == 'Button' then c + { interactable: false } else c for c in button.components] };

// The desk's folded diary: open it, unfold it at its tab, fold it away, and look at the ticket it held.
local deskCall(method, arg=null) = s.call('/Screen/Room/Desk', method, arg);
local desk = s.object('Desk', [ui.at(0, 40, 1200, 110, 'bottom'), s.component('UIDeskComponent', {
  BtnDiary: './DeskDiary', BtnDiaryFold: './DiaryFold', BtnDiaryUnFold: './DiaryUnFold', BtnDiarySmall: './DiarySmall',
  BtnTicket: './Ticket', SceneTicket: '/Screen/TicketView',
})], [
  keyed(ui.button('DeskDiary', '', ui.at(-380, 0, 340, 80), deskCall('DiaryOpened')), 'HubRoomDeskDiary'),
  keyed(ui.button('DiaryFold', '', ui.at(-380, 0, 340, 80), deskCall('DiaryTagOpened', 0)), 'HubRoomDiaryTab') + { active: false },
  keyed(ui.button('DiaryUnFold', '', ui.at(-380, 0, 340, 80), deskCall('CloseUnfoldDiary')), 'HubRoomDiaryFold') + { active: false },
  said(ui.label('DiarySmall', '', ui.at(0, 0, 340, 80), align='Center', color=ui.colors.dim), 'HubRoomPageMissing') + { active: false },
  keyed(ui.button('Ticket', '', ui.at(380, 0, 340, 80), deskCall('CheckTicket')), 'HubRoomTicket') + { active: false },
]);

local room = ui.panel('Room', ui.fill([120, 120, 120, 120]), [
  said(ui.title('RoomTitle', '', ui.at(48, -40, 800, 60, 'top_left')), 'HubRoomTitle'),
  waiting(keyed(ui.button('Computer', '', ui.at(-200, 40, 320, 90), s.call('/Screen/Room', 'BtnComputerClick'), primary=true), 'HubRoomComputer')) + { active: false },
  keyed(ui.button('DiaryIcon', '', ui.at(200, 40, 320, 90), s.call('/Screen/Room', 'OnDiarySmallIconClick')), 'HubDiaryTitle') + { active: false },
  ui.panel('ComputerView', ui.at(0, 0, 900, 500), [
    said(ui.label('ComputerText', '', ui.at(0, -60, 800, 120, 'top'), align='Center'), 'HubRoomComputerText'),
    keyed(ui.button('Choose', '', ui.at(0, 60, 360, 80, 'bottom'), s.call('/Screen/Room', 'OpenLevelChooseUI'), primary=true), 'HubRoomChoose'),
  ], raised=true) + { active: false, components+: [
    s.component('Button'),
    s.component('UIComputerDetailComponent', { saveLoadcom: keeper, eventHandler: s.call('/Screen/Room', 'OnCloseComputerDetail') }),
  ] },
  desk,
  ui.panel('Mini', ui.at(0, -120, 600, 100, 'top'), [
    keyed(ui.button('MiniLevel0', '', ui.at(0, 0, 520, 70), s.call('/Screen/Room', 'OnOpenSmallEvidenceWall', 0)), 'HubRoomMini0'),
  ]) + { active: false, components+: [
    s.component('UIEvidenceWallMiniForm', { LstButtons: ['./MiniLevel0'], GameSaveCom: keeper, LevelRoundFinishEvent: 'Play_HubRoundChime' }),
  ] },
]) + { active: false, components+: [s.component('UIExpRoom', {
  BtnComputer: './Computer', BtnComputerDetail: './ComputerView', LevelChooseObject: '/Screen/LevelChoice',
  EvidenceWall: '/Screen/Wall', GameSaveCom: keeper, NewGameSoundEvent: 'Play_HubWelcome', SoundEventForFirstComputerClick: 'Play_HubRoundChime',
  ListEventRelated: ['Play_HubDesk0'], BtnDiarySmallIcon: './DiaryIcon', DiaryComponent: '/Screen/Diary', MiniEvidence: './Mini',
})] };

local levelChoice = ui.panel('LevelChoice', ui.at(0, 0, 700, 400), [
  said(ui.label('ChoiceText', '', ui.at(0, -40, 600, 50, 'top'), align='Center'), 'HubRoomLevelNumber'),
  ui.field('Typed', '0', ui.at(0, 20, 300, 70)),
  keyed(ui.button('Enter', '', ui.at(-150, 50, 260, 70, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnClickEnterLevel')), 'HubRoomEnter'),
  keyed(ui.button('Done', '', ui.at(150, 50, 260, 70, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnFinishClick'), primary=true), 'HubRoomDone'),
], raised=true) + { active: false, components+: [s.component('UILevelChooseComponent', {
  InputLevel: './Typed', saveLoadCom: keeper, DiaryCom: '/Screen/Diary', LstSceneMapper: [2],
})] };

// Below the room's title, which it would cover.
local diary = ui.panel('Diary', ui.at(0, -60, 1100, 640), [
  ui.title('DiaryTitle', '', ui.at(40, -30, 900, 60, 'top_left')),
  ui.label('DiaryDate', '', ui.at(40, -100, 900, 40, 'top_left'), color=ui.colors.dim),
  ui.label('DiaryText', '', ui.at(40, -160, 1000, 300, 'top_left')),
  said(ui.label('DiaryClue', '', ui.at(40, 120, 800, 40, 'bottom_left'), color=ui.colors.amber), 'HubRoomDiaryClue') + { active: false },
  keyed(ui.button('CloseDiary', '', ui.at(-40, 40, 300, 70, 'bottom_right'), s.call('/Screen/Diary', 'CloseDiary', false), primary=true), 'HubRoomCloseDiary'),
], raised=true) + { active: false, components+: [s.component('UIDiaryComponent', {
  TxtLeftDiary: './DiaryText', TxtDiaryTitle: './DiaryTitle', TxtDiaryTitleDate: './DiaryDate', KeyDiaryTitle: 'HubDiaryTitle',
  LstDiaryInfo: [{ KeyDiaryTitle: 'HubDiaryDate0', KeyDiaryLeftContent: 'HubDiaryPage0' }], ListEventDiary: ['Play_HubDesk0'],
  LstEvidenceInDiary: ['./DiaryClue'], DiaryButton: '/Screen/Room/DiaryIcon', SmallComputer: '/Screen/Room/Computer',
})] };

// Below the room's title, as the diary is.
local wall = ui.panel('Wall', ui.at(0, -60, 1100, 640), [
  said(ui.title('WallTitle', '', ui.at(40, -30, 600, 60, 'top_left')), 'HubRoomEvidence'),
  s.object('Layout0', [ui.fill([40, 120, 40, 100]), s.component('UIEvidenceWallLayout', { EvidenceWall: '/Screen/Wall', TargetLevelID: 0, LstButton: ['./Pic0'] })], [
    said(ui.label('Note0', '', ui.at(0, -160, 800, 60), align='Center'), 'HubRoomNote0'),
    ui.button('Pic0', '', ui.at(0, 40, 384, 252), s.call('/Screen/Wall', 'OpenEvidenceDetail', 0)) + { active: false },
  ]),
  keyed(ui.button('CloseWall', '', ui.at(-40, 40, 320, 70, 'bottom_right'), s.call('/Screen/Wall', 'OnCloseWallBtnClick')), 'HubRoomBackToRoom'),
], raised=true) + { active: false, components+: [s.component('UIEvidenceWall', {
  saveLoadcom: keeper, ExpRoomCom: '/Screen/Room', BtnDiarySmallIcon: '/Screen/Room/DiaryIcon', ComputerObject: '/Screen/Room/Computer',
  ListEvidenceEvent: ['Play_HubEvidence0'], ListEvidenceInfo: [{ levelID: 0, LstEvidence: ['Pictures/Hub/Crate'] }],
  LstEvidenceWallLayout: ['./Layout0'], EvidenceDetail: '/Screen/Detail',
})] };

// One picture of the wall at its own size; a right click goes back to the wall.
local detail = s.object('Detail', [ui.fill(), s.component('Image', { color: '#0b1626e6' }), s.component('UIEvidenceDetail', {
  ImageOfEvidenceDetail: './Picture', ExpRoomComponent: '/Screen/Room', EvidenceWall: '/Screen/Wall', saveLoadCom: keeper,
})], [
  ui.image('Picture', ui.at(0, 0, 640, 420), color='#ffffff'),
  said(ui.label('DetailHint', '', ui.at(0, 60, 600, 40, 'bottom'), align='Center', color=ui.colors.dim), 'HubRoomRightClick'),
], more={ active: false });

// The ticket, and a picture of it kept for later.
local ticket = ui.panel('TicketView', ui.at(0, 0, 700, 360), [
  said(ui.title('TicketTitle', '', ui.at(40, -30, 620, 60, 'top_left')), 'HubRoomTicketTitle'),
  said(ui.label('TicketText', '', ui.at(40, -110, 620, 120, 'top_left')), 'HubRoomTicketText'),
  keyed(ui.button('KeepTicket', '', ui.at(0, 40, 320, 70, 'bottom'),
                  s.call('/TicketCamera', 'CaptureCanvas.TakeScreenShot'), primary=true), 'HubRoomKeepTicket'),
  keyed(ui.button('PutBack', '', ui.at(-24, -24, 200, 56, 'top_right'), s.call('/Screen/TicketView', 'SceneObject.SetActive', false), size=22), 'HubRoomPutBack'),
], raised=true) + { active: false };

local startPanel = ui.panel('StartPanel', ui.at(0, 0, 700, 420), [
  said(ui.title('StartTitle', '', ui.at(0, -50, 600, 60, 'top')), 'HubRoomStartTitle'),
  keyed(ui.button('NewBtn', '', ui.at(0, 40, 400, 80), s.call('/Screen/StartPanel', 'NewGame'), primary=true), 'HubRoomNewVisit'),
  keyed(ui.button('LoadBtn', '', ui.at(0, -70, 400, 80), s.call('/Screen/StartPanel', 'LoadGame')), 'HubRoomGoOn'),
], raised=true) + { components+: [s.component('GameSaveAndLoadComponent', {
  BtnNewGame: './NewBtn', BtnLoadGame: './LoadBtn', ExpRoom: '/Screen/Room',
})] };

[
  ui.pictures,
  sound.bank('HubRoom', { HubRoundChime: sound.ui(sound.chime()) }),
] + [
  sound.bank('HubRoom' + { en: '_ENG', zh: '_CHS' }[l], {
    HubWelcome: line('HubWelcome', l, { en: 'The back room again. Start with the computer.', zh: '又回到后屋了。先看看电脑。' }[l]),
    HubDesk0: line('HubDesk0', l, { en: 'The harbour office. Somebody signed for a crate that never came.',
                                    zh: '港务处。有人签收了一只从没到过的木箱。' }[l]),
    HubEvidence0: line('HubEvidence0', l, { en: 'Crate fifteen. Remember the number.', zh: '十五号木箱。记住这个号码。' }[l]),
  })
  for l in ['en', 'zh']
] + [
  { texts: {
    HubDiaryTitle: { en: 'Diary', zh: '日记' },
    HubDiaryDate0: { en: 'The harbour, a Tuesday', zh: '港口，星期二' },
    HubDiaryPage0: { en: 'I heard the clerk lie about the crate. The ledger says it was signed for at six.', zh: '我听见职员在木箱的事上撒了谎。账簿上写着六点签收。' },
    HubRoomStartTitle: { en: 'Between chapters', zh: '章节之间' },
    HubRoomNewVisit: { en: 'New visit', zh: '重新来访' },
    HubRoomGoOn: { en: 'Go on', zh: '继续' },
    HubRoomTitle: { en: 'The back room', zh: '后屋' },
    HubRoomComputer: { en: 'Computer', zh: '电脑' },
    HubRoomComputerText: { en: 'Harbour office, the night of the crate. Type the level to play.', zh: '港务处，木箱那一夜。输入要玩的关卡。' },
    HubRoomChoose: { en: 'Choose a level', zh: '选择关卡' },
    HubRoomMini0: { en: 'Evidence: harbour', zh: '证据：港口' },
    HubRoomLevelNumber: { en: 'Level number', zh: '关卡编号' },
    HubRoomEnter: { en: 'Enter the level', zh: '进入关卡' },
    HubRoomDone: { en: 'Back from it', zh: '已经回来' },
    HubRoomDiaryClue: { en: 'A crate number, circled twice.', zh: '一个木箱编号，圈了两次。' },
    HubRoomCloseDiary: { en: 'Close the diary', zh: '合上日记' },
    HubRoomEvidence: { en: 'Evidence', zh: '证据' },
    HubRoomNote0: { en: 'Crate 15 never arrived.', zh: '十五号木箱从没到过。' },
    HubRoomBackToRoom: { en: 'Back to the room', zh: '回到房间' },
    HubRoomRightClick: { en: 'Right click to go back', zh: '右键返回' },
    HubRoomDeskDiary: { en: 'The folded diary', zh: '折起的日记' },
    HubRoomDiaryTab: { en: 'Open at the tab', zh: '从书签处翻开' },
    HubRoomDiaryFold: { en: 'Fold it away', zh: '合起收好' },
    HubRoomPageMissing: { en: 'A page is missing.', zh: '少了一页。' },
    HubRoomTicket: { en: 'The ticket', zh: '船票' },
    HubRoomTicketTitle: { en: 'Night ferry, single', zh: '夜班渡轮，单程' },
    HubRoomTicketText: { en: 'Crate 15, to be collected at the harbour office, 6 a.m.', zh: '十五号木箱，早上六点到港务处领取。' },
    HubRoomKeepTicket: { en: 'Keep a picture', zh: '留一张照片' },
    HubRoomPutBack: { en: 'Put it back', zh: '放回去' },
  } },
  s.scene('HubRoom', [
    s.object('Banks', [s.component('BankLoader', { bank: 'HubRoom' }),
                       s.component('SoundBankLoader', { Bank_Name_EN: 'HubRoom_ENG', Bank_Name_CN: 'HubRoom_CHS' })]),
    ui.canvas('Screen', [startPanel, room, levelChoice, diary, wall, detail, ticket], ground=true),
    // Pictures the room's canvas on its own; the walk's wake-up shows it.
    s.object('TicketCamera', [s.component('CanvasScreenShot'),
                              s.component('CaptureCanvas', { canvasToSreenShot: '/Screen', StrScreenShotFileName: 'HubTicket' })]),
  ]),
]
