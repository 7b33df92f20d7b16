// The first chapter: on the quay, a crate for the observatory has come in, and somebody signed for it.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from, tip = chapter.tip, cue = chapter.cue;
local pause = chapter.pause, follow = chapter.follow, show = chapter.show, questions = chapter.questions;
local g = import 'lib/graph.libsonnet';

// The first play's tutorial: steps that only a player who has finished no tutorial yet is shown.
local firstPlay(steps) = g.when(g.eq(g.node('FlowNodeGetTutorialFinishCounts'), 0), steps);
local tipObject(type, shown) = g.call('$UITutorialsComponent', 'ShowTutorialObjectByType', ['TutorialObjectType_' + type, shown]);
// A hint in the words for the player's controls. The graph chooses them by the control mode as the hint shows, and
// gives them to the hint's label as its key too, so that the label says them from the first frame and keeps them when
// it shows again; a console's own words would be chosen beside a pad's.
local padWords(key) = if std.objectHas(screen.texts, key + 'Controller') then key + 'Controller' else key;
local showTip(type, key) = [
  g.switch(g.node('FlowNodeGetControlMode'), [
    [1, [g.node('FlowSwitchOrPS4TipText', [padWords(key)]), g.let('words', padWords(key))]],
  ], g.let('words', key)),
  // A path to an object beside the graph is joined as the step runs: the content check looks only below the graph.
  g.set(g.add('/UIRoot/Tutorial/', type + '/Text'), 'LocalizationUIText.key', g.var('words')),
  g.node('FlowNodeShowWindowTips', ['TutorialObjectType_' + type, '', g.node('GetTextByTag', [g.var('words')])]),
];
local hint(type, key) = firstPlay([showTip(type, key), g.wait(6), tipObject(type, false)]);
// While the tutorial holds the story, the transport shows its resume button (Space presses it too) with a hint above
// it; once the story runs again, by that button or by the step's own way on, the step's hints go. For a moment as the
// hold begins the screen takes no click, and its resume button none either (a click on it would swap it for Pause),
// so that a click meant for the running story does not end the hold unread; then every way on is open again. Keys
// and pads are not held back.
local playing = g.eq(g.get('$GameMgr', 'CurrentGameState'), 1);
local clicks(taken) = [
  g.node('FlowNodeSetCanClickUI', [taken]),
  g.set(g.add('/UIRoot/PlayPanel/', 'ResumeBtn'), 'Button.interactable', taken),
];
local holding(steps, after=[]) = [
  g.node('FlowNodePauseGame'),
  clicks(false),
  showTip('TipsResumeBtn', 'Tutorial_Resume'),
  steps,
  g.waitUnscaled(0.4),
  clicks(true),
  g.until(playing),
  g.node('FlowNodeResumeGame'),
  tipObject('TipsResumeBtn', false),
  after,
];
local unnamed(who) = g.eq(g.get(g.find('Cast/' + who), 'Actor.KeyIndex'), -1);

