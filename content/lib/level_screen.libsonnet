// The screen of every chapter: the transport bar, the names, the questions and their answers, the result, the
// comments that cross the screen, and the small dialogs. A chapter lists `screen.objects(level)` among its scene's
// objects and `screen.unit(level)` among its units; `screen.shared` is listed once for the whole game.
//
// level: { number: 1, tag: '' (or '_DLC7_'), title_key: 'Level01Harbour_Title', date: { en:, zh: }, clock: '08:15:00 AM',
//          tutorial_scene: the build index of a chapter that teaches the game (leave it out elsewhere),
//          tutorial_marks: the paths of the marks on people that its tips are placed beside ('/Cast/Tobin/Guide'),
//          notes: true to let a double click on a person open the notes on them, comments: false to hide comments,
//          names: [{ en:, zh: }, ...] in actor order,
//          questions: [{ text: { en:, zh: }, answer: 2 (a name's place) or [0, 2] (several names) }, ...],
//          set: the id of the chapter set that the chapter belongs to (leave it out in the base game) }
// In a chapter set every question has a `kind` from 1 to 6 and is answered on that special panel. Its `answer` is
// a list of pairs of places for kind 1 (every place once, one left out of an odd cast) and a list of places, in
// order, for the others; `also`
// is the second accepted answer of kinds 2 and 5, and `ask` the longer question that the panel shows.
local s = import 'lib/scene.libsonnet';
local special = import 'lib/special_panels.libsonnet';
local sound = import 'lib/sound.libsonnet';
local g = import 'lib/graph.libsonnet';
local ui = import 'lib/ui.libsonnet';
local frontend = import 'lib/frontend.libsonnet';
local c = ui.colors;

local root = '$UIRoot';
local plays = '$PlayPanelController';
local templates = 'Templates/LevelScreen/';

// A label whose text follows the language.
local said(name, key, frame, size=26, align='Left', color=c.text, bold=false) =
  ui.localized(name, key, frame, size, align, color, bold, fit=true);
// A kit button whose label follows the language.
local button(name, key, frame, clicked=[], primary=false, size=26) =
  ui.labelled(ui.button(name, '', frame, clicked, primary, size), key);
local hidden(object) = object { active: false };
// A small square button with a mark, such as a clear button.
local markButton(name, mark, frame, clicked, size=22, color=c.text) =
  s.object(name, [frame, { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.raised },
                  { type: 'Button', clicked: clicked, disabled_alpha: 0.45 }],
           [ui.label('Label', mark, ui.fill(), size, 'Center', color, wrap=false)]);
local sounding(object, click='UI_Click', enter='') =
  object { components+: [{ type: 'UISoundEffectComponent', EventMouseClick: 'Play_' + click,
                           EventMouseEnter: if enter == '' then '' else 'Play_' + enter }] };
local swap(from, to) = s.call(from, 'SetActive', false) + s.call(to, 'SetActive', true);

local two(n) = if n < 10 then '0' + n else '' + n;
local key(stem, level, index) = stem + level.tag + level.number + two(index + 1);

// The transport bar along the bottom edge of the screen.
local timeBar = ui.slider('TimeProgress', ui.at(125, 66, 950, 36, 'bottom'), 0,
                          changed=s.call(root, 'OnTimelinePBChanged')) +
                { components+: [{ type: 'EventTrigger',
                                  enter: s.call(plays, 'OnEnterTimelineProgress'),
                                  exit: s.call(plays, 'OnExitTimelineProgress'),
                                  click: s.call(plays, 'OnClickTimelineProgress'),
                                  end_drag: s.call(plays, 'OnDragEndTimelineProgress') }] };

local holdButton(name, key, x, type) =
  sounding(button(name, key, ui.at(x, 24, 130, 64, 'bottom_left'), size=22)) +
  { components+: [{ type: 'LongPressButtonUI', BtnType: type, HoveredSprite: 'Pictures/UI/Panel',
                    NormalSprite: 'Pictures/UI/Panel' }] };

local commentField = s.object('BulletInputField', [ui.at(-190, 0, 660, 56, 'center'),
                                                   { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.ground },
                                                   { type: 'TextField', label: './Text', placeholder: './Placeholder',
                                                     character_limit: 60, navigable: true,
                                                     value_changed: s.call(plays, 'OnInputTextChanged') }], [
  // The placeholder comes first: the play panel animates the first child's text.
  said('Placeholder', 'LevelScreen_CommentHint', ui.fill([18, 6, 18, 6]), 24, 'Left', c.dim),
  ui.label('Text', '', ui.fill([18, 6, 18, 6]), 24, 'Left', c.text, wrap=false),
  ui.rim(c.line),
]);

