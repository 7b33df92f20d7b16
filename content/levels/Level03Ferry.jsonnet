// The third chapter: on the ferry to Saltmere two brown trunks with brass corners ride in the hold, and only one of
// them is meant to go ashore at Gull Point.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from, cue = chapter.cue;
local s = import 'lib/scene.libsonnet', g = import 'lib/graph.libsonnet';

local play = {
  name: 'Level03Ferry',
  id: 2,
  title: { en: 'The ferry', zh: '渡船' },
  date: { en: 'Tuesday, 3 May', zh: '5月3日 星期二' },
  clock: '01:45:00 PM',
  plan: [0, 0, 14, 10],
  rooms: {
    landing: { label: { en: 'Gull Point', zh: '鸥角码头' }, rect: [0, 5.0, 4.4, 5.0], tone: 'water', reverb: 0.2 },
    deck: { label: { en: 'Deck', zh: '甲板' }, rect: [4.8, 5.0, 4.8, 5.0], tone: 'wind', reverb: 0.2 },
    wheelhouse: { label: { en: 'Wheelhouse', zh: '驾驶室' }, rect: [10.0, 5.0, 4.0, 5.0], tone: 'clock', reverb: 0.4 },
    hold: { label: { en: 'Hold', zh: '货舱' }, rect: [0, 0, 6.8, 4.6], tone: 'engine', reverb: 1.0 },
    saloon: { label: { en: 'Saloon', zh: '客舱' }, rect: [7.2, 0, 6.8, 4.6], tone: 'room', reverb: 0.5 },
  },
  doors: [
    { between: ['landing', 'deck'], at: [4.6, 7.5], across: 'x' },
    { between: ['deck', 'wheelhouse'], at: [9.8, 7.5], across: 'x' },
    { between: ['hold', 'deck'], at: [5.8, 4.8], across: 'z' },
    { between: ['saloon', 'deck'], at: [8.4, 4.8], across: 'z' },
    { between: ['hold', 'saloon'], at: [7.0, 2.3], across: 'x' },
  ],
  cast: {
    hollis: { name: { en: 'Hollis', zh: '霍利斯' }, voice: chapter.voices.tenor, home: 'saloon', floor: 'carpet' },
    ines: { name: { en: 'Ines', zh: '伊内丝' }, voice: chapter.voices.alto + { pace: 0.95 }, home: 'saloon', floor: 'wood' },
    juno: { name: { en: 'Juno', zh: '朱诺' }, voice: chapter.voices.soprano, home: 'deck', floor: 'wood' },
    tobin: { name: { en: 'Tobin', zh: '托宾' }, voice: chapter.voices.bass, home: 'deck', floor: 'wood' },
  },
  listener: { room: 'deck' },
  threads: [
    // The deck: the singer asks the porter for her trunk, and he fetches one up from the hold.
    [
      say('juno', 'What a wind! Hold my hat, would you?', '好大的风！帮我扶一下帽子好吗？'),
      say('tobin', 'Got it, miss. First time on the ferry?', '扶住了，小姐。第一次坐渡船？'),
      say('juno', 'First time out here. I sing at the Gull Point inn tonight.', '第一次来这边。今晚我在鸥角客栈唱歌。'),
      say('tobin', 'Then you want your trunk at the landing.', '那您到码头就要用箱子了。'),
      say('juno', 'Yes, please. Brown, with brass corners.', '是的，麻烦你。棕色的，黄铜包角。'),
      say('tobin', 'There are two like that in the hold, Miss Juno.', '朱诺小姐，货舱里有两个那样的。'),
      say('juno', 'Mine is the light one. Only silk and feathers.', '我的是轻的那个。里面只有丝绸和羽毛。'),
      say('tobin', 'The light one. Back in a tick.', '轻的那个。马上回来。'),
      walk('tobin', 'hold'),
      say('tobin', 'Two alike. Brown, brass corners. Hmm.', '两个一模一样。棕色，黄铜包角。嗯。'),
      wait(2),
      say('tobin', 'Oof! This one weighs like an anchor.', '哎哟！这个重得像锚。'),
      say('tobin', 'Singers do pack a lot. Up you come.', '唱歌的人行李就是多。起来吧。'),
      wait(3),
      walk('tobin', 'deck'),
      say('tobin', 'Your trunk, miss. Quite a weight.', '小姐，您的箱子。真够沉的。'),
      say('juno', 'Thank you, Tobin. Silk is heavier than it looks.', '谢谢你，托宾。丝绸比看上去沉。'),
      say('tobin', 'I will set it by the rail for you.', '我把它放到栏杆边上。'),
      from(64),
      say('juno', 'That is my stop. Wish me luck!', '我到站了。祝我好运吧！'),
      walk('juno', 'landing'),
      say('juno', 'Oof. Heavier than I remember, too.', '唉。比我记得的还沉。'),
      wait(2),
      say('juno', 'Never mind. Gull Point, here I come!', '算了。鸥角，我来啦！'),
      wait(6),
      say('juno', 'Now, where is that inn?', '那么，客栈在哪儿呢？'),
    ],
    // Meanwhile the saloon: the captain pours the astronomer's tea, then goes up to bring the boat in.
    [
      wait(1),
      say('ines', 'Tea, Professor? The crossing is a bumpy one.', '教授，喝杯茶吗？这趟有点颠。'),
      say('hollis', 'Please. My nerves are all brass and glass today.', '好的。我今天紧张得跟一箱铜和玻璃似的。'),
      say('ines', 'Brass and glass?', '铜和玻璃？'),
      say('hollis', 'My trunk. New fittings for the great lens.', '我的箱子。给大透镜的新配件。'),
      say('hollis', 'Heavy as lead, and it must reach the observatory.', '重得像铅，还非得送到天文台不可。'),
      say('ines', 'Then it stays aboard till the town pier, Professor Hollis.', '霍利斯教授，那它就一直留在船上，到镇码头再卸。'),
      say('hollis', 'Yes. Nothing of mine goes ashore at Gull Point.', '对。我的东西一件都不在鸥角下船。'),
      say('ines', 'Only one trunk does. The singer\'s.', '那儿只卸一个箱子。那位歌手的。'),
      say('hollis', 'I hope your porter knows which is which.', '希望你的脚夫分得清哪个是哪个。'),
      say('ines', 'He knows a rope from a rudder. Mostly.', '他分得清缆绳和船舵。大多数时候。'),
      say('hollis', 'Mostly. How comforting.', '大多数时候。真让人放心。'),
      say('ines', 'Excuse me. The landing is close.', '失陪。快到码头了。'),
      walk('ines', 'deck'),
      walk('ines', 'wheelhouse'),
      say('ines', 'Gull Point! All ashore for Gull Point!', '鸥角到了！去鸥角的请下船！'),
      wait(4),
      say('ines', 'Steady now. Easy on the ropes.', '稳住。缆绳放轻点。'),
      wait(12),
      say('ines', 'Cast off! Next stop, the town pier.', '解缆！下一站，镇码头。'),
      walk('ines', 'deck'),
      walk('ines', 'hold'),
      say('ines', 'Only one trunk left down here. Light as a feather.', '下面只剩一个箱子了。轻得像羽毛。'),
      say('hollis', 'Light? Mine is brass and glass, Captain Ines!', '轻的？伊内丝船长，我的可是铜和玻璃！'),
      say('ines', 'This one rattles like beads and feathers.', '这个晃起来像是珠子和羽毛。'),
      say('hollis', 'Then where is mine?', '那我的呢？'),
      say('ines', 'Only one trunk went ashore, Professor.', '教授，只有一个箱子下了船。'),
      say('hollis', 'Oh, my poor fittings.', '哎，我可怜的配件。'),
      say('ines', 'Wait here, Professor. I shall ask the porter.', '教授，在这儿等着。我去问问脚夫。'),
      walk('ines', 'deck'),
      say('ines', 'Which trunk did you carry up for the singer?', '你给那位歌手搬上去的是哪个箱子？'),
      say('tobin', 'Hers, Captain. The heavy one. Singers pack a lot.', '船长，是她的呀。沉的那个。唱歌的人行李多。'),
      say('ines', 'Oh, Tobin.', '哎，托宾。'),
      say('tobin', 'They looked like twins, Captain.', '船长，它们长得像双胞胎。'),
      walk('ines', 'hold'),
      say('hollis', 'Well? What did he say?', '怎么样？他怎么说？'),
      say('ines', 'We will fetch it on the way back, Professor.', '教授，回程时我们去取。'),
      say('hollis', 'Oh, my poor brass and glass.', '哎，我可怜的铜和玻璃。'),
    ],
    // Meanwhile the saloon, alone: the astronomer counts his worries, then goes down to the hold.
    [
      from(62),
      say('hollis', 'Twelve brass screws. Four glass rings. Counted twice.', '十二颗铜螺丝。四个玻璃环。数了两遍。'),
      wait(6),
      say('hollis', 'The lens must be ready for the regatta night.', '赛船会那晚，透镜必须准备好。'),
      wait(8),
      say('hollis', 'I will just look in on my trunk.', '我去看看我的箱子。'),
      walk('hollis', 'hold'),
    ],
    // Meanwhile, at Gull Point, between her lines there: the singer tries her song. Who hears it whole, in her room
    // and without moving story time, has the singer's achievement.
    [
      from(80.6),
      cue('JunoSings'),
      say('juno', 'Tra la, the tide comes in, tra la!', '啦啦，潮水涨起来，啦啦！'),
      cue('JunoStops'),
    ],
  ],
  // The song's start and end, for the achievement's listener.
  graph: {
    JunoSings: g.node('FlowNodeSendKestrumEvent', ['EVENT_ID_ROOM_VESSA_START_TO_SING', 'EventTyp_RoomEvent']),
    JunoStops: g.node('FlowNodeSendKestrumEvent', ['EVENT_ID_ROOM_VESSA_STOP_SINGING', 'EventTyp_RoomEvent']),
  },
  questions: [
    // The answer key. The trunk that went ashore was Hollis's, and Juno went ashore with it.
    // 1. In the saloon, Hollis says his trunk is heavy with brass and glass and must stay aboard; the captain says
    //    only the singer's goes ashore (about 0:05 to 0:40).
    // 2. On the deck at the same time, the singer says hers is the light one; alone in the hold the porter picks the
    //    one that weighs like an anchor and carries it up to her.
    // 3. At Gull Point the singer finds it heavier than she remembers; later, in the hold, only a light trunk is
    //    left, which rattles like beads and feathers.
    // The names: Tobin calls the singer Juno, and she thanks Tobin; the captain says "Professor Hollis", and he
    //    says "Captain Ines".
    { text: { en: 'Whose trunk went ashore?', zh: '谁的箱子下了船？' }, answer: 'hollis' },
    { text: { en: 'Who went ashore with the trunk?', zh: '谁跟着它上了岸？' }, answer: 'juno' },
  ],
};

// The story on the level's screen.
local level = screen.fromChapter(play { notes: true });
local song = s.object('SongListener', [s.component('KestrumVessaSingListener', { NameOfVessaObject: 'Juno', LevelID: 2 })]);
chapter.level(play { screen: screen.objects(level) + [song] }) + [screen.unit(level)]
