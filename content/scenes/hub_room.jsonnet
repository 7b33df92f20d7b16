// The 2D hub room: a start panel, then the back room drawn as a room: the evidence board on the wall, the computer,
// the diary and the folded diary on the desk, each a picture that a click acts on. Each step waits for its narration:
// the welcome, the computer's note on the harbour, the diary page, the evidence wall's reading. The computer's view
// and its level choice go back to the room on a right click, in them or beside them, or on Escape; a level marked
// played says so above the room. A picture on the wall opens at its own size until a right click. The folded diary
// opens at its tab onto its page and the ferry ticket tucked there; a picture of the ticket is kept for the walk's
// store room, and a sign says so.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet';

// A line of the room's narrator in one language.
local line(name, language, text) = sound.voice(sound.speech(name, language, text, sound.voices.alto));
local keeper = '/Screen/StartPanel';
// Labels and buttons whose texts follow the language; their texts are in `texts` below.
local said = ui.said, keyed = ui.labelled;
// Made clickable when its narration ends.
local waiting(button) = button + { components: [if c.type == 'Button' then c + { interactable: false } else c for c in button.components] };

// A thing in the room drawn by its picture, which a click acts on, with its name on a tag below it; its "Label" takes
// the words, as a kit button's does.
local thing(name, picture, frame, clicked, tagWidth=260) =
  s.object(name, [frame,
                  { type: 'Image', sprite: 'Pictures/Hub/' + picture, color: '#ffffff' },
                  // The outline goes with the click: the thing may hide and come back away from the pointer.
                  { type: 'Button', clicked: s.call('./Hover', 'Image.enabled', false) + clicked, navigable: true,
                    tints: { normal: '#ffffff', hovered: '#ffffff', pressed: '#c9c9c9', selected: '#ffffff', disabled: '#8a8a8a80' } },
                  { type: 'EventTrigger', enter: s.call('./Hover', 'Image.enabled', true), exit: s.call('./Hover', 'Image.enabled', false) }], [
    ui.image('Tag', ui.at(0, -52, tagWidth, 44, 'bottom'), '#0b1626cc', 'Pictures/UI/Panel'),
    ui.label('Label', '', ui.at(0, -50, tagWidth - 16, 40, 'bottom'), size=24, align='Center', fit=true),
    s.object('Hover', [ui.fill([-6, -6, -6, -6]), { type: 'Image', sprite: 'Pictures/UI/Outline', color: ui.colors.amber, takes_hits: false,
                                                     enabled: false }]),
  ]);
// A view over the room: a dimmed backdrop that takes every click, and a card of the given size in its middle.
local backdrop(name, frame, children, cardSprite='Pictures/UI/Panel', cardColor=ui.colors.raised) =
  s.object(name, [ui.fill(), { type: 'Image', color: '#0b1626d9' }], [
    s.object('Card', [frame, { type: 'Image', sprite: cardSprite, color: cardColor, takes_hits: false }],
             if cardSprite == 'Pictures/UI/Panel' then [ui.rim()] else []),
  ] + children);
// Where a child of a backdrop goes: `anchor`'s point of a card of `size` at `centre`, moved by x and y.
local onCard(size, centre, x, y, width, height, anchor) =
  local corner = {
    center: [0, 0], top: [0, 1], bottom: [0, -1], left: [-1, 0], right: [1, 0],
    top_left: [-1, 1], top_right: [1, 1], bottom_left: [-1, -1], bottom_right: [1, -1],
  }[anchor], pivot = {
    center: [0, 0], top: [0, -1], bottom: [0, 1], left: [1, 0], right: [-1, 0],
    top_left: [1, -1], top_right: [-1, -1], bottom_left: [1, 1], bottom_right: [-1, 1],
  }[anchor];
  ui.at(centre[0] + corner[0] * size[0] / 2 + x + pivot[0] * width / 2,
        centre[1] + corner[1] * size[1] / 2 + y + pivot[1] * height / 2, width, height);
