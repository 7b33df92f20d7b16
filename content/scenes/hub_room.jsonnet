// The 2D hub room: a start panel, then the back room drawn as a room: the evidence board on the wall, the computer,
// the diary and the folded diary on the desk, each a picture that a click acts on. Each step waits for its narration:
// the welcome, the computer's note on the level the hub stands on, the diary page, the evidence wall's reading; each of
// the five levels has its note, page, clue, board and card, and the computer has a last note once all are played. The
// computer's view and its level choice go back to the room on a right click, in them or beside them, or on Escape; a
// level marked played says so above the room. A picture on the wall opens at its own size until a right click. The folded diary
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

// What the room holds for each level, in the order of the levels: the computer's note on it, the diary's page and
// clue once it is played, the wall's picture, note and reading, and its card on the board.
local levels = [
  { scene: 'Level01Harbour', picture: 'CrateFifteen',
    name: { en: 'The harbour', zh: '港口' },
    computer: { en: 'The harbour office. Somebody signed for a crate that never came.', zh: '港务室。有人签收了一只从没到过的木箱。' },
    date: { en: 'The harbour, a Tuesday', zh: '港口，星期二' },
    page: { en: 'I heard the clerk lie about the crate. The ledger says it was signed for at six.', zh: '我听见职员在木箱的事上撒了谎。账簿上写着六点签收。' },
    clue: { en: 'A crate number, circled twice: 15.', zh: '一个木箱编号，圈了两次：15。' },
    evidence: { en: 'Evidence: the harbour', zh: '证据：港口' },
    reading: { en: 'Crate fifteen. Remember the number.', zh: '十五号木箱。记住这个号码。' },
    caption: { en: 'Crate 15', zh: '十五号木箱' },
    note: { en: 'Crate 15 never arrived.', zh: '十五号木箱从没到过。' } },
  { scene: 'Level02Printshop', picture: 'TideProof',
    name: { en: 'The printshop', zh: '印刷坊' },
    computer: { en: 'The printshop. The regatta programmes are on the press, and the tide in them is wrong.', zh: '印刷坊。赛船会的节目单正在印，上面的潮汐时间不对。' },
    date: { en: 'The printshop, a Tuesday', zh: '印刷坊，星期二' },
    page: { en: 'The tide table says four. The programmes came off the press saying six. Somebody set that six by hand.', zh: '潮汐表上写的是四点，节目单印出来却是六点。那个六是有人亲手排上去的。' },
    clue: { en: 'A brass four, kept in an apron.', zh: '一个铜字四，藏在围裙里。' },
    evidence: { en: 'Evidence: the printshop', zh: '证据：印刷坊' },
    reading: { en: 'The proof. Six crossed out, and a four in red.', zh: '校样。六被划掉，旁边一个红色的四。' },
    caption: { en: 'The proof', zh: '校样' },
    note: { en: 'High tide at four, not six.', zh: '涨潮在四点，不是六点。' } },
  { scene: 'Level03Ferry', picture: 'Trunks',
    name: { en: 'The ferry', zh: '渡船' },
    computer: { en: 'The ferry to Saltmere. Two trunks alike in the hold, and only one of them for Gull Point.', zh: '去盐沼镇的渡船。货舱里两只一模一样的箱子，只有一只该在鸥角下船。' },
    date: { en: 'The ferry, a Tuesday', zh: '渡船，星期二' },
    page: { en: 'Brown trunks with brass corners, side by side. At Gull Point one went ashore, and somebody went with it.', zh: '两只包铜角的棕色箱子并排放着。到了鸥角，一只下了船，也有人跟着下去了。' },
    clue: { en: 'The same trunks. Not the same owner.', zh: '一样的箱子，不一样的主人。' },
    evidence: { en: 'Evidence: the ferry', zh: '证据：渡船' },
    reading: { en: 'Two trunks. Only one of them went ashore.', zh: '两只箱子。只有一只下了船。' },
    caption: { en: 'The two trunks', zh: '两只箱子' },
    note: { en: 'One trunk went ashore at Gull Point.', zh: '一只箱子在鸥角下了船。' } },
  { scene: 'Level04Bakery', picture: 'RecipeBook',
    name: { en: 'The bakery', zh: '面包房' },
    computer: { en: 'The bakery. The honey cake is due, and the old recipe book has left its shelf.', zh: '面包房。蜂蜜蛋糕要交了，那本旧食谱却不在架子上。' },
    date: { en: 'The bakery, a Tuesday', zh: '面包房，星期二' },
    page: { en: 'The harbourmaster came for the recipe book. It was in the flour store all along: hidden, not lost.', zh: '港务长来取那本食谱。它一直在面粉库里：是被藏起来的，不是丢了。' },
    clue: { en: 'Flour up to the elbows.', zh: '面粉沾到了胳膊肘。' },
    evidence: { en: 'Evidence: the bakery', zh: '证据：面包房' },
    reading: { en: 'The recipe book, under the flour. Somebody wanted it kept.', zh: '食谱在面粉底下。有人想把它留下。' },
    caption: { en: 'The recipe book', zh: '食谱' },
    note: { en: 'Hidden, not lost.', zh: '是藏起来的，不是丢了。' } },
  { scene: 'Level05Observatory', picture: 'Bench',
    name: { en: 'The observatory', zh: '天文台' },
    computer: { en: 'The observatory, the evening before the regatta. By moonrise the lens bench is bare.', zh: '天文台，赛船会前一晚。月亮升起时，放透镜的工作台已经空了。' },
    date: { en: 'The observatory, a Tuesday', zh: '天文台，星期二' },
    page: { en: 'The great lens was wrapped, lifted and carried out. Whoever took it had help, and knew the way.', zh: '那块大透镜被包好、抬起、搬了出去。拿走它的人有帮手，也认得路。' },
    clue: { en: 'Felt on both faces.', zh: '两面都垫上毛毡。' },
    evidence: { en: 'Evidence: the observatory', zh: '证据：天文台' },
    reading: { en: 'The bare bench. The lens did not leave in one pair of hands.', zh: '空了的工作台。透镜不是一个人搬走的。' },
    caption: { en: 'The bare bench', zh: '空工作台' },
    note: { en: 'More than one pair of hands.', zh: '不止一双手。' } },
];
local levelRange = std.range(0, std.length(levels) - 1);
// The computer's note once every level is played: the hub stands one past the last.
local allPlayed = { en: 'Every recording of that day is heard. Type a number to hear one again.', zh: '那一天的录音都听完了。输入编号，可以再听一段。' };
// Where each level's card sits on the board: three above, two below.
local cardAt = [[-170, 86], [0, 86], [170, 86], [-85, -66], [85, -66]];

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
  // The child's point of that side lies on the card's, so its middle stands in from there by half its own size.
  local corner = {
    center: [0, 0], top: [0, 1], bottom: [0, -1], left: [-1, 0], right: [1, 0],
    top_left: [-1, 1], top_right: [1, 1], bottom_left: [-1, -1], bottom_right: [1, -1],
  }[anchor];
  ui.at(centre[0] + corner[0] * (size[0] - width) / 2 + x, centre[1] + corner[1] * (size[1] - height) / 2 + y, width, height);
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
  // The diary once read, its remark on a line of its own under the diary's name; first, so that the diary drawn over it
  // keeps its outline. It stands in for the diary while the ticket is out; opening the diary puts it away until the
  // diary is folded again.
  s.object('DiarySmall', [ui.at(430, -140, 240, 160), { type: 'Image', sprite: 'Pictures/Hub/FoldedDiary', color: '#ffffff', takes_hits: false }], [
    ui.image('Tag', ui.at(0, -100, 260, 44, 'bottom'), '#0b1626cc', 'Pictures/UI/Panel'),
    said(ui.label('Label', '', ui.at(0, -98, 244, 40, 'bottom'), size=24, align='Center', color=ui.colors.dim, fit=true), 'HubRoomPageMissing'),
  ], more={ active: false }),
  keyed(thing('DeskDiary', 'FoldedDiary', ui.at(430, -140, 240, 160),
              deskCall('DiaryOpened') + s.call('/Screen/Room/Desk/DiarySmall', 'SceneObject.SetActive', false)), 'HubRoomDeskDiary'),
  keyed(thing('DiaryFold', 'OpenDiary', ui.at(430, -150, 300, 180), deskCall('DiaryTagOpened', 0), tagWidth=300), 'HubRoomDiaryTab') + { active: false },
  // Open at the tab: the page there at once, over the room, and the ticket tucked in it.
  backdrop('DiaryUnFold', ui.at(0, 0, tabSize[0], tabSize[1]), [
    ui.image('TabPicture', onCard(tabSize, [0, 0], 0, -30, 760, 440, 'top'), '#ffffff', 'Pictures/Hub/DiaryTab'),
    said(ui.label('TabPage', '', onCard(tabSize, [0, 0], 0, 116, 880, 70, 'bottom'), size=26, align='Center'), 'HubRoomTabPage'),
    keyed(ui.button('FoldAway', '', onCard(tabSize, [0, 0], 0, 28, 300, 70, 'bottom'), deskCall('CloseUnfoldDiary'), primary=true),
          'HubRoomDiaryFold'),
  ]) + { active: false },
  keyed(thing('Ticket', 'Ticket', ui.at(660, -150, 200, 92), deskCall('CheckTicket'), tagWidth=200), 'HubRoomTicket') + { active: false },
]);