local playPanel = s.object('PlayPanel', [
  // A strip along the bottom at any width of screen.
  { type: 'Frame', anchor_min: [0, 0], anchor_max: [1, 0], pivot: [0.5, 0], anchored_position: [0, 0], size_delta: [0, 150] },
  { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.panel },
  { type: 'PlayPanelController', BookmarkGo: './TimeProgress/Bookmark', PlayBtnGO: './PlayBtn', ResumeBtnGo: './ResumeBtn',
    PauseBtnGo: './PauseBtn', RestartBtnGo: './RestartBtn', FastForwardBtnGo: './FastForwardBtn',
    FastBackwardBtnGo: './FastBackwardBtn', TimeProgressGo: './TimeProgress', BulletSettingPanelGo: './BulletSettingPanel',
    BulletInputFieldGo: './BulletSettingPanel/BulletInputField', BulletSendBtnGo: './BulletSettingPanel/BulletSendBtn',
    BulletFlagsContainerRtf: './TimeProgress/BulletFlags', TemplateBulletFlag: '@' + templates + 'BulletFlag',
    BulletToggleGo: './BulletToggle', TagTutorialBulletInput: 'LevelScreen_CommentHint', TotalDotTime: 0.4 },
], [
  ui.rim(),
  // The play button becomes pause, pause becomes resume, and back.
  sounding(button('PlayBtn', 'LevelScreen_Play', ui.at(40, 24, 150, 64, 'bottom_left'),
                  s.call(root, 'OnClickPlay') + swap('.', '../PauseBtn'), primary=true)),
  hidden(sounding(button('PauseBtn', 'LevelScreen_Pause', ui.at(40, 24, 150, 64, 'bottom_left'),
                         s.call(root, 'OnClickPause') + swap('.', '../ResumeBtn')))),
  hidden(sounding(button('ResumeBtn', 'LevelScreen_Resume', ui.at(40, 24, 150, 64, 'bottom_left'),
                         s.call(root, 'OnClickResume') + swap('.', '../PauseBtn'), primary=true))),
  holdButton('FastBackwardBtn', 'LevelScreen_Rewind', 206, 'LongPressBtnType_Rewind'),
  holdButton('FastForwardBtn', 'LevelScreen_Forward', 352, 'LongPressBtnType_FastForward'),
  sounding(button('RestartBtn', 'LevelScreen_Restart', ui.at(-40, 24, 150, 64, 'bottom_right'), s.call(root, 'OnClickRestart'))),
  // The speaker above the bar: a click opens the volume beside it, which is heard at once and kept.
  ui.image('Volume', ui.at(-40, 166, 56, 56, 'bottom_right'), c.text, 'Pictures/LevelScreen/Speaker', hits=true) +
  { components+: [{ type: 'VolumeUIController', volumePb: '../VolumeBar', MuteSprite: 'Pictures/LevelScreen/SpeakerMuted' }] },
  ui.slider('VolumeBar', ui.at(-110, 170, 300, 48, 'bottom_right'), changed=s.call('../Volume', 'OnVolumeChanged')),
  timeBar {
    children+: [
      s.object('BulletFlags', [ui.fill()]),
      hidden(ui.image('Bookmark', ui.at(0, 0, 6, 40, 'left'), c.amber) + { components+: [{ type: 'BookMarkController' }] }),
    ],
  },
  ui.label('TimeText', '00:00', ui.at(-420, 66, 110, 36, 'bottom'), 24, 'Right', c.text, wrap=false),
  ui.label('TotalTimeText', '00:00', ui.at(670, 66, 110, 36, 'bottom'), 24, 'Left', c.dim, wrap=false),
  ui.label('CompleteTimeText', '', ui.at(0, 22, 700, 32, 'bottom'), 24, 'Center', c.dim),
  ui.toggle('BulletToggle', '', ui.at(-40, 100, 150, 44, 'bottom_right'), changed=s.call(plays, 'OnShowBulletInputField')) +
  { children: [if child.name == 'Label' then said('Label', 'LevelScreen_Comment', ui.fill([56, 0, 0, 0]), 24) else child
               for child in super.children] },
  // Just above the strip and no taller than its field, clear of the plan's lowest rooms.
  hidden(ui.panel('BulletSettingPanel', ui.at(0, 152, 1180, 62, 'bottom'), [
    commentField,
    sounding(button('BulletSendBtn', 'LevelScreen_Send', ui.at(240, 0, 140, 56, 'center'),
                    s.call(plays, 'GenerateNewBulletData'), primary=true)),
    // Its box stands clear of the send button, and its name beside the box.
    ui.toggle('BulletVisibleToggle', '', ui.at(-20, 0, 240, 56, 'right'), changed=s.call(root, 'OnBulletScreenVisible')) +
    { children+: [said('Name', 'LevelScreen_HideComments', ui.at(48, 0, 180, 40, 'left'), 20)] },
  ], raised=true)),
]);

// The names of the cast, on the left.
local namePanel = ui.panel('NamePadPanel', ui.at(24, -140, 400, 520, 'top_left'), [
  s.object('Headline', [ui.at(0, 0, 400, 64, 'top'), { type: 'Image', color: c.clear }],
           [said('Text', 'LevelScreen_Names', ui.fill([20, 0, 20, 0]), 30, 'Left', c.text, true)]),
]) + { components+: [{ type: 'NamePanelController', FlagTemplate: '@' + templates + 'NameFlag', GapX: 76, GapY: 18,
                       SetFlagToActor: true, CanInteractedBGColor: c.amber, NormalBGColor: c.clear,
                       CanInteractedTextColor: c.amberText, NormalTextColor: c.text }] };

// The questions, on the right; its button opens the answers. It grows with the questions, so that the button keeps
// clear of the last one: below the headline each row takes 96 (86 and the gap), and the button 108.
local questionHeight(count) = std.max(400, 64 + 96 * count + 108);
local questionPanel(count) = ui.panel('QuestionPanel', ui.at(-24, -140, 420, questionHeight(count), 'top_right'), [
  s.object('Headline', [ui.at(0, 0, 420, 64, 'top'), { type: 'Image', color: c.clear }],
           [said('Text', 'LevelScreen_Questions', ui.fill([20, 0, 20, 0]), 30, 'Left', c.text, true)]),
  sounding(button('SubmitBtn', 'LevelScreen_Answer', ui.at(0, 24, 260, 60, 'bottom'),
                  s.call('$QuestionPanelController', 'OnClickAnswer'), primary=true)),
]) + { components+: [{ type: 'QuestionPanelController', RowTemplate: '@' + templates + 'QuestionRow', GapY: 10,
                       CreatPoint_PosY: 0, CanInteractedTextColor: c.text, NormalTextColor: c.dim,
                       TxtSubmitBtn: './SubmitBtn/Label' }] };

// In the middle of the screen, with room on its right for the name chooser.
local answerPanel = hidden(ui.panel('AnswerPanel', ui.at(0, 40, 860, 620), [
  s.object('Headline', [ui.at(0, 0, 860, 70, 'top'), { type: 'Image', color: c.clear }],
           [said('Text', 'LevelScreen_AnswerTitle', ui.fill([28, 0, 28, 0]), 32, 'Left', c.text, true)]),
  sounding(button('ConfirmBtn', 'LevelScreen_HandIn', ui.at(150, 30, 240, 64, 'bottom'),
                  s.call('$AnswerPanelController', 'OnClickSubmitBtn'), primary=true)),
  sounding(button('CloseBtn', 'LevelScreen_Close', ui.at(-150, 30, 240, 64, 'bottom'),
                  s.call('$AnswerPanelController', 'OnClickCloseBtn'))),
], raised=true) + { components+: [{ type: 'AnswerPanelController', LineTemplate: '@' + templates + 'AnswerLine', GapY: 14 }] });

// Beside the panel that opened it, with its top on the panel's: the chooser is placed from the panel's place and
// width, so `ScaleDelta` puts its left edge 12 right of the answer panel, or of the tabbed panels' frame. Its height is
// a row and a gap more than its rows need, and the room below the last row holds its close button 12 clear of that
// row and of the bottom edge, also below the single names, which their start-up scales by 1.1.
local chooser(special) = hidden(ui.panel('AnswerChooseNamePanel', ui.at(0, 40, 380, 420), [
  sounding(button('CloseBtn', 'LevelScreen_Close', ui.at(0, 12, 180, 34, 'bottom'),
                  s.call(root, 'OnCloseAnswerChooseNamePanel'), size=22)),
], raised=true) + { components+: [{ type: 'ChooseAnswerPanelController', SingleRowTemplate: '@' + templates + 'NameAnswer_Single',
                                    MultipleRowTemplate: '@' + templates + 'NameAnswer_Multiple', GapY: 32,
                                    ScaleDelta: if special != null then special.chooserScale else (860 / 2 + 12 + 380 / 2) * 2 / 860 }] });