// A sign that says what a click did, above everything, and goes after a few seconds.
local sign(name, key) =
  s.object(name, [ui.at(0, -40, 760, 64, 'top'), { type: 'Image', sprite: 'Pictures/UI/Panel', color: ui.colors.amber },
                  s.component('UITimeExecuteHandler', { TimeForMoving: 3, EventHandler: s.call('/Signs/' + name, 'SceneObject.SetActive', false) })], [
    said(ui.label('Text', '', ui.fill([20, 4, 20, 4]), size=26, align='Center', color=ui.colors.amberText, bold=true, fit=true), key),
  ], more={ active: false });
local signs = ['PlayedSign', 'KeptSign'];
local showSign(name) = std.flattenArrays([s.call('/Signs/' + other, 'SceneObject.SetActive', false) for other in signs]) +
                       s.call('/Signs/' + name, 'SceneObject.SetActive', true) + s.call('/Signs/' + name, 'UITimeExecuteHandler.StartPlay');
// Back to the room from the computer's views, by a right click anywhere or by Escape.
local backToRoom(view) = s.call('/Screen/' + view, 'SceneObject.SetActive', false) + s.call('/Screen/Room', 'OnCloseComputerDetail');

// The desk's folded diary: open it, unfold it at its tab, which shows its page and the ticket tucked there, fold it
// away, and look at the ticket it held.
local deskCall(method, arg=null) = s.call('/Screen/Room/Desk', method, arg);
local tabSize = [980, 660];
local desk = s.object('Desk', [ui.fill(), s.component('UIDeskComponent', {
  BtnDiary: './DeskDiary', BtnDiaryFold: './DiaryFold', BtnDiaryUnFold: './DiaryUnFold', BtnDiarySmall: './DiarySmall',
  BtnTicket: './Ticket', SceneTicket: '/Screen/TicketView',
})], [
  keyed(thing('DeskDiary', 'FoldedDiary', ui.at(430, -140, 240, 160), deskCall('DiaryOpened')), 'HubRoomDeskDiary'),
  keyed(thing('DiaryFold', 'OpenDiary', ui.at(430, -150, 300, 180), deskCall('DiaryTagOpened', 0), tagWidth=300), 'HubRoomDiaryTab') + { active: false },
  // Open at the tab: the page there at once, over the room, and the ticket tucked in it.
  backdrop('DiaryUnFold', ui.at(0, 0, tabSize[0], tabSize[1]), [
    ui.image('TabPicture', onCard(tabSize, [0, 0], 0, -30, 760, 440, 'top'), '#ffffff', 'Pictures/Hub/DiaryTab'),
    said(ui.label('TabPage', '', onCard(tabSize, [0, 0], 0, 116, 880, 70, 'bottom'), size=26, align='Center'), 'HubRoomTabPage'),
    keyed(ui.button('FoldAway', '', onCard(tabSize, [0, 0], 0, 28, 300, 70, 'bottom'), deskCall('CloseUnfoldDiary'), primary=true),
          'HubRoomDiaryFold'),
  ]) + { active: false },
  s.object('DiarySmall', [ui.at(430, -140, 240, 160), { type: 'Image', sprite: 'Pictures/Hub/FoldedDiary', color: '#ffffff', takes_hits: false }], [
    ui.image('Tag', ui.at(0, -52, 260, 44, 'bottom'), '#0b1626cc', 'Pictures/UI/Panel'),
    said(ui.label('Label', '', ui.at(0, -50, 244, 40, 'bottom'), size=24, align='Center', color=ui.colors.dim, fit=true), 'HubRoomPageMissing'),
  ], more={ active: false }),
  keyed(thing('Ticket', 'Ticket', ui.at(660, -150, 200, 92), deskCall('CheckTicket'), tagWidth=200), 'HubRoomTicket') + { active: false },
]);