local play = {
  name: 'Level01Harbour',
  id: 0,
  // Solved, it leads to the hub's back room.
  hub: 'HubRoom',
  title: { en: 'The harbour', zh: '港口' },
  // The plan in metres: x to the right, z up the screen.
  plan: [0, 0, 12, 10],
  rooms: {
    office: { label: { en: 'Harbour office', zh: '港务室' }, rect: [0, 0, 5.8, 5.8], tone: 'clock', reverb: 0.5 },
    store: { label: { en: 'Crate store', zh: '货仓' }, rect: [6.2, 0, 5.8, 5.8], tone: 'room', reverb: 0.9 },
    quay: { label: { en: 'Quay', zh: '码头' }, rect: [0, 6.2, 12, 3.8], tone: 'water', reverb: 0.3 },
  },
  // `across` is the way one walks through.
  doors: [
    { between: ['office', 'quay'], at: [2.9, 6.0], across: 'z' },
    { between: ['store', 'quay'], at: [9.1, 6.0], across: 'z' },
    { between: ['office', 'store'], at: [6.0, 2.9], across: 'x' },
  ],
  cast: {
    maren: { name: { en: 'Maren', zh: '玛伦' }, voice: chapter.voices.alto, home: 'office', floor: 'wood' },
    odile: { name: { en: 'Odile', zh: '奥黛尔' }, voice: chapter.voices.soprano, home: 'store', floor: 'stone' },
    // The tutorial's tips find Tobin by his guide mark.
    tobin: { name: { en: 'Tobin', zh: '托宾' }, voice: chapter.voices.bass, home: 'quay', floor: 'wood', guide: 'TipsCindel' },
  },
  listener: { room: 'office' },
  // Each thread runs from the start at the same time as the others.
  threads: [
    // The office, then the store: Tobin brings the news and goes to ask.
    [
      say('tobin', 'Hup! Mind the rope there.', '嘿哟！小心那根缆绳。'),
      walk('tobin', 'office'),
      say('tobin', 'Morning, Maren! The observatory crate came in on the early boat.', '早上好，玛伦！天文台的箱子搭早班船到了。'),
      say('maren', 'Good. Did you sign for it, Tobin?', '好。托宾，是你签收的吗？'),
      say('tobin', 'Not me. My hands were full of rope.', '不是我。我两手都是缆绳。'),
      say('tobin', 'Somebody in the store took the pen.', '是货仓里有人拿的笔。'),
      say('maren', 'Then ask Odile. She keeps the ledger.', '那就去问奥黛尔。账本归她管。'),
      say('tobin', 'Right away.', '马上去。'),
      walk('tobin', 'store'),
      say('tobin', 'Odile, the harbourmaster wants to know who signed.', '奥黛尔，港务长想知道是谁签的。'),
      say('odile', 'It is here. Signed at dawn, in green ink.', '在这儿。天亮时签的，用的是绿墨水。'),
      say('tobin', 'Green? Then it was not you.', '绿的？那就不是你了。'),
      say('odile', 'I write in blue. Always have.', '我用蓝墨水，一向如此。'),
      say('tobin', 'And I cannot write at all before breakfast.', '我嘛，早饭前连字都写不了。'),
      walk('tobin', 'office'),
      say('tobin', 'The signature is in green ink.', '签名是绿墨水写的。'),
      say('maren', 'Green, you say. Well.', '绿的，是吗。好吧。'),
      say('tobin', 'Who writes in green before the gulls are up?', '谁会在海鸥醒来前用绿墨水写字？'),
      say('maren', 'Never mind who. Put the kettle on, Tobin.', '别管是谁了。托宾，去烧壶水。'),
      wait(5),
      say('tobin', 'Kettle is on. And the crate?', '水烧上了。那箱子呢？'),
      say('maren', 'Up the hill to the observatory, after tea.', '喝完茶，送上山去天文台。'),
      walk('tobin', 'quay'),
      say('tobin', 'Up the hill it goes, then.', '那就送上山吧。'),
    ],
    // Meanwhile the store, then the quay: Odile at her ledger, with the harbour cat.
    [
      wait(2),
      say('odile', 'Shoo, cat. Off the ledger.', '去，猫咪。别趴在账本上。'),
      wait(4),
      say('odile', 'Nails, rope, one crate of glass. Careful, that one.', '钉子，缆绳，一箱玻璃。那箱要小心。'),
      wait(5),
      say('odile', 'Only one of us writes in green, cat. And it is not me.', '我们当中只有一个人用绿墨水，猫咪。不是我。'),
      from(70),
      walk('odile', 'quay'),
      say('odile', 'There you are, cat. The boats are in.', '你在这儿呀，猫咪。船都回来了。'),
      wait(6),
      say('odile', 'Lovely morning for a regatta.', '赛船会的好天气。'),
      wait(6),
      say('odile', 'Three boats, two gulls, one sleepy harbourmaster.', '三条船，两只海鸥，一位犯困的港务长。'),
      wait(8),
      say('odile', 'Careful on the hill road, Tobin. That glass is precious.', '托宾，山路上小心。那玻璃可金贵了。'),
    ],
    // On a first play, the tutorial: hearing by rooms in the tips window, which the graph opens as the story starts;
    // as Maren calls Tobin by his name, while the listener is still beside them, the story waits for a name
    // ("ChangeName", unless one is given already); then walking ("TryToMove"), and as Tobin goes to the store a tip
    // follows him there ("FollowTobin"), under his name flag, clear of the listener and Maren who stand above him as
    // he sets off, and once he is through the door above him, clear of Odile below him in the store; the transport
    // and a comment in the tips window, with hints at fast-forward
    // and at the comment toggle; at last the questions open and the story waits for the answer ("TryAnswer").
    [wait(6), show('TipsWindow', false), from(19.1), cue('ChangeName'), from(23), cue('TryToMove'),
     from(29.7), follow('tobin', 'TipsFollow', 3.8, [0, -85]), cue('FollowTobin'), from(33.5), follow('tobin', 'TipsFollow', 5.2, [0, 80]),
     from(58), tip(1), cue('TryForward'), from(80), tip(5), cue('ClickBulletToggle'),
     from(95), questions(true), tip(3, 8), cue('TryAnswer'), pause()],
    // Meanwhile the office: Maren alone with her pen.
    [
      from(30),
      say('maren', 'Oh, this pen. Green ink all over my cuffs again.', '哎，这支笔。袖口又沾满了绿墨水。'),
      wait(5),
      say('maren', 'I was up before the gulls this morning.', '今早我比海鸥起得还早。'),
      wait(5),
      say('maren', 'Half asleep at the quay, signing this and that.', '半睡半醒地在码头签这签那。'),
    ],
  ],
  // The walk into the store that the tip beside Tobin asks for; the tip for the followed stands in the store's upper
  // part, clear of its walls, of its door to the quay and of Odile and Tobin below.
  follow_ups: [{ room: 'store', event: 'FinishFollowUp', tip: [9.1, 4.7] }],
  // The level's graph gives the player every input as the story starts, and points at what the tutorial asks for.
  graph: {
    // Before the story, a hint at the play button (once the tutorial's objects are registered, and unless the story
    // has started already).
    Start: firstPlay([g.wait(0.1), g.when(g.eq(g.get('$GameMgr', 'CurrentGameState'), 0), showTip('TipsStart', 'Tutorial_Start'))]),
    // The first lesson: the tips window on hearing by rooms, and the questions shut until the answer's lesson.
    StartGame: [g.node('FlowEnableKey', [['All'], true]), tipObject('TipsStart', false),
                firstPlay(g.call('$UITutorialsComponent', '_tutorial1st'))] + super.StartGame,
    // The second: walking, in the tips window and in a hint at the floor, in the words for the player's controls.
    TryToMove: firstPlay([
      g.node('FlowNodeSetPlayerCanMove', [true]),
      g.call('$UITutorialsComponent', '_tutorial2nd'),
      showTip('TipsTryToMove', 'Tutorial_Move'),
      g.wait(6),
      tipObject('TipsTryToMove', false),
      tipObject('TipsWindow', false),
    ]),
    TryForward: hint('TipsForwardButton', 'Tutorial_Forward'),
    // The story holds at the answer: the answer button, or the resume button, goes on.
    TryAnswer: firstPlay(holding(showTip('TipsClickAnswer', 'Tutorial_Answer'), tipObject('TipsClickAnswer', false))),
    // Unless a name is given already, the guide asks for one and holds the story until then; a tip beside Tobin,
    // whose name was just said, points at him, and for now only he answers a click in the office.
    ChangeName: firstPlay(g.when(g.all([unnamed('Maren'), unnamed('Odile'), unnamed('Tobin')]), [
      g.call('$GuideManager', 'Trigger', [1]),
      // The guide says its words for a pointer; a pad's take their place in the same frame.
      g.when(g.eq(g.node('FlowNodeGetControlMode'), 1), [
        g.node('FlowSwitchOrPS4TipText', ['guide1Controller']),
        g.node('SetText', [g.find('GuidePanel/GuideText'), g.node('GetTextByTag', ['guide1Controller'])]),
      ]),
    ] + holding([
      g.node('SetCanClickActorByIndex', [0, false]),
      // Shown first: showing places it anew.
      showTip('TipsClickActor', 'Tutorial_ClickActor'),
      g.node('FlowNodeFollow', ['TutorialObjectType_TipsClickActor', 'TutorialObjectType_TipsCindel', 0, -50]),
    ], [
      g.call('$GuideManager', 'HideGuide'),
      g.node('SetCanClickActorByIndex', [0, true]),
      tipObject('TipsClickActor', false),
    ]))),
    FollowTobin: firstPlay(g.call(g.find('FollowUps/Store'), 'SetColliderActived', [true])),
    // Tobin goes to the store: the walk in after him ends the tip that follows him, and in its place a tip in the
    // store says so, where it stands still (a tip that follows him could lie across a wall), and fades.
    FinishFollowUp: [tipObject('TipsFollow', false),
                     g.node('FlowNodeShowWindowTips', ['TutorialObjectType_TipsLeaveOrStay', '', g.node('FlowNodeGetTips', ['Tutorial_Followed'])]),
                     g.node('FlowNodeFollow', ['TutorialObjectType_TipsLeaveOrStay', 'TutorialObjectType_TipsPlayerClickMove', 0, 0]),
                     g.wait(3),
                     g.node('FlowNodeFadeOut', [g.node('FlowNodeGetTutorialObjectByType', ['TutorialObjectType_TipsLeaveOrStay']), 1]),
                     g.wait(1), tipObject('TipsLeaveOrStay', false)],
    ClickActorFinish: [tipObject('TipsClickActor', false), firstPlay(showTip('TipsChooseName', 'Tutorial_ChooseName'))],
    ClickActorFinish2: [tipObject('TipsClickActor', false), firstPlay(showTip('TipsChooseName', 'Tutorial_ChooseName'))],
    ChooseNameFinish: tipObject('TipsChooseName', false),
    FinishChangeName: tipObject('TipsChooseName', false),
    ClickBulletToggle: firstPlay(showTip('TipsBulletSend', 'Tutorial_Comment')),
    FinsihClickBulletToggle: tipObject('TipsBulletSend', false),
  },
  // The picture glitches as the chapter first appears, and the screen's camera as it ends.
  camera_effects: [{ type: 'GlitchImageEffect', enabled: false }],
  ui_camera_effects: [{ type: 'GlitchImageEffect', enabled: false }, { type: 'UICameraEffect', TotalGlitchTime: 1.2 }],
  glitch_seconds: 1.5,
  questions: [
    // The answer key. Who signed for the crate: Maren, the harbourmaster.
    // 1. In the store, Odile finds the signature in green ink, and she writes in blue (heard with Tobin, about 0:35).
    // 2. Earlier in the store, alone: only one of them writes in green, and it is not Odile (about 0:18, while Maren
    //    and Tobin talk in the office).
    // 3. In the office, alone, at the same time as 1: Maren's cuffs are green with ink, and she signed things half
    //    asleep on the quay at dawn. Odile later calls the harbourmaster sleepy.
    // The names: Tobin greets Maren by name when he comes in; Maren says "Tobin" when she asks him and names Odile
    // as the keeper of the ledger; Tobin says "Odile" when he reaches the store.
    { text: { en: 'Who signed for the crate?', zh: '谁签收了箱子？' }, answer: 'maren' },
  ],
};

// The story on the level's screen, which teaches the game: the chapter is third in the build list.
local level = screen.fromChapter(play { date: { en: 'Tuesday, 3 May', zh: '5月3日 星期二' }, clock: '06:40:00 AM',
                                        tutorial_scene: 2, notes: true });
chapter.level(play { screen: screen.objects(level) }) + [screen.unit(level)] + screen.shared