local dialog(name, title, children, components=[], x=0) =
  hidden(ui.panel(name, ui.at(x, 40, 720, 320), [said('Title', title, ui.at(0, -40, 640, 140, 'top'), 30, 'Center')] + children,
                  raised=true) + { components+: components });

// Centred on the answers, which it hands in.
local confirmPanel = dialog('ConfirmPanel', 'LevelScreen_ConfirmQuestion', [
  sounding(button('Ok', 'LevelScreen_Ok', ui.at(140, 40, 220, 64, 'bottom'),
                  s.call(root, 'OnCloseConfirmPanel') + s.call(root, 'OnShowResultPanel'), primary=true)) +
  { components+: [{ type: 'ButtonUI', left: '../Cancel' }] },
  sounding(button('Cancel', 'LevelScreen_Cancel', ui.at(-140, 40, 220, 64, 'bottom'), s.call(root, 'OnCloseConfirmPanel'))) +
  { components+: [{ type: 'ButtonUI', right: '../Ok' }] },
], [{ type: 'ConfirmPanelController' }]);

// It lies over the answer panel that opened it, in the middle of the screen and as wide in every chapter.
local resultPanel = hidden(ui.panel('ResultPanel', ui.at(0, 40, 1240, 660), [
  said('Title', 'LevelScreen_ResultTitle', ui.at(0, -30, 820, 60, 'top'), 34, 'Center', c.text, true),
  // Its lines start under the title, however many the result has.
  ui.label('ResultText', '', ui.at(0, -130, 1000, 300, 'top'), 26, 'Top'),
  // Its label is the result's to set.
  sounding(ui.button('RestartBtn', '', ui.at(0, 40, 260, 64, 'bottom'), s.call(root, 'OnClickRestart'))),
  hidden(sounding(button('NextSceneBtn', 'LevelScreen_Next', ui.at(160, 40, 260, 64, 'bottom'), s.call(root, 'OnEnter3DScene'),
                         primary=true))),
], raised=true) + { components+: [{ type: 'ResultPanelController' }] });

local endingPanel = dialog('EndingPanel', 'LevelScreen_Ended', [
  sounding(button('RestartBtn', 'LevelScreen_Again', ui.at(0, 40, 260, 64, 'bottom'), s.call(root, 'OnClickRestart'), primary=true)),
], [{ type: 'EndingPanelController' }]);

// The last question's panel, only in the ending that asks it: it shows the name given to the first voice, and
// handing it in takes the player back to the trial room.
local endingAnswerPanel = hidden(ui.panel('EndingAnswerPanel', ui.at(0, 40, 760, 420), [
  said('Title', 'LevelScreen_IdentityTitle', ui.at(0, -36, 680, 60, 'top'), 32, 'Center', c.text, true),
  said('Question', 'LevelScreen_IdentityQuestion', ui.at(0, -100, 680, 60, 'top'), 24, 'Center', c.dim),
  ui.label('Name', '', ui.at(0, 10, 600, 70), 40, 'Center', c.amber, true),
  sounding(button('ConfirmBtn', 'LevelScreen_HandIn', ui.at(150, 40, 240, 64, 'bottom'),
                  s.call('..', 'OnClickConfirmIdentity'), primary=true)),
  sounding(button('CloseBtn', 'LevelScreen_Close', ui.at(-150, 40, 240, 64, 'bottom'), s.call(root, 'OnCloseAnswerEndingPanel'))),
], raised=true) + { components+: [{ type: 'AnswerPanelController', NameTxt: './Name' }] });

// Below the questions, however many they are.
local modePanel(count) = s.object('RightModePanel', [ui.at(-24, -140 - questionHeight(count) - 20, 420, 60, 'top_right')], [
  // The pad's mode marker: it says nothing, as the questions beside it are already in view.
  s.object('ReportTab', [ui.at(-110, 0, 180, 44, 'center')]),
  hidden(said('MapTab', 'LevelScreen_Map', ui.at(110, 0, 180, 44, 'center'), 22, 'Center')),
  hidden(ui.image('ImageBG', ui.fill(), c.clear)),
  hidden(ui.label('GuideText', '', ui.fill(), 22)),
  hidden(s.object('ControllerTip', [ui.at(0, 0, 10, 10)])),
]) + { components+: [{ type: 'RightModePanelController' }] };

// Notes on one person, opened by a double click on them while notes are switched on.
local notePanel = hidden(ui.panel('NotePanel', ui.at(0, 40, 760, 600), [
  ui.label('ActorName', '', ui.at(28, -20, 600, 56, 'top_left'), 32, 'Left', c.text, true),
  // The rows stack with the gap that the add button counts with.
  ui.column('Notes', ui.at(0, -90, 700, 360, 'top'), [], spacing=20),
  sounding(button('AddNoteBtn', 'LevelScreen_AddNote', ui.at(0, 0, 220, 52, 'top'), s.call('$NotePanelController', 'AddNoteUI'))),
  sounding(button('CloseBtn', 'LevelScreen_Close', ui.at(0, 24, 200, 56, 'bottom'), s.call(root, 'CloseNoteUI'))),
], raised=true) + { components+: [{ type: 'NotePanelController', AddNoteBtn: './AddNoteBtn', ActorNameTxt: './ActorName',
                                    NoteElementListRoot: './Notes', RowTemplate: '@' + templates + 'NoteRow' }] });

// In the top bar, clear of the plan's rooms and their names.
local guidePanel = hidden(ui.panel('GuidePanel', ui.at(0, -6, 1000, 84, 'top'), [
  ui.label('GuideText', '', ui.fill([24, 8, 24, 8]), 26, 'Center'),
]) + { components+: [{ type: 'GuidePanelController' }] });

// The first chapter's lessons: a window of tips and a hint for each thing to try, all hidden until the chapter's
// graph and story show them. The screen root dims every picture among them a little.
// A tip is a note, not a control: amber words on the ground's ink behind an amber mark, where a button would be a
// raised, rimmed panel.
local tip(name, type, key, frame) =
  hidden(s.object(name, [frame, { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.ground }], [
    ui.image('Mark', { type: 'Frame', anchor_min: [0, 0], anchor_max: [0, 1], pivot: [0, 0.5], anchored_position: [8, 0],
                       size_delta: [4, -16] }, c.amber),
    said('Text', key, ui.fill([22, 6, 14, 6]), 22, 'Center', c.amber),
  ]) + { components+: [{ type: 'UITutorialObject', TypeOfObject: type },
                         { type: 'UITutorialTipsComponent', TagOfText: key, TextOfTipsContext: './Text' }] });