// The opened computer: its screen, what it says, the way to the level choice and the way back.
local screenSize = [1000, 600];
local computerView = backdrop('ComputerView', ui.at(0, 0, screenSize[0], screenSize[1]), [
  said(ui.title('ScreenTitle', '', onCard(screenSize, [0, 0], 80, -64, 800, 56, 'top_left'), size=36), 'HubRoomComputer'),
  said(ui.label('ComputerText', '', onCard(screenSize, [0, 0], 0, -150, 860, 120, 'top'), align='Center', color=ui.colors.amber), 'HubRoomComputerText'),
  keyed(ui.button('Choose', '', onCard(screenSize, [0, 0], 0, 140, 400, 80, 'bottom'), s.call('/Screen/Room', 'OpenLevelChooseUI'), primary=true), 'HubRoomChoose'),
  said(ui.label('BackHint', '', onCard(screenSize, [0, 0], 0, 70, 860, 40, 'bottom'), size=22, align='Center', color=ui.colors.dim), 'HubRoomBackHint'),
], cardSprite='Pictures/Hub/Screen', cardColor='#ffffff') + { active: false, components+: [
  s.component('Button'),
  s.component('UIComputerDetailComponent', { saveLoadcom: keeper, eventHandler: s.call('/Screen/Room', 'OnCloseComputerDetail') }),
  s.component('KeyShortcut', { Key: 'Escape', Released: s.call('/Screen/Room', 'OnCloseComputerDetail') }),
] };

local room = s.object('Room', [ui.at(0, 0, 1680, 840), { type: 'Image', sprite: 'Pictures/Hub/Room', color: '#ffffff' }], [
  said(ui.title('RoomTitle', '', ui.at(48, -40, 800, 60, 'top_left')), 'HubRoomTitle'),
  // The board on the wall, which the small evidence form pins its cards on.
  said(ui.label('BoardTitle', '', ui.at(-460, -62, 520, 40), size=24, align='Center', color=ui.colors.dim, bold=true), 'HubRoomBoard'),
  waiting(keyed(thing('Computer', 'Computer', ui.at(140, -50, 340, 280), s.call('/Screen/Room', 'BtnComputerClick')), 'HubRoomComputer')) + { active: false },
  keyed(thing('DiaryIcon', 'Diary', ui.at(-280, -145, 220, 150), s.call('/Screen/Room', 'OnDiarySmallIconClick'), tagWidth=220), 'HubDiaryTitle') + { active: false },
  s.object('Mini', [ui.at(-460, 140, 528, 328), s.component('UIEvidenceWallMiniForm', {
    LstButtons: ['./MiniLevel0'], GameSaveCom: keeper, LevelRoundFinishEvent: 'Play_HubRoundChime',
  })], [
    keyed(thing('MiniLevel0', 'Card', ui.at(0, 20, 300, 180), s.call('/Screen/Room', 'OnOpenSmallEvidenceWall', 0), tagWidth=280), 'HubRoomMini0'),
  ], more={ active: false }),
  // Above the board, which its diary's page covers when open at the tab.
  desk,
  computerView,
]) + { active: false, components+: [s.component('UIExpRoom', {
  BtnComputer: './Computer', BtnComputerDetail: './ComputerView', LevelChooseObject: '/Screen/LevelChoice',
  EvidenceWall: '/Screen/Wall', GameSaveCom: keeper, NewGameSoundEvent: 'Play_HubWelcome', SoundEventForFirstComputerClick: 'Play_HubRoundChime',
  ListEventRelated: ['Play_HubDesk0'], BtnDiarySmallIcon: './DiaryIcon', DiaryComponent: '/Screen/Diary', MiniEvidence: './Mini',
})] };

