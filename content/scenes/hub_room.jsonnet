// The 2D hub room: a start panel, then the room with its computer, diary and small evidence form. Each step waits for
// its narration: the welcome, the computer's note on the harbour, the diary page, the evidence wall's reading. A
// picture on the wall opens at its own size until a right click. On the desk lies the folded diary, which unfolds
// onto a ferry ticket; a picture of the ticket is kept for the walk's store room.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet';

local line(name, text) = sound.voice(sound.speech(name, 'en', text, sound.voices.alto));
local keeper = '/Screen/StartPanel';
// Made clickable when its narration ends.
local waiting(button) = button + { components: [if c.type == 'Button' then c + { interactable: false } else c for c in button.components] };

// The desk's folded diary: open it, unfold it at its tab, fold it away, and look at the ticket it held.
local deskCall(method, arg=null) = s.call('/Screen/Room/Desk', method, arg);
local desk = s.object('Desk', [ui.at(0, 40, 1200, 110, 'bottom'), s.component('UIDeskComponent', {
  BtnDiary: './DeskDiary', BtnDiaryFold: './DiaryFold', BtnDiaryUnFold: './DiaryUnFold', BtnDiarySmall: './DiarySmall',
  BtnTicket: './Ticket', SceneTicket: '/Screen/TicketView',
})], [
  ui.button('DeskDiary', 'The folded diary', ui.at(-380, 0, 340, 80), deskCall('DiaryOpened')),
  ui.button('DiaryFold', 'Open at the tab', ui.at(-380, 0, 340, 80), deskCall('DiaryTagOpened', 0)) + { active: false },
  ui.button('DiaryUnFold', 'Fold it away', ui.at(-380, 0, 340, 80), deskCall('CloseUnfoldDiary')) + { active: false },
  ui.label('DiarySmall', 'A page is missing.', ui.at(0, 0, 340, 80), align='Center', color=ui.colors.dim) + { active: false },
  ui.button('Ticket', 'The ticket', ui.at(380, 0, 340, 80), deskCall('CheckTicket')) + { active: false },
]);

local room = ui.panel('Room', ui.fill([120, 120, 120, 120]), [
  ui.title('RoomTitle', 'The back room', ui.at(48, -40, 800, 60, 'top_left')),
  waiting(ui.button('Computer', 'Computer', ui.at(-200, 40, 320, 90), s.call('/Screen/Room', 'BtnComputerClick'), primary=true)) + { active: false },
  ui.button('DiaryIcon', 'Diary', ui.at(200, 40, 320, 90), s.call('/Screen/Room', 'OnDiarySmallIconClick')) + { active: false },
  ui.panel('ComputerView', ui.at(0, 0, 900, 500), [
    ui.label('ComputerText', 'Harbour office, the night of the crate. Type the level to play.', ui.at(0, -60, 800, 120, 'top'), align='Center'),
    ui.button('Choose', 'Choose a level', ui.at(0, 60, 360, 80, 'bottom'), s.call('/Screen/Room', 'OpenLevelChooseUI'), primary=true),
  ], raised=true) + { active: false, components+: [
    s.component('Button'),
    s.component('UIComputerDetailComponent', { saveLoadcom: keeper, eventHandler: s.call('/Screen/Room', 'OnCloseComputerDetail') }),
  ] },
  desk,
  ui.panel('Mini', ui.at(0, -120, 600, 100, 'top'), [
    ui.button('MiniLevel0', 'Evidence: harbour', ui.at(0, 0, 520, 70), s.call('/Screen/Room', 'OnOpenSmallEvidenceWall', 0)),
  ]) + { active: false, components+: [
    s.component('UIEvidenceWallMiniForm', { LstButtons: ['./MiniLevel0'], GameSaveCom: keeper, LevelRoundFinishEvent: 'Play_HubRoundChime' }),
  ] },
]) + { active: false, components+: [s.component('UIExpRoom', {
  BtnComputer: './Computer', BtnComputerDetail: './ComputerView', LevelChooseObject: '/Screen/LevelChoice',
  EvidenceWall: '/Screen/Wall', GameSaveCom: keeper, NewGameSoundEvent: 'Play_HubWelcome', SoundEventForFirstComputerClick: 'Play_HubRoundChime',
  ListEventRelated: ['Play_HubDesk0'], BtnDiarySmallIcon: './DiaryIcon', DiaryComponent: '/Screen/Diary', MiniEvidence: './Mini',
})] };