local tips = [
  ['TipsStart', 'TutorialObjectType_TipsStart', 'Tutorial_Start', ui.at(40, 180, 360, 64, 'bottom_left')],
  // Over the first chapter's quay, empty as the hint shows, clear of its doors and its name.
  ['TipsTryToMove', 'TutorialObjectType_TipsTryToMove', 'Tutorial_Move', ui.at(0, 250, 520, 64)],
  // Beside the person to click, where the graph moves it.
  ['TipsClickActor', 'TutorialObjectType_TipsClickActor', 'Tutorial_ClickActor', ui.at(0, -120, 440, 44, 'top')],
  ['TipsChooseName', 'TutorialObjectType_TipsChooseName', 'Tutorial_ChooseName', ui.at(44, -420, 340, 64, 'top_left')],
  // In the questions, just above their answer button.
  ['TipsClickAnswer', 'TutorialObjectType_TipsClickAnswer', 'Tutorial_Answer', ui.at(-34, -380, 400, 52, 'top_right')],
  ['TipsForwardButton', 'TutorialObjectType_TipsForwardButton', 'Tutorial_Forward', ui.at(240, 180, 420, 64, 'bottom_left')],
  // Above the comment toggle, clear of the speaker beside it.
  ['TipsBulletSend', 'TutorialObjectType_TipsBulletSend', 'Tutorial_Comment', ui.at(-110, 180, 420, 64, 'bottom_right')],
  // Beside a person on the plan, which the story or the graph moves it to.
  ['TipsFollow', 'TutorialObjectType_TipsFollow', 'Tutorial_Follow', ui.at(0, 0, 300, 44)],
  // Where the listener was to follow to, once they have: the graph puts it on the follow-up's mark in that room.
  ['TipsFollowed', 'TutorialObjectType_TipsLeaveOrStay', 'Tutorial_Followed', ui.at(0, 0, 300, 44)],
  // Just above the resume button, inside the transport's strip and below the tips window, while the tutorial holds
  // the story.
  ['TipsResumeBtn', 'TutorialObjectType_TipsResumeBtn', 'Tutorial_Resume', ui.at(40, 98, 330, 44, 'bottom_left')],
];
local tutorial(level) =
  // The people's marks that tips follow on the plan.
  local marks = std.get(level, 'tutorial_marks', []);
  // Below the names, clear of the plan, whose top rooms it would hide.
  local window = hidden(ui.panel('TipsWindow', ui.at(24, -680, 400, 236, 'top_left'), [
    ui.label('Title', '', ui.at(20, -14, 360, 40, 'top_left'), 28, 'Left', c.amber, true),
    ui.label('Text', '', ui.at(20, -60, 360, 164, 'top_left'), 24, 'TopLeft'),
  ], raised=true) + { components+: [{ type: 'UITutorialObject', TypeOfObject: 'TutorialObjectType_TipsWindow' },
                                    { type: 'UITutorialTipsWindow', TextOfTipsTitle: './Title', TextOfTipsContext: './Text',
                                      TipsTitleTag: 'Tutorial_Title',
                                      LstOfTipsContextTag: ['Tutorial_Window%d' % i for i in std.range(0, 5)] }] });
  s.object('Tutorial', [ui.fill(),
                        { type: 'UITutorialsComponent', CountsOfObjects: std.length(tips) + 2 + std.length(marks),
                          SceneIndexOfTutorials: level.tutorial_scene },
                        { type: 'UITutorialCanvas', BtnPause: '../PlayPanel/PauseBtn', BtnResume: '../PlayPanel/ResumeBtn',
                          LstOfTutorialObjects: ['./TipsWindow', '../QuestionPanel'] + ['./' + t[0] for t in tips] + marks }],
           [window] + [tip(t[0], t[1], t[2], t[3]) for t in tips]);

// A chapter of a chapter set answers on the special panels.
local isSpecial(level) =
  local kinds = std.length([q for q in level.questions if std.objectHas(q, 'kind')]);
  assert kinds == 0 || kinds == std.length(level.questions) : 'either every question of a chapter has a kind, or none';
  kinds > 0;
// The expected answer of a special panel: two digits for each place. Kind 1 pairs every place once; with an odd cast
// one is left out, and its slot, which no pair holds, is expected empty (it is not compared).
local fields(places) = std.join('', [two(p) for p in places]);
local specialKey(level, q) =
  local answer = level.questions[q].answer;
  if level.questions[q].kind == 1 then
    local places = std.flattenArrays(answer), count = std.length(level.names);
    assert std.length(std.set(places)) == std.length(places) && std.length(places) == count - count % 2 &&
           std.length([pair for pair in answer if std.length(pair) != 2]) == 0 : 'kind 1 pairs every name once';
    fields(places) + (if count % 2 == 1 then '-1' else '')
  else fields(answer);