// The opened computer: its screen, what it says, the way to the level choice and the way back.
local screenSize = [1000, 600];
local computerView = backdrop('ComputerView', ui.at(0, 0, screenSize[0], screenSize[1]), [
  said(ui.title('ScreenTitle', '', onCard(screenSize, [0, 0], 80, -64, 800, 56, 'top_left'), size=36), 'HubRoomComputer'),
  said(ui.label('ComputerText', '', onCard(screenSize, [0, 0], 0, -150, 860, 120, 'top'), align='Center', color=ui.colors.amber), 'HubRoomComputerText'),
  // The level choice opens without the word of a number refused earlier.
  keyed(ui.button('Choose', '', onCard(screenSize, [0, 0], 0, 140, 400, 80, 'bottom'),
                  s.call('/Screen/LevelChoice/Refused', 'SceneObject.SetActive', false) + s.call('/Screen/Room', 'OpenLevelChooseUI'), primary=true),
        'HubRoomChoose'),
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
    LstButtons: ['./MiniLevel%d' % i for i in levelRange], GameSaveCom: keeper, LevelRoundFinishEvent: 'Play_HubRoundChime',
  })], [
    keyed(thing('MiniLevel%d' % i, 'Card', ui.at(cardAt[i][0], cardAt[i][1], 136, 84), s.call('/Screen/Room', 'OnOpenSmallEvidenceWall', i), tagWidth=160), 'HubRoomMini%d' % i)
    for i in levelRange
  ], more={ active: false }),
  // Above the board, which its diary's page covers when open at the tab.
  desk,
  computerView,
]) + { active: false, components+: [s.component('UIExpRoom', {
  BtnComputer: './Computer', BtnComputerDetail: './ComputerView', LevelChooseObject: '/Screen/LevelChoice',
  EvidenceWall: '/Screen/Wall', GameSaveCom: keeper, NewGameSoundEvent: 'Play_HubWelcome', SoundEventForFirstComputerClick: 'Play_HubRoundChime',
  ListEventRelated: ['Play_HubDesk%d' % i for i in std.range(0, std.length(levels))], BtnDiarySmallIcon: './DiaryIcon', DiaryComponent: '/Screen/Diary', MiniEvidence: './Mini',
})] };