local levelChoice = ui.panel('LevelChoice', ui.at(0, 0, 700, 400), [
  ui.label('ChoiceText', 'Level number', ui.at(0, -40, 600, 50, 'top'), align='Center'),
  ui.field('Typed', '0', ui.at(0, 20, 300, 70)),
  ui.button('Enter', 'Enter the level', ui.at(-150, 50, 260, 70, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnClickEnterLevel')),
  ui.button('Done', 'Back from it', ui.at(150, 50, 260, 70, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnFinishClick'), primary=true),
], raised=true) + { active: false, components+: [s.component('UILevelChooseComponent', {
  InputLevel: './Typed', saveLoadCom: keeper, DiaryCom: '/Screen/Diary', LstSceneMapper: [2],
})] };

// Below the room's title, which it would cover.
local diary = ui.panel('Diary', ui.at(0, -60, 1100, 640), [
  ui.title('DiaryTitle', '', ui.at(40, -30, 900, 60, 'top_left')),
  ui.label('DiaryDate', '', ui.at(40, -100, 900, 40, 'top_left'), color=ui.colors.dim),
  ui.label('DiaryText', '', ui.at(40, -160, 1000, 300, 'top_left')),
  ui.label('DiaryClue', 'A crate number, circled twice.', ui.at(40, 120, 800, 40, 'bottom_left'), color=ui.colors.amber) + { active: false },
  ui.button('CloseDiary', 'Close the diary', ui.at(-40, 40, 300, 70, 'bottom_right'), s.call('/Screen/Diary', 'CloseDiary', false), primary=true),
], raised=true) + { active: false, components+: [s.component('UIDiaryComponent', {
  TxtLeftDiary: './DiaryText', TxtDiaryTitle: './DiaryTitle', TxtDiaryTitleDate: './DiaryDate', KeyDiaryTitle: 'HubDiaryTitle',
  LstDiaryInfo: [{ KeyDiaryTitle: 'HubDiaryDate0', KeyDiaryLeftContent: 'HubDiaryPage0' }], ListEventDiary: ['Play_HubDesk0'],
  LstEvidenceInDiary: ['./DiaryClue'], DiaryButton: '/Screen/Room/DiaryIcon', SmallComputer: '/Screen/Room/Computer',
})] };

// Below the room's title, as the diary is.
local wall = ui.panel('Wall', ui.at(0, -60, 1100, 640), [
  ui.title('WallTitle', 'Evidence', ui.at(40, -30, 600, 60, 'top_left')),
  s.object('Layout0', [ui.fill([40, 120, 40, 100]), s.component('UIEvidenceWallLayout', { EvidenceWall: '/Screen/Wall', TargetLevelID: 0, LstButton: ['./Pic0'] })], [
    ui.label('Note0', 'Crate 15 never arrived.', ui.at(0, -160, 800, 60), align='Center'),
    ui.button('Pic0', '', ui.at(0, 40, 384, 252), s.call('/Screen/Wall', 'OpenEvidenceDetail', 0)) + { active: false },
  ]),
  ui.button('CloseWall', 'Back to the room', ui.at(-40, 40, 320, 70, 'bottom_right'), s.call('/Screen/Wall', 'OnCloseWallBtnClick')),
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
  ui.label('DetailHint', 'Right click to go back', ui.at(0, 60, 600, 40, 'bottom'), align='Center', color=ui.colors.dim),
], more={ active: false });

// The ticket, and a picture of it kept for later.
local ticket = ui.panel('TicketView', ui.at(0, 0, 700, 360), [
  ui.title('TicketTitle', 'Night ferry, single', ui.at(40, -30, 620, 60, 'top_left')),
  ui.label('TicketText', 'Crate 15, to be collected at the harbour office, 6 a.m.', ui.at(40, -110, 620, 120, 'top_left')),
  ui.button('KeepTicket', 'Keep a picture', ui.at(0, 40, 320, 70, 'bottom'),
            s.call('/TicketCamera', 'CaptureCanvas.TakeScreenShot'), primary=true),
  ui.button('PutBack', 'Put it back', ui.at(-24, 24, 200, 56, 'top_right'), s.call('/Screen/TicketView', 'SceneObject.SetActive', false), size=22),
], raised=true) + { active: false };

local startPanel = ui.panel('StartPanel', ui.at(0, 0, 700, 420), [
  ui.title('StartTitle', 'Between chapters', ui.at(0, -50, 600, 60, 'top')),
  ui.button('NewBtn', 'New visit', ui.at(0, 40, 400, 80), s.call('/Screen/StartPanel', 'NewGame'), primary=true),
  ui.button('LoadBtn', 'Go on', ui.at(0, -70, 400, 80), s.call('/Screen/StartPanel', 'LoadGame')),
], raised=true) + { components+: [s.component('GameSaveAndLoadComponent', {
  BtnNewGame: './NewBtn', BtnLoadGame: './LoadBtn', ExpRoom: '/Screen/Room',
})] };

[
  ui.pictures,
  sound.bank('HubRoom_ENG', {
    HubWelcome: line('HubWelcome', 'The back room again. Start with the computer.'),
    HubDesk0: line('HubDesk0', 'The harbour office. Somebody signed for a crate that never came.'),
    HubEvidence0: line('HubEvidence0', 'Crate fifteen. Remember the number.'),
    HubRoundChime: sound.ui(sound.chime()),
  }),
  { texts: {
    HubDiaryTitle: { en: 'Diary', zh: '日记' },
    HubDiaryDate0: { en: 'The harbour, a Tuesday', zh: '港口，星期二' },
    HubDiaryPage0: { en: 'I heard the clerk lie about the crate. The ledger says it was signed for at six.', zh: '我听见职员在木箱的事上撒了谎。账簿上写着六点签收。' },
  } },
  s.scene('HubRoom', [
    s.object('Banks', [s.component('BankLoader', { bank: 'HubRoom_ENG' })]),
    ui.canvas('Screen', [startPanel, room, levelChoice, diary, wall, detail, ticket], ground=true),
    // Pictures the room's canvas on its own; the walk's wake-up shows it.
    s.object('TicketCamera', [s.component('CanvasScreenShot'),
                              s.component('CaptureCanvas', { canvasToSreenShot: '/Screen', StrScreenShotFileName: 'HubTicket' })]),
  ]),
]