local screenRoot(level) = ui.canvas('UIRoot', [
  s.object('BulletScreen', [
    // The comments cross between the bars, from the right edge to the left.
    { type: 'Frame', anchor_min: [0, 1], anchor_max: [1, 1], pivot: [0, 1], anchored_position: [0, -120], size_delta: [0, 520] },
    { type: 'BulletScreenControlller', TemplateBullet: '@' + templates + 'BulletText' },
  ]),
  // The line that a story's subtitle clips show, above the transport bar.
  ui.label('Subtitle', '', ui.at(0, 210, 1400, 60, 'bottom'), 30, 'Center'),
  // Pad hints and console key pictures, kept for consoles: in this build each hides itself as it starts. The pads
  // themselves are read through the input manager; these devices only poll.
  s.object('PadHintStrip', [ui.at(0, 160, 900, 40, 'bottom'), { type: 'ControllerTipBannerComponent', buttons: ['Move', 'Select', 'Back'] }]),
  s.object('PadHints', [ui.at(0, 160, 900, 40, 'bottom')], [
    s.object('Hint', [ui.at(0, 0, 40, 40), { type: 'Image', color: c.clear, takes_hits: false }, { type: 'ControllerTipUI' }]),
    s.object('Consoles', [ui.at(60, 0, 40, 40), { type: 'SwitchOrPS4HideObject', m_PS4: './PS4', m_Switch: './Switch' }],
             [s.object('PS4', [ui.fill()]), s.object('Switch', [ui.fill()])]),
    s.object('Key', [ui.at(120, 0, 40, 40), { type: 'SwitchOrPS4KeyIcon' }, { type: 'CheckPS4ConfirmButtonPic' }],
             [s.object('KeyIcon', [ui.fill()])]),
  ]),
  s.object('PadDevices', [{ type: 'KeyboardInput' }, { type: 'PS4DualShockInput' }, { type: 'SwitchInput' }]),
  s.object('TopBar', [{ type: 'Frame', anchor_min: [0, 1], anchor_max: [1, 1], pivot: [0.5, 1], size_delta: [0, 96] },
                      { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.panel }],
           [ui.rim(), said('Title', level.title_key, ui.at(40, 0, 900, 60, 'left'), 36, 'Left', c.text, true)]),
  namePanel,
  // The chapter that teaches finds its questions among its tutorial objects.
  if std.objectHas(level, 'tutorial_scene') then
    questionPanel(std.length(level.questions)) { components+: [{ type: 'UITutorialObject', TypeOfObject: 'TutorialObjectType_QuestionUI' }] }
  else questionPanel(std.length(level.questions)),
  modePanel(std.length(level.questions)),
  playPanel,
  guidePanel,
  s.object('GuideView', [ui.fill()]),
  hidden(ui.panel('ToolTips', ui.at(0, 0, 320, 60), [ui.label('Text', '', ui.fill([12, 4, 12, 4]), 22)], raised=true)),
  if std.objectHas(level, 'tutorial_scene') then tutorial(level) else s.object('Tutorial', [ui.fill()]),
  answerPanel,
] + (if isSpecial(level) then [special.frame([q.kind for q in level.questions])] else []) + [
  chooser(if isSpecial(level) then special else null),
  notePanel,
  // Over the tabbed answers too, which are wider.
  resultPanel,
  confirmPanel,
  endingPanel,
] + (if std.get(level, 'ending', false) then [endingAnswerPanel] else []) + [
  // The pause menu, over every panel: Esc asks whether to go back to the start menu, and its menu button opens its
  // list. The root knows it by this name, and the answer panels put it away while they are up.
  frontend.pauseMenu('/UIRoot/MainMenu', top=-13, chapter=true) { name: 'MainMenu' },
], order=10) + { components+: [{
  type: 'UIRoot',
  [if std.get(level, 'ending', false) then 'EndingAnswerPanel']: './EndingAnswerPanel',
  TimeProgress: './PlayPanel/TimeProgress',
  TimeText: './PlayPanel/TimeText',
  TotalTimeText: './PlayPanel/TotalTimeText',
  CompleteTimeText: './PlayPanel/CompleteTimeText',
  BulletVisibleToggle: './PlayPanel/BulletSettingPanel/BulletVisibleToggle',
  bsc: './BulletScreen',
  SubtitleText: './Subtitle',
  ToolTipsGo: './ToolTips',
  NotePanel: './NotePanel',
  // Set here too: the in-play handler takes it as the root is enabled, before the root looks for it.
  AnswerPanel: if isSpecial(level) then './SpecialAnswerPanel' else './AnswerPanel',
  [if isSpecial(level) then 'SpecialAnswerPanel']: './SpecialAnswerPanel',
  TemplateMaskBackground: '@' + templates + 'ModalMask',
  TemplateBulletDeleteTutorial: '@' + templates + 'BulletDeleteHint',
  UISoundTrigger: 'Play_UI_Click',
  UISoundConfirm: 'Play_UI_Confirm',
  UISoundErase: 'Play_UI_Erase',
  UISoundSubtle: 'Play_UI_Subtle',
  UISoundPaperFlip: 'Play_UI_Click',
  UISoundPaperTear: 'Play_UI_Erase',
  SubmitCorrectEvt: 'Play_UI_Solved',
}] };

// The copies that the panels make.
local row(name, frame, components, children) = s.object(name, [frame] + components, children);
local localized(name, frame, size=24, align='Left', color=c.text) =
  ui.label(name, '', frame, size, align, color, fit=true) + { components+: [{ type: 'LocalizationUIText', key: '', RegisteLocalizationMgr: true }] };

// A flag's label: 12.5 from the left edge of a 105-wide flag, with its pivot where the flag's start-up moves it.
local nameFrame = {
  local flagWidth = 105,
  local left = 12.5,
  local pivotAt = 72.5,
  local pivot = 0.75,
  type: 'Frame', anchor_min: [0, 0], anchor_max: [1, 1], pivot: [pivot, 0.5],
  anchored_position: [pivotAt - pivot * flagWidth, 0], size_delta: [-(flagWidth - (pivotAt - left) / pivot), -4],
};