// The level choice by number: what to type, the field, playing the level or marking it played; a right click
// anywhere or Escape goes back to the room, as from the computer.
local choiceSize = [860, 500];
local levelChoice = backdrop('LevelChoice', ui.at(0, 0, choiceSize[0], choiceSize[1]), [
  said(ui.title('ChoiceText', '', onCard(choiceSize, [0, 0], 48, -36, 760, 56, 'top_left'), size=36), 'HubRoomLevelNumber'),
  // The levels' numbers, on two lines of their own.
  said(ui.label('ChoiceHint', '', onCard(choiceSize, [0, 0], 48, -100, 760, 36, 'top_left'), fit=true), 'HubRoomLevelHint'),
  said(ui.label('ChoiceHint2', '', onCard(choiceSize, [0, 0], 48, -138, 760, 36, 'top_left'), fit=true), 'HubRoomLevelHint2'),
  ui.field('Typed', '0', onCard(choiceSize, [0, 0], 0, -200, 200, 70, 'top'), text='0', limit=2),
  // Between the field and the buttons, for a while: what was typed names no level.
  said(ui.label('Refused', '', onCard(choiceSize, [0, 0], 0, -280, 760, 34, 'top'), size=24, align='Center', color=ui.colors.amber, fit=true),
       'HubRoomNoSuchLevel') + { active: false, components+: [
    s.component('UITimeExecuteHandler', { TimeForMoving: 3, EventHandler: s.call('/Screen/LevelChoice/Refused', 'SceneObject.SetActive', false) }),
  ] },
  keyed(ui.button('Enter', '', onCard(choiceSize, [0, 0], -190, 100, 340, 76, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnClickEnterLevel'), primary=true), 'HubRoomEnter'),
  keyed(ui.button('Done', '', onCard(choiceSize, [0, 0], 190, 100, 340, 76, 'bottom'), s.call('/Screen/LevelChoice', 'OnBtnFinishClick')), 'HubRoomDone'),
  said(ui.label('BackHint', '', onCard(choiceSize, [0, 0], 0, 36, 760, 40, 'bottom'), size=22, align='Center', color=ui.colors.dim), 'HubRoomBackHint'),
]) + { active: false, components+: [
  s.component('UILevelChooseComponent', {
    InputLevel: './Typed', saveLoadCom: keeper, DiaryCom: '/Screen/Diary', LstSceneMapper: [std.find(level.scene, import 'build_order.libsonnet')[0] for level in levels],
    // Marked played: the room comes back and says what happened, and the diary opens at the level's page, as it does
    // back from the level itself; the level's board reads out only once its page has been read.
    Finished: s.call('/Screen/Room', 'OnCloseComputerDetail') + showSign('PlayedSign') + s.call('/Screen/Room', 'OnDiarySmallIconClick'),
    Refused: s.call('/Screen/LevelChoice/Refused', 'SceneObject.SetActive', true) + s.call('/Screen/LevelChoice/Refused', 'UITimeExecuteHandler.StartPlay'),
  }),
  s.component('UIComputerDetailComponent', { saveLoadcom: keeper, eventHandler: backToRoom('LevelChoice') }),
  s.component('KeyShortcut', { Key: 'Escape', Released: backToRoom('LevelChoice') }),
] };

// The diary: its page over the room; closing it (or a right click) goes back to the room.
local pageSize = [1100, 640];
local ink = '#2a2418';
local diary = backdrop('Diary', ui.at(0, -20, pageSize[0], pageSize[1]), [
  ui.title('DiaryTitle', '', onCard(pageSize, [0, -20], 60, -44, 440, 60, 'top_left'), color=ink),
  ui.label('DiaryDate', '', onCard(pageSize, [0, -20], 60, -110, 440, 40, 'top_left'), color='#6a5e48'),
  ui.label('DiaryText', '', onCard(pageSize, [0, -20], 60, -170, 440, 200, 'top_left'), color=ink),
] + [
  said(ui.label('DiaryClue%d' % i, '', onCard(pageSize, [0, -20], -60, -60, 420, 120, 'top_right'), size=30, color='#b8362a', bold=true), 'HubRoomDiaryClue%d' % i) + { active: false }
  for i in levelRange
] + [
  // Before the first level the page is still blank: this says why.
  said(ui.label('DiaryAbout', '', onCard(pageSize, [0, -20], -60, 176, 420, 40, 'bottom_right'), size=22, align='Right', color='#6a5e48', fit=true), 'HubRoomDiaryAbout'),
  said(ui.label('DiaryHint', '', onCard(pageSize, [0, -20], -60, 130, 420, 40, 'bottom_right'), size=22, align='Right', color='#6a5e48'), 'HubRoomDiaryHint'),
  keyed(ui.button('CloseDiary', '', onCard(pageSize, [0, -20], -60, 48, 320, 70, 'bottom_right'), s.call('/Screen/Diary', 'CloseDiary', false), primary=true), 'HubRoomCloseDiary'),
], cardSprite='Pictures/Hub/DiaryPage', cardColor='#ffffff') + { active: false, components+: [s.component('UIDiaryComponent', {
  TxtLeftDiary: './DiaryText', TxtDiaryTitle: './DiaryTitle', TxtDiaryTitleDate: './DiaryDate', KeyDiaryTitle: 'HubDiaryTitle',
  LstDiaryInfo: [{ KeyDiaryTitle: 'HubDiaryDate%d' % i, KeyDiaryLeftContent: 'HubDiaryPage%d' % i } for i in levelRange],
  // Only its length counts: one past the last level, so the page of the last level opens without a warning.
  ListEventDiary: ['Play_HubDesk%d' % i for i in std.range(0, std.length(levels))],
  LstEvidenceInDiary: ['./DiaryClue%d' % i for i in levelRange], DiaryButton: '/Screen/Room/DiaryIcon', SmallComputer: '/Screen/Room/Computer',
})] };

// The evidence wall: the board of one level, its pictures pinned on it; a picture opens at its own size.
local wallSize = [1100, 640];
local wall = backdrop('Wall', ui.at(0, -20, wallSize[0], wallSize[1]), [
] + [
  // One board a level: its title, its picture and its note.
  s.object('Layout%d' % i, [onCard(wallSize, [0, -20], 0, 0, 1020, 460, 'center'),
                            s.component('UIEvidenceWallLayout', { EvidenceWall: '/Screen/Wall', TargetLevelID: i, LstButton: ['./Pic%d' % i] })], [
    said(ui.title('WallTitle', '', ui.at(0, 254, 700, 60), size=40, align='Center'), 'HubRoomEvidence%d' % i),
    keyed(thing('Pic%d' % i, levels[i].picture, ui.at(-170, 10, 384, 252), s.call('/Screen/Wall', 'OpenEvidenceDetail', 0), tagWidth=380), 'HubRoomPicCaption%d' % i) +
    { active: false },
    s.object('Note%d' % i, [ui.at(290, 30, 320, 200), { type: 'Image', sprite: 'Pictures/Hub/Card', color: '#ffffff', takes_hits: false }], [
      said(ui.label('Text', '', ui.fill([24, 20, 24, 40]), size=28, align='Center', color=ink, fit=true), 'HubRoomNote%d' % i),
    ]),
  ], more={ active: i == 0 })
  for i in levelRange
] + [
  said(ui.label('WallHint', '', onCard(wallSize, [0, -20], 40, 44, 600, 40, 'bottom_left'), size=22, color=ui.colors.text), 'HubRoomWallHint'),
  keyed(ui.button('CloseWall', '', onCard(wallSize, [0, -20], -40, 36, 320, 70, 'bottom_right'), s.call('/Screen/Wall', 'OnCloseWallBtnClick')), 'HubRoomBackToRoom'),
], cardSprite='Pictures/Hub/Wall', cardColor='#ffffff') + { active: false, components+: [s.component('UIEvidenceWall', {
  saveLoadcom: keeper, ExpRoomCom: '/Screen/Room', BtnDiarySmallIcon: '/Screen/Room/DiaryIcon', ComputerObject: '/Screen/Room/Computer',
  ListEvidenceEvent: ['Play_HubEvidence%d' % i for i in levelRange],
  ListEvidenceInfo: [{ levelID: i, LstEvidence: ['Pictures/Hub/' + levels[i].picture] } for i in levelRange],
  LstEvidenceWallLayout: ['./Layout%d' % i for i in levelRange], EvidenceDetail: '/Screen/Detail',
})] };

// One picture of the wall at its own size; a right click goes back to the wall.
local detail = s.object('Detail', [ui.fill(), s.component('Image', { color: '#0b1626e6' }), s.component('UIEvidenceDetail', {
  ImageOfEvidenceDetail: './Picture', ExpRoomComponent: '/Screen/Room', EvidenceWall: '/Screen/Wall', saveLoadCom: keeper,
})], [
  ui.image('Picture', ui.at(0, 20, 640, 420), color='#ffffff'),
  keyed(ui.button('BackToWall', '', ui.at(0, 110, 320, 70, 'bottom'),
                  s.call('/Screen/Detail', 'SceneObject.SetActive', false) + s.call('/Screen/Room', 'OpenHallAfterFirstEvidenceDetail')), 'HubRoomBackToWall'),
  said(ui.label('DetailHint', '', ui.at(0, 50, 600, 40, 'bottom'), align='Center', color=ui.colors.dim), 'HubRoomRightClick'),
], more={ active: false });

// The ticket, and a picture of it kept for later.
local ticketSize = [760, 620];
local ticket = backdrop('TicketView', ui.at(0, 0, ticketSize[0], ticketSize[1]), [
  said(ui.title('TicketTitle', '', onCard(ticketSize, [0, 0], 40, -30, 460, 60, 'top_left')), 'HubRoomTicketTitle'),
  // The ticket goes back on the desk, beside the diary that held it.
  keyed(ui.button('PutBack', '', onCard(ticketSize, [0, 0], -24, -30, 220, 56, 'top_right'),
                  s.call('/Screen/TicketView', 'SceneObject.SetActive', false) + s.call('/Screen/Room/Desk/Ticket', 'SceneObject.SetActive', true) +
                  s.call('/Screen/Room/Desk/DeskDiary', 'SceneObject.SetActive', true), size=22), 'HubRoomPutBack'),
  ui.image('TicketPicture', onCard(ticketSize, [0, 0], 0, -110, 520, 240, 'top'), '#ffffff', 'Pictures/Hub/Ticket'),
  said(ui.label('TicketText', '', onCard(ticketSize, [0, 0], 40, -370, 680, 80, 'top_left'), align='Center'), 'HubRoomTicketText'),
  keyed(ui.button('KeepTicket', '', onCard(ticketSize, [0, 0], 0, 40, 340, 70, 'bottom'),
                  s.call('/TicketCamera', 'CaptureCanvas.TakeScreenShot') + showSign('KeptSign'), primary=true), 'HubRoomKeepTicket'),
]) + { active: false };

local startPanel = ui.panel('StartPanel', ui.at(0, 0, 700, 420), [
  said(ui.title('StartTitle', '', ui.at(0, -60, 600, 60, 'top'), align='Center'), 'HubRoomStartTitle'),
  keyed(ui.button('NewBtn', '', ui.at(0, 10, 400, 80), s.call('/Screen/StartPanel', 'NewGame'), primary=true), 'HubRoomNewVisit'),
  // Going on, the room is laid as it was left: the board with the levels played and the diary beside the computer.
  keyed(ui.button('LoadBtn', '', ui.at(0, -100, 400, 80), s.call('/Screen/StartPanel', 'LoadGame') + s.call('/Screen/Room', 'OpenHall')), 'HubRoomGoOn'),
], raised=true) + { components+: [s.component('GameSaveAndLoadComponent', {
  BtnNewGame: './NewBtn', BtnLoadGame: './LoadBtn', ExpRoom: '/Screen/Room',
})] };

[
  ui.pictures,
  sound.bank('HubRoom', { HubRoundChime: sound.ui(sound.chime()) }),
] + [
  sound.bank('HubRoom' + { en: '_ENG', zh: '_CHS' }[l], {
    HubWelcome: line('HubWelcome', l, { en: 'The back room again. Start with the computer.', zh: '又回到后屋了。先看看电脑。' }[l]),
  } + {
    ['HubDesk%d' % i]: line('HubDesk%d' % i, l, (levels + [{ computer: allPlayed }])[i].computer[l])
    for i in std.range(0, std.length(levels))
  } + {
    ['HubEvidence%d' % i]: line('HubEvidence%d' % i, l, levels[i].reading[l])
    for i in levelRange
  })
  for l in ['en', 'zh']
] + [
  { texts: {
    HubDiaryTitle: { en: 'Diary', zh: '日记' },
    HubRoomStartTitle: { en: 'Between chapters', zh: '章节之间' },
    HubRoomNewVisit: { en: 'New visit', zh: '重新来访' },
    HubRoomGoOn: { en: 'Go on', zh: '继续' },
    HubRoomTitle: { en: 'The back room', zh: '后屋' },
    HubRoomBoard: { en: 'Evidence board', zh: '证据板' },
    HubRoomComputer: { en: 'Computer', zh: '电脑' },
    HubRoomComputerText: { en: "The archive's recordings of that day, one a level. Choose the level to play, or mark one played.",
                           zh: '档案馆存着那一天的录音，一关一段。选一关来玩，或记为已玩。' },
    HubRoomChoose: { en: 'Choose a level', zh: '选择关卡' },
    HubRoomBackHint: { en: 'Right click or Esc: back to the room', zh: '右键或 Esc：回到房间' },
    HubRoomLevelNumber: { en: 'Which level?', zh: '哪一关？' },
    HubRoomLevelHint: { en: 'Type its number: 0 the harbour, 1 the printshop,', zh: '输入编号：0 港口，1 印刷坊，' },
    HubRoomLevelHint2: { en: '2 the ferry, 3 the bakery, 4 the observatory.', zh: '2 渡船，3 面包房，4 天文台。' },
    HubRoomEnter: { en: 'Play the level', zh: '进入关卡' },
    HubRoomDone: { en: 'Mark it played', zh: '记为已玩' },
    HubRoomNoSuchLevel: { en: 'There is no such level: type a number from 0 to %d.' % (std.length(levels) - 1),
                          zh: '没有这一关：请输入 0 到 %d 的编号。' % (std.length(levels) - 1) },
    HubRoomPlayed: { en: 'The level counts as played.', zh: '这一关已记为玩过。' },
    HubRoomDiaryAbout: { en: 'A page for each level played.', zh: '每玩过一关，就多一页。' },
    HubRoomDiaryHint: { en: 'Right click: close', zh: '右键：合上' },
    HubRoomCloseDiary: { en: 'Close the diary', zh: '合上日记' },
    HubRoomWallHint: { en: 'Click a picture to see it whole.', zh: '点击照片查看原图。' },
    HubRoomBackToRoom: { en: 'Back to the room', zh: '回到房间' },
    HubRoomBackToWall: { en: 'Back to the board', zh: '回到证据板' },
    HubRoomRightClick: { en: 'Right click to go back', zh: '右键返回' },
    HubRoomDeskDiary: { en: 'The folded diary', zh: '折起的日记' },
    HubRoomDiaryTab: { en: 'Open at the tab', zh: '从书签处翻开' },
    HubRoomTabPage: { en: 'At the tab: a ferry ticket tucked in, and the stub of a page torn out.', zh: '书签处夹着一张渡轮船票，旁边一页被撕掉了。' },
    HubRoomDiaryFold: { en: 'Fold it away', zh: '合起收好' },
    HubRoomPageMissing: { en: 'A page is missing.', zh: '少了一页。' },
    HubRoomTicket: { en: 'The ticket', zh: '船票' },
    HubRoomTicketTitle: { en: 'Night ferry, single', zh: '夜班渡轮，单程' },
    HubRoomTicketText: { en: 'Crate 15: collect at the harbour office, 6 a.m.', zh: '十五号木箱，早上六点到港务室领取。' },
    HubRoomKeepTicket: { en: 'Keep a picture', zh: '留一张照片' },
    HubRoomKept: { en: 'Picture kept: it hangs in the store room now.', zh: '照片已留下：现在挂在储藏室里。' },
    HubRoomPutBack: { en: 'Put it back', zh: '放回去' },
  } + std.foldl(function(all, i) all + {
    ['HubDiaryDate%d' % i]: levels[i].date, ['HubDiaryPage%d' % i]: levels[i].page, ['HubRoomDiaryClue%d' % i]: levels[i].clue,
    ['HubRoomEvidence%d' % i]: levels[i].evidence, ['HubRoomNote%d' % i]: levels[i].note,
    ['HubRoomPicCaption%d' % i]: levels[i].caption, ['HubRoomMini%d' % i]: levels[i].name,
  }, levelRange, {}) },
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