// The level choice by number: what to type, the field, playing the level or marking it played; a right click
// anywhere or Escape goes back to the room, as from the computer.
local choiceSize = [860, 500];
local levelChoice = backdrop('LevelChoice', ui.at(0, 0, choiceSize[0], choiceSize[1]), [
  said(ui.title('ChoiceText', '', onCard(choiceSize, [0, 0], 48, -36, 760, 56, 'top_left'), size=36), 'HubRoomLevelNumber'),
  said(ui.label('ChoiceHint', '', onCard(choiceSize, [0, 0], 48, -104, 760, 70, 'top_left')), 'HubRoomLevelHint'),
  ui.field('Typed', '0', onCard(choiceSize, [0, 0], 0, -200, 200, 70, 'top'), text='0', limit=2),
  keyed(ui.button('Enter', '', onCard(choiceSize, [0, 0], -190, 100, 340, 76, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnClickEnterLevel'), primary=true), 'HubRoomEnter'),
  keyed(ui.button('Done', '', onCard(choiceSize, [0, 0], 190, 100, 340, 76, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnFinishClick')), 'HubRoomDone'),
  said(ui.label('BackHint', '', onCard(choiceSize, [0, 0], 0, 36, 760, 40, 'bottom'), size=22, align='Center', color=ui.colors.dim), 'HubRoomBackHint'),
]) + { active: false, components+: [
  s.component('UILevelChooseComponent', {
    InputLevel: './Typed', saveLoadCom: keeper, DiaryCom: '/Screen/Diary', LstSceneMapper: [2],
    // Marked played: the room comes back under the diary, if it opens, and says what happened.
    Finished: s.call('/Screen/Room', 'OnCloseComputerDetail') + showSign('PlayedSign'),
  }),
  s.component('UIComputerDetailComponent', { saveLoadcom: keeper, eventHandler: backToRoom('LevelChoice') }),
  s.component('KeyShortcut', { Key: 'Escape', Released: backToRoom('LevelChoice') }),
] };

// The diary: its page over the room; closing it (or a right click) goes back to the room.
local pageSize = [1100, 640];
local ink = '#2a2418';
local diary = backdrop('Diary', ui.at(0, -20, pageSize[0], pageSize[1]), [
  ui.title('DiaryTitle', '', onCard(pageSize, [0, -20], 60, -44, 440, 60, 'top_left')) + { components: [c + (if c.type == 'Text' then { color: ink } else {}) for c in super.components] },
  ui.label('DiaryDate', '', onCard(pageSize, [0, -20], 60, -110, 440, 40, 'top_left'), color='#6a5e48'),
  ui.label('DiaryText', '', onCard(pageSize, [0, -20], 60, -170, 440, 200, 'top_left'), color=ink),
  said(ui.label('DiaryClue', '', onCard(pageSize, [0, -20], -60, -60, 420, 120, 'top_right'), size=30, color='#b8362a', bold=true), 'HubRoomDiaryClue') + { active: false },
  said(ui.label('DiaryHint', '', onCard(pageSize, [0, -20], -60, 130, 420, 40, 'bottom_right'), size=22, align='Right', color='#6a5e48'), 'HubRoomDiaryHint'),
  keyed(ui.button('CloseDiary', '', onCard(pageSize, [0, -20], -60, 48, 320, 70, 'bottom_right'), s.call('/Screen/Diary', 'CloseDiary', false), primary=true), 'HubRoomCloseDiary'),
], cardSprite='Pictures/Hub/DiaryPage', cardColor='#ffffff') + { active: false, components+: [s.component('UIDiaryComponent', {
  TxtLeftDiary: './DiaryText', TxtDiaryTitle: './DiaryTitle', TxtDiaryTitleDate: './DiaryDate', KeyDiaryTitle: 'HubDiaryTitle',
  LstDiaryInfo: [{ KeyDiaryTitle: 'HubDiaryDate0', KeyDiaryLeftContent: 'HubDiaryPage0' }], ListEventDiary: ['Play_HubDesk0'],
  LstEvidenceInDiary: ['./DiaryClue'], DiaryButton: '/Screen/Room/DiaryIcon', SmallComputer: '/Screen/Room/Computer',
})] };

// The evidence wall: the board of one level, its pictures pinned on it; a picture opens at its own size.
local wallSize = [1100, 640];
local wall = backdrop('Wall', ui.at(0, -20, wallSize[0], wallSize[1]), [
  said(ui.title('WallTitle', '', onCard(wallSize, [0, -20], 0, -36, 600, 60, 'top'), size=40) + { components: [c + (if c.type == 'Text' then { alignment: 'Center' } else {}) for c in super.components] }, 'HubRoomEvidence'),
  s.object('Layout0', [onCard(wallSize, [0, -20], 0, 0, 1020, 460, 'center'), s.component('UIEvidenceWallLayout', { EvidenceWall: '/Screen/Wall', TargetLevelID: 0, LstButton: ['./Pic0'] })], [
    keyed(thing('Pic0', 'CrateFifteen', ui.at(-170, 10, 384, 252), s.call('/Screen/Wall', 'OpenEvidenceDetail', 0), tagWidth=380), 'HubRoomPicCaption') +
    { active: false },
    s.object('Note0', [ui.at(290, 30, 320, 200), { type: 'Image', sprite: 'Pictures/Hub/Card', color: '#ffffff', takes_hits: false }], [
      said(ui.label('Text', '', ui.fill([24, 20, 24, 40]), size=28, align='Center', color=ink), 'HubRoomNote0'),
    ]),
  ]),
  said(ui.label('WallHint', '', onCard(wallSize, [0, -20], 40, 44, 600, 40, 'bottom_left'), size=22, color=ui.colors.text), 'HubRoomWallHint'),
  keyed(ui.button('CloseWall', '', onCard(wallSize, [0, -20], -40, 36, 320, 70, 'bottom_right'), s.call('/Screen/Wall', 'OnCloseWallBtnClick')), 'HubRoomBackToRoom'),
], cardSprite='Pictures/Hub/Wall', cardColor='#ffffff') + { active: false, components+: [s.component('UIEvidenceWall', {
  saveLoadcom: keeper, ExpRoomCom: '/Screen/Room', BtnDiarySmallIcon: '/Screen/Room/DiaryIcon', ComputerObject: '/Screen/Room/Computer',
  ListEvidenceEvent: ['Play_HubEvidence0'], ListEvidenceInfo: [{ levelID: 0, LstEvidence: ['Pictures/Hub/CrateFifteen'] }],
  LstEvidenceWallLayout: ['./Layout0'], EvidenceDetail: '/Screen/Detail',
})] };

// One picture of the wall at its own size; a right click goes back to the wall.
local detail = s.object('Detail', [ui.fill(), s.component('Image', { color: '#0b1626e6' }), s.component('UIEvidenceDetail', {
  ImageOfEvidenceDetail: './Picture', ExpRoomComponent: '/Screen/Room', EvidenceWall: '/Screen/Wall', saveLoadCom: keeper,
})], [
  ui.image('Picture', ui.at(0, 20, 640, 420), color='#ffffff'),
  said(ui.label('DetailCaption', '', ui.at(0, -240, 800, 44), align='Center'), 'HubRoomDetailCaption'),
  said(ui.label('DetailHint', '', ui.at(0, 60, 600, 40, 'bottom'), align='Center', color=ui.colors.dim), 'HubRoomRightClick'),
], more={ active: false });

// The ticket, and a picture of it kept for later.
local ticketSize = [760, 620];
local ticket = backdrop('TicketView', ui.at(0, 0, ticketSize[0], ticketSize[1]), [
  said(ui.title('TicketTitle', '', onCard(ticketSize, [0, 0], 40, -30, 460, 60, 'top_left')), 'HubRoomTicketTitle'),
  keyed(ui.button('PutBack', '', onCard(ticketSize, [0, 0], -24, -30, 220, 56, 'top_right'), s.call('/Screen/TicketView', 'SceneObject.SetActive', false) + s.call('/Screen/Room/Desk/Ticket', 'SceneObject.SetActive', true), size=22), 'HubRoomPutBack'),
  ui.image('TicketPicture', onCard(ticketSize, [0, 0], 0, -110, 520, 240, 'top'), '#ffffff', 'Pictures/Hub/Ticket'),
  said(ui.label('TicketText', '', onCard(ticketSize, [0, 0], 40, -370, 680, 80, 'top_left'), align='Center'), 'HubRoomTicketText'),
  keyed(ui.button('KeepTicket', '', onCard(ticketSize, [0, 0], 0, 40, 340, 70, 'bottom'),
                  s.call('/TicketCamera', 'CaptureCanvas.TakeScreenShot') + showSign('KeptSign'), primary=true), 'HubRoomKeepTicket'),
]) + { active: false };

local startPanel = ui.panel('StartPanel', ui.at(0, 0, 700, 420), [
  said(ui.title('StartTitle', '', ui.at(0, -60, 600, 60, 'top')) + { components: [c + (if c.type == 'Text' then { alignment: 'Center' } else {}) for c in super.components] }, 'HubRoomStartTitle'),
  keyed(ui.button('NewBtn', '', ui.at(0, 10, 400, 80), s.call('/Screen/StartPanel', 'NewGame'), primary=true), 'HubRoomNewVisit'),
  keyed(ui.button('LoadBtn', '', ui.at(0, -100, 400, 80), s.call('/Screen/StartPanel', 'LoadGame')), 'HubRoomGoOn'),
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
                                    zh: '港务室。有人签收了一只从没到过的木箱。' }[l]),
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
    HubRoomBoard: { en: 'Evidence board', zh: '证据板' },
    HubRoomComputer: { en: 'Computer', zh: '电脑' },
    HubRoomComputerText: { en: 'Harbour office, the night of the crate. Choose the level to play, or mark one played.',
                           zh: '港务室，木箱那一夜。选择要玩的关卡，或把一关记为已玩。' },
    HubRoomChoose: { en: 'Choose a level', zh: '选择关卡' },
    HubRoomBackHint: { en: 'Right click or Esc: back to the room', zh: '右键或 Esc：回到房间' },
    HubRoomMini0: { en: 'The harbour', zh: '港口' },
    HubRoomLevelNumber: { en: 'Which level?', zh: '哪一关？' },
    HubRoomLevelHint: { en: 'Type its number. 0 is the harbour, the night of the crate.', zh: '输入关卡编号。0 是港口，木箱那一夜。' },
    HubRoomEnter: { en: 'Play the level', zh: '进入关卡' },
    HubRoomDone: { en: 'Mark it played', zh: '记为已玩' },
    HubRoomPlayed: { en: 'The level counts as played.', zh: '这一关已记为玩过。' },
    HubRoomDiaryClue: { en: 'A crate number, circled twice: 15.', zh: '一个木箱编号，圈了两次：15。' },
    HubRoomDiaryHint: { en: 'Right click: close', zh: '右键：合上' },
    HubRoomCloseDiary: { en: 'Close the diary', zh: '合上日记' },
    HubRoomEvidence: { en: 'Evidence: the harbour', zh: '证据：港口' },
    HubRoomNote0: { en: 'Crate 15 never arrived.', zh: '十五号木箱从没到过。' },
    HubRoomWallHint: { en: 'Click a picture to see it whole.', zh: '点击照片查看原图。' },
    HubRoomBackToRoom: { en: 'Back to the room', zh: '回到房间' },
    HubRoomPicCaption: { en: 'Crate 15', zh: '十五号木箱' },
    HubRoomDetailCaption: { en: 'Crate 15, and its empty shelf', zh: '十五号木箱，和它空着的架子' },
    HubRoomRightClick: { en: 'Right click to go back', zh: '右键返回' },
    HubRoomDeskDiary: { en: 'The folded diary', zh: '折起的日记' },
    HubRoomDiaryTab: { en: 'Open at the tab', zh: '从书签处翻开' },
    HubRoomTabPage: { en: 'At the tab: a ferry ticket tucked in, and the stub of a page torn out.', zh: '书签处夹着一张渡轮船票，旁边一页被撕掉了。' },
    HubRoomDiaryFold: { en: 'Fold it away', zh: '合起收好' },
    HubRoomPageMissing: { en: 'A page is missing.', zh: '少了一页。' },
    HubRoomTicket: { en: 'The ticket', zh: '船票' },
    HubRoomTicketTitle: { en: 'Night ferry, single', zh: '夜班渡轮，单程' },
    HubRoomTicketText: { en: 'Crate 15, to be collected at the harbour office, 6 a.m.', zh: '十五号木箱，早上六点到港务室领取。' },
    HubRoomKeepTicket: { en: 'Keep a picture', zh: '留一张照片' },
    HubRoomKept: { en: 'Picture kept: it hangs in the store room now.', zh: '照片已留下：现在挂在储藏室里。' },
    HubRoomPutBack: { en: 'Put it back', zh: '放回去' },
  } },
  s.scene('HubRoom', [
    s.object('Banks', [s.component('BankLoader', { bank: 'HubRoom' }),
                       s.component('SoundBankLoader', { Bank_Name_EN: 'HubRoom_ENG', Bank_Name_CN: 'HubRoom_CHS' })]),
    ui.canvas('Screen', [startPanel, room, levelChoice, diary, wall, detail, ticket], ground=true),
    // What a click did, said above the room; it stays out of the picture of the room's canvas.
    ui.canvas('Signs', [sign('PlayedSign', 'HubRoomPlayed'), sign('KeptSign', 'HubRoomKept')], order=5),
    // Pictures the room's canvas on its own; the walk's wake-up shows it.
    s.object('TicketCamera', [s.component('CanvasScreenShot'),
                              s.component('CaptureCanvas', { canvasToSreenShot: '/Screen', StrScreenShotFileName: 'HubTicket' })]),
  ]),
]