local templateUnits = [
  // The touch controller of a level, made by the screen root. Its stick is not used.
  s.template('JoyController', s.object('JoyController', [{ type: 'Mobile_JoyController' }, { type: 'Frame' },
                                                         { type: 'Image', color: c.clear, takes_hits: false }],
                                       [s.object('Background'), s.object('Pad')])),
  // Stretched over the root, so that the size the panel gives it reaches past every edge of a wide screen too.
  s.template(templates + 'ModalMask', ui.image('ModalMask', ui.fill(), '#0b1626b0', hits=true)),
  s.template(templates + 'BulletFlag', ui.image('BulletFlag', ui.at(0, 0, 4, 30, 'left'), c.amber)),
  s.template(templates + 'BulletText', row('BulletText', { type: 'Frame', anchor_min: [0, 1], anchor_max: [0, 1], pivot: [0, 1], size_delta: [460, 46] }, [
    { type: 'Image', sprite: 'Pictures/UI/Panel', color: '#17304dd0', enabled: false },
    { type: 'BulletItem', MoveTime: 9, ClearBtnGo: './ClearBtn' },
  ], [
    ui.label('Text', '', ui.fill([14, 2, 56, 2]), 26, 'Left', c.text, wrap=false),
    ui.image('Hit', ui.fill(), c.clear, hits=true),
    hidden(sounding(markButton('ClearBtn', '×', ui.at(-4, 0, 40, 40, 'right'), s.call('..', 'BulletItem.OnClickDelete'), 26), 'UI_Erase')),
  ])),
  s.template(templates + 'BulletDeleteHint', ui.panel('BulletDeleteHint', ui.at(0, 0, 360, 56), [
    said('Text', 'LevelScreen_DeleteHint', ui.fill([12, 4, 12, 4]), 20, 'Center'),
  ], raised=true)),
  s.template(templates + 'NameFlag', row('NameFlag', ui.at(0, 0, 105, 40, 'top_left'), [
    { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.raised },
    { type: 'InteractDragController', HoverTextColor: c.amber, NormalTextColor: c.dim, CanInteractedTextColor: c.text,
      HoverBGImage: 'Pictures/UI/Outline', NormalBGImage: 'Pictures/UI/Panel', NoInteractBFImage: 'Pictures/UI/Panel',
      EventMouseClick: 'Play_UI_Confirm', EventMouseEnter: 'Play_UI_Subtle', EventFlagClear: 'Play_UI_Erase' },
  ], [
    // The label comes first: it is the flag's first text. At start-up the flag puts the label's pivot 72.5 from its
    // left edge (English then frames it anew), so the pivot lies there from the outset and the name starts where it does in English.
    localized('Text', nameFrame, 18) + { components: [if x.type == 'Text' then x { wrap: false } else x for x in super.components] },
    hidden(ui.image('Flag', ui.at(3, 0, 5, 30, 'left'), c.amber)),
    hidden(ui.image('ControllerFlag', ui.at(-3, 0, 5, 30, 'right'), c.amber)),
    // Beside the flag, clear of its name.
    // The flag turns this button white at start-up, so its mark is in ink.
    hidden(markButton('ClearBtn', '×', ui.at(25, 0, 22, 22, 'right'), s.call('..', 'InteractDragController.OnClearBtnClick'), 18,
                      c.ground)),
  ])),
  s.template(templates + 'NoteRow', row('NoteRow', ui.at(0, 0, 700, 60, 'top'), [
    { type: 'Image', sprite: 'Pictures/UI/Panel', color: '#ffffff' },
    { type: 'NoteElementUI', NoteConfirmBtn: './ConfirmBtn', NoteInput: './NoteInput', TimeText: './TimeText',
      ContentText: './ContentText', BGImage: '.' },
  ], [
    ui.label('TimeText', '', ui.at(12, 0, 100, 40, 'left'), 22, 'Left', c.amber, wrap=false),
    ui.label('ContentText', '', ui.at(120, 0, 470, 44, 'left'), 22, 'Left', c.amberText),
    ui.field('NoteInput', '', ui.at(120, 0, 420, 48, 'left'), limit=60),
    sounding(button('ConfirmBtn', 'LevelScreen_Ok', ui.at(-60, 0, 80, 44, 'right'), s.call('..', 'NoteElementUI.AddToNote'), size=20)),
    sounding(markButton('DeleteBtn', '×', ui.at(-8, 0, 44, 44, 'right'), s.call('..', 'NoteElementUI.DeleteFromNote'), 28), 'UI_Erase'),
  ])),
  s.template(templates + 'QuestionRow', row('QuestionRow', ui.at(0, 0, 320, 86, 'top_left'), [
    { type: 'QuestionUI', CanInteractedTextColor: c.text, NormalTextColor: c.dim },
  ], [
    ui.label('TitleText', '', ui.at(0, 0, 50, 40, 'left'), 24, 'Left', c.amber, true),
    localized('QuestionText', ui.fill([54, 0, 0, 0]), 24),
    hidden(ui.button('AnswerBtn', '', ui.at(0, 0, 10, 10, 'right'))),
  ])),
  s.template(templates + 'AnswerLine', row('AnswerLine', ui.at(0, 0, 800, 96, 'top'), [
    { type: 'Image', sprite: 'Pictures/UI/Panel', color: '#ffffff' },
    { type: 'AnswerUI', HoverTextColor: c.text, NormalTextColor: c.text, HoverBGImageColor: c.raised,
      NormalBGImageColor: c.panel, FlagTextColor: c.amber },
  ], [
    ui.label('TitleText', '', ui.at(20, 0, 60, 40, 'left'), 26, 'Left', c.amber, true),
    localized('QuestionText', ui.at(90, 0, 440, 60, 'left'), 24),
    s.object('Key', [ui.at(-70, 0, 220, 60, 'right')], [ui.label('Text', '', ui.fill(), 24, 'Right', c.amber, fit=true)]),
    hidden(markButton('ClearBtn', '×', ui.at(-14, 0, 44, 44, 'right'), s.call('..', 'AnswerUI.OnClickClearBtn'), 28)),
    hidden(ui.image('Selected', ui.at(2, 0, 6, 80, 'left'), c.amber)),
  ])),
  // The chooser's names are wells in its raised panel, as the answer lines are in theirs, so that they read as things
  // to click; the pointer over one rims it and lights its name.
  s.template(templates + 'NameAnswer_Single', row('NameAnswer_Single', ui.at(0, 0, 280, 52, 'top_left'), [
    { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.panel },
    { type: 'AnswerNameUI', HoverTextColor: c.amber, NormalTextColor: c.text, HoverBGImage: 'Pictures/UI/Outline',
      NormalBGImage: 'Pictures/UI/Panel', EventMouseConfirm: 'Play_UI_Confirm', EventMouseErase: 'Play_UI_Erase',
      EventMouseEnter: 'Play_UI_Subtle' },
  ], [localized('Text', ui.fill([12, 2, 12, 2]), 24, 'Center')])),
  s.template(templates + 'NameAnswer_Multiple', row('NameAnswer_Multiple', ui.at(0, 0, 310, 52, 'top_left'), [
    { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.panel },
    { type: 'AnswerNameUI', HoverTextColor: c.amber, NormalTextColor: c.text, HoverBGImage: 'Pictures/UI/Outline',
      NormalBGImage: 'Pictures/UI/Panel', EventMouseConfirm: 'Play_UI_Confirm', EventMouseErase: 'Play_UI_Erase',
      EventMouseEnter: 'Play_UI_Subtle' },
  ], [
    localized('Text', ui.fill([56, 2, 12, 2]), 24, 'Center'),
    s.object('CheckBox', [ui.at(22, 0, 30, 30, 'left'), { type: 'Image', sprite: 'Pictures/UI/Outline', color: c.line }],
             [hidden(ui.image('Selected', ui.at(0, 0, 16, 16), c.amber, 'Pictures/UI/Dot'))]),
  ])),
];

// The texts that every chapter shares. The result's counted lines read as a tally, so that they read right for any
// count, one included.
local sharedTexts = {
  MultipleAnswerStr: { en: '{0} and others', zh: '{0}等{1}人' },
  AnswerPanel_AnswerHere: { en: 'Choose…', zh: '请选择…' },
  ResultUI1: { en: 'Names right: {1} of {0}.', zh: '{0}个名字中对了{1}个。' },
  ResultUI2: { en: 'Names right: none of {0}.', zh: '{0}个名字中一个也没对。' },
  ResultUI3: { en: 'Every name is right.', zh: '名字全部正确。' },
  ResultUI4: { en: 'The answer is right.', zh: '答案正确。' },
  ResultUI5: { en: 'The answer is wrong.', zh: '答案错误。' },
  ResultUI6: { en: 'Answers right: {1} of {0}.', zh: '{0}个答案中对了{1}个。' },
  ResultUI7: { en: 'Answers right: none of {0}.', zh: '{0}个答案中一个也没对。' },
  ResultUI8: { en: 'Every answer is right.', zh: '答案全部正确。' },
  ResultUI9: { en: 'Listen again', zh: '重新聆听' },
  ResultUI11: { en: 'Fewer people than you think were there.', zh: '在场的人比你想的要少。' },
  ResultUI12: { en: 'More people than you think were there.', zh: '在场的人比你想的要多。' },
  ResultUI14: { en: 'Everything is right. The story is clear now.', zh: '全部正确。真相大白了。' },
  ResultUI15: { en: 'Listen once more', zh: '再听一遍' },
  ui18: { en: 'Listen again and try once more.', zh: '再听一遍，然后再试一次。' },
  guide0: { en: 'Click the floor to walk. You hear your room and those an open door joins to it.', zh: '点击地面行走。你听得到自己的房间，和开着的门连着的房间。' },
  guide1: { en: 'Click a person, then a name on the left.', zh: '先点击一个人，再点击左侧的名字。' },
  guide1Controller: { en: 'The left face button names the person nearest you; press it again on a name.', zh: '按左侧的面键为离你最近的人命名，选好名字后再按一次。' },
  LevelScreen_Play: { en: 'Play', zh: '播放' },
  LevelScreen_Pause: { en: 'Pause', zh: '暂停' },
  LevelScreen_Resume: { en: 'Resume', zh: '继续' },
  LevelScreen_Rewind: { en: '◀◀ Hold', zh: '◀◀ 按住' },
  LevelScreen_Forward: { en: 'Hold ▶▶', zh: '按住 ▶▶' },
  LevelScreen_Restart: { en: 'Restart', zh: '重来' },
  LevelScreen_Comment: { en: 'Note', zh: '批注' },
  LevelScreen_CommentHint: { en: 'A note for this second', zh: '为这一秒写条批注' },
  LevelScreen_Send: { en: 'Pin', zh: '发送' },
  LevelScreen_HideComments: { en: 'Hide notes', zh: '隐藏批注' },
  LevelScreen_DeleteHint: { en: 'Press × to take it away', zh: '点 × 删除这条批注' },
  LevelScreen_Names: { en: 'Names', zh: '名字' },
  LevelScreen_Questions: { en: 'Questions', zh: '问题' },
  LevelScreen_Answer: { en: 'Answer', zh: '作答' },
  LevelScreen_AnswerTitle: { en: 'Your answers', zh: '你的答案' },
  LevelScreen_HandIn: { en: 'Hand in', zh: '提交' },
  LevelScreen_Close: { en: 'Close', zh: '关闭' },
  LevelScreen_IdentityTitle: { en: 'Your verdict', zh: '你的判断' },
  LevelScreen_IdentityQuestion: { en: 'The first voice on the stairs is:', zh: '楼梯上先开口的人是：' },
  LevelScreen_ConfirmQuestion: { en: 'Hand in your names and answers?', zh: '确定提交名字和答案吗？' },
  LevelScreen_Ok: { en: 'Ok', zh: '确定' },
  LevelScreen_Cancel: { en: 'Cancel', zh: '取消' },
  LevelScreen_ResultTitle: { en: 'What you heard', zh: '你听到的' },
  LevelScreen_Next: { en: 'Go on', zh: '继续' },
  LevelScreen_Ended: { en: 'The recording has run out.', zh: '录音播完了。' },
  LevelScreen_Again: { en: 'Listen again', zh: '重新聆听' },
  LevelScreen_Map: { en: 'Map', zh: '地图' },
  LevelScreen_AddNote: { en: 'Add a note', zh: '添加笔记' },
  Tutorial_Title: { en: 'Listening', zh: '聆听' },
  Tutorial_Window0: { en: 'You hear your own room and the rooms an open door joins to it; with the doors shut, only your own. Doors open as people pass.', zh: '你听得到自己所在的房间，和开着的门连着的房间；门都关着时，只听得到自己这间。有人经过，门就会打开。' },
  Tutorial_Window1: { en: 'Hold ◀◀ or ▶▶ to go back or on, or drag the bar.', zh: '按住 ◀◀ 或 ▶▶ 后退或快进，也可以拖动时间条。' },
  Tutorial_Window2: { en: 'When a voice gives its name away, click the person, then the name.', zh: '当声音暴露了名字，先点击这个人，再点击名字。' },
  Tutorial_Window3: { en: 'Answer the question when you know who did it.', zh: '知道是谁做的之后，回答问题。' },
  Tutorial_Window4: { en: 'Walk: click the floor of another room.', zh: '行走：点击另一个房间的地面。' },
  Tutorial_Window5: { en: 'Pin a note to this second of the story.', zh: '在故事的这一秒钉上一条批注。' },
  // The tips window's words in pad mode: each tip's key with "Controller" after it.
  Tutorial_Window0Controller: { en: 'You hear your own room and the rooms an open door joins to it; with the doors shut, only your own. Doors open as people pass.', zh: '你听得到自己所在的房间，和开着的门连着的房间；门都关着时，只听得到自己这间。有人经过，门就会打开。' },
  Tutorial_Window1Controller: { en: 'Hold a bumper to go back or on: left rewinds, right fast-forwards.', zh: '按住肩键后退或快进：左肩键后退，右肩键快进。' },
  Tutorial_Window2Controller: { en: 'When a voice gives its name away, choose the person, then the name, with the left face button.', zh: '当声音暴露了名字，用左侧的面键先选中这个人，再选中名字。' },
  Tutorial_Window3Controller: { en: 'Answer the question when you know who did it: the top face button turns to it.', zh: '知道是谁做的之后，回答问题：按上方的面键转到问题。' },
  Tutorial_Window4Controller: { en: 'Walk: the left stick takes you into another room.', zh: '行走：用左摇杆走进另一个房间。' },
  Tutorial_Window5Controller: { en: 'Pin a note to this second of the story.', zh: '在故事的这一秒钉上一条批注。' },
  Tutorial_Start: { en: 'Press Play', zh: '按下播放' },
  Tutorial_Move: { en: 'Click the floor to walk', zh: '点击地面行走' },
  Tutorial_ClickActor: { en: 'His name was just said: click him', zh: '刚才有人叫了他的名字：点击他' },
  Tutorial_ChooseName: { en: 'Now click their name', zh: '再点击他们的名字' },
  Tutorial_Answer: { en: 'Answer here', zh: '在这里作答' },
  Tutorial_Forward: { en: 'Hold to fast-forward', zh: '按住快进' },
  Tutorial_Comment: { en: 'Pin a note here', zh: '在这里写批注' },
  Tutorial_Follow: { en: 'Follow this voice', zh: '跟着这个声音走' },
  Tutorial_Followed: { en: 'Well followed: listen here', zh: '跟上了：在这里听' },
  Tutorial_Resume: { en: 'Resume or Space goes on', zh: '点“继续”或按空格键接着听' },
  Tutorial_ResumeController: { en: 'The Start button goes on', zh: '按手柄的开始键接着听' },
  Tutorial_ClickActorController: { en: 'His name was just said: choose him', zh: '刚才有人叫了他的名字：选中他' },
  Tutorial_StartController: { en: 'Press Start to play', zh: '按手柄的开始键播放' },
  Tutorial_MoveController: { en: 'The left stick walks', zh: '用左摇杆行走' },
  Tutorial_ForwardController: { en: 'Hold the right bumper to fast-forward', zh: '按住右肩键快进' },
  Tutorial_ChooseNameController: { en: 'Now choose their name', zh: '再选中他们的名字' },
  Tutorial_AnswerController: { en: 'The top face button turns to the answer', zh: '按上方的面键去作答' },
  NoteUnnamed: { en: 'Someone not yet named', zh: '尚未命名的人' },
};

{
  // Space plays and pauses, the arrows rewind and fast-forward; the rest have keys near them and the pad's buttons.
  bindings:: 'Play=Key.Space,Pad.Start;Restart=Key.Backspace,Pad.Back;Submit=Key.Return,Pad.South;' +
             'Cancel=Key.Escape,Pad.East;Flag=Key.F,Pad.West;Close=Key.Tab,Pad.North;' +
             'Backward=Key.Left,Pad.LeftBumper;Forward=Key.Right,Pad.RightBumper;' +
             'Move Left=Key.A,Pad.LeftStickLeft;Move Right=Key.D,Pad.LeftStickRight;' +
             'Move Up=Key.W,Pad.LeftStickUp;Move Down=Key.S,Pad.LeftStickDown;' +
             'UI Left=Pad.DPadLeft;UI Right=Pad.DPadRight;UI Up=Pad.DPadUp;UI Down=Pad.DPadDown;MoveMode=Key.M',

  // The level of a chapter as chapter.libsonnet describes it: its cast in the order of their keys, answers by key.
  fromChapter(play)::
    local cast = std.objectFields(play.cast);
    local place(key) = std.find(key, cast)[0];
    local setId = if std.objectHas(play, 'set') then play.set.id else null;
    local places(answer) = if std.isArray(answer) then [places(a) for a in answer] else place(answer);
    {
      number: play.id + 1,
      tag: if setId != null then '_DLC%d_' % setId else std.get(play, 'tag', ''),
      [if setId != null then 'set']: setId,
      [if std.objectHas(play, 'tutorial_scene') then 'tutorial_scene']: play.tutorial_scene,
      tutorial_marks: ['/Cast/%s/Guide' % (std.asciiUpper(k[0]) + k[1:]) for k in cast if std.objectHas(play.cast[k], 'guide')] +
                      ['/FollowUps/%s/Tip' % (std.asciiUpper(f.room[0]) + f.room[1:])
                       for f in std.get(play, 'follow_ups', []) if std.objectHas(f, 'tip')],
      [if std.objectHas(play, 'notes') then 'notes']: play.notes,
      [if std.objectHas(play, 'comments') then 'comments']: play.comments,
      [if std.objectHas(play, 'ending') then 'ending']: play.ending,
      title_key: play.name + '_Title',
      date: std.get(play, 'date', { en: '', zh: '' }),
      clock: std.get(play, 'clock', '07:00:00 AM'),
      names: [play.cast[k].name for k in cast],
      questions: [
        q { answer: places(q.answer), [if std.objectHas(q, 'also') then 'also']: places(q.also) }
        for q in play.questions
      ],
    },

  objects(level):: [
    screenRoot(level),
    s.object('EventSystem', [{ type: 'InputModuleManager' }]),
    s.object('UISounds', [{ type: 'BankLoader', bank: 'LevelScreen' }]),
    // A graph of the screen's own, after the chapter's, so that the level's events still go to the chapter's. Once
    // the play panel has hidden the comment toggle it shows it again, and it switches notes on where asked.
    s.object('ScreenGraph', [g.graph({
      Start: [g.wait(0.5)] +
             (if std.get(level, 'comments', true) then [g.show(g.get('$PlayPanelController', 'BulletToggleGo'))] else []) +
             (if std.get(level, 'notes', false) then [g.call('$GlobalData', 'SetNotesOn', [true])] else []),
    })]),
  ] + (if std.objectHas(level, 'tutorial_scene') then [s.object('GuideManager', [{ type: 'GuideManager' }])] else []),

  // The chapter's own texts: names, questions, expected answers, and the date and time of its story.
  unit(level)::
    assert std.length(level.clock) == 11 : 'the clock text reads like "08:15:00 AM"';
    local prefix = if std.objectHas(level, 'set') then 'DLC%d' % level.set else 'Base';
    { texts: {
    ['%s_Date%d' % [prefix, level.number]]: level.date,
    // Chinese keeps the clock's shape, with its own word for the half of the day (noon at twelve).
    ['%s_Time%d' % [prefix, level.number]]: {
      local half = std.substr(level.clock, 9, 2),
      en: level.clock,
      zh: std.substr(level.clock, 0, 9) + (if half == 'AM' then '上午' else if std.substr(level.clock, 0, 2) == '12' then '中午' else '下午'),
    },
  } + {
    [key('Actor', level, i)]: level.names[i] for i in std.range(0, std.length(level.names) - 1)
  } + {
    [key('Question', level, q)]: level.questions[q].text for q in std.range(0, std.length(level.questions) - 1)
  } + {
    [key('QuestionType', level, q)]:
      local several = std.isArray(level.questions[q].answer);
      { en: if several then 'Multiple' else 'Single', zh: if several then 'Multiple' else 'Single' }
    for q in std.range(0, std.length(level.questions) - 1)
  } + (if isSpecial(level) then {
    [key('QuestionEx', level, q)]: std.get(level.questions[q], 'ask', level.questions[q].text)
    for q in std.range(0, std.length(level.questions) - 1)
  } + {
    [key('CorrectKey', level, q)]: { en: specialKey(level, q), zh: specialKey(level, q) }
    for q in std.range(0, std.length(level.questions) - 1)
  } + {
    [key('CorrectKey', level, q) + 'EX']: local text = fields(level.questions[q].also); { en: text, zh: text }
    for q in std.range(0, std.length(level.questions) - 1)
    if std.objectHas(level.questions[q], 'also')
  } + special.texts else {
    [key('CorrectKey', level, q)]:
      local answer = level.questions[q].answer;
      local text = if std.isArray(answer)
                   then std.join('', [if std.member(answer, i) then '1' else '0' for i in std.range(0, std.length(level.names) - 1)])
                   else '' + answer;
      { en: text, zh: text }
    for q in std.range(0, std.length(level.questions) - 1)
  }) } + (if isSpecial(level) then special.templates else {}),

  // The texts that every chapter shares, for a graph that asks which words a language has.
  texts:: sharedTexts,

  shared:: [
    ui.pictures,
    { texts: sharedTexts },
    sound.bank('LevelScreen', {
      UI_Click: sound.ui(sound.click(1100)),
      UI_Confirm: sound.ui(sound.chime([72, 79])),
      UI_Erase: sound.ui(sound.click(520)),
      UI_Subtle: sound.ui(sound.click(1800)) + { volume: -8 },
      UI_Solved: sound.ui(sound.chime([72, 76, 79, 84])),
    }),
  ] + templateUnits,
}
