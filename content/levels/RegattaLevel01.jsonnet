// The regatta's first chapter: race morning at the boathouse. Two crews get ready, and the lucky oar goes from hand
// to hand. Played in two stages: the morning up to the first stage's end, then, after its film, the start of the race.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from;

// Where the second stage begins, in story seconds: the chapter set's catalogue gives the same length.
local firstStage = import 'regatta_stage.libsonnet';

local play = {
  name: 'RegattaLevel01',
  id: 0,
  set: chapter.inSet(2101),
  title: { en: 'The boathouse', zh: '船库' },
  plan: [0, 0, 12, 10],
  rooms: {
    clubroom: { label: { en: 'Clubroom', zh: '俱乐部室' }, rect: [0, 0, 3.8, 5.8], tone: 'clock', reverb: 0.5, music: 'bright' },
    shed: { label: { en: 'Boat shed', zh: '船棚' }, rect: [4.2, 0, 3.8, 5.8], tone: 'room', reverb: 0.9, music: 'calm' },
    slip: { label: { en: 'Slipway', zh: '下水坡道' }, rect: [0, 6.2, 12, 3.8], tone: 'water', reverb: 0.3 },
    start: { label: { en: 'Start pontoon', zh: '起点浮台' }, rect: [8.4, 0, 3.6, 5.8], tone: 'wind', reverb: 0.2, music: 'curious' },
  },
  doors: [
    { between: ['clubroom', 'slip'], at: [1.9, 6.0], across: 'z' },
    { between: ['shed', 'slip'], at: [6.1, 6.0], across: 'z' },
    { between: ['clubroom', 'shed'], at: [4.0, 2.9], across: 'x' },
    { between: ['slip', 'start'], at: [10.2, 6.0], across: 'z' },
  ],
  cast: {
    odile: { name: { en: 'Odile', zh: '奥黛尔' }, voice: chapter.voices.soprano, home: 'clubroom', floor: 'wood' },
    pip: { name: { en: 'Pip', zh: '皮普' }, voice: chapter.voices.youth, home: 'slip', floor: 'stone' },
    tobin: { name: { en: 'Tobin', zh: '托宾' }, voice: chapter.voices.bass, home: 'shed', floor: 'wood' },
    nell: { name: { en: 'Nell', zh: '内尔' }, voice: chapter.voices.alto, home: 'clubroom', floor: 'wood' },
  },
  listener: { room: 'clubroom' },
  threads: [
    // The clubroom, then the shed: the lucky oar comes off the wall and goes to a rower.
    [
      say('nell', 'Is the lucky oar still on the wall?', '那支幸运桨还挂在墙上吗？'),
      say('odile', 'It is. And I will not touch it. A cox never does.', '还挂着。我可不碰它。舵手从来不碰。'),
      say('nell', 'Then I will take it down myself.', '那我自己取下来。'),
      say('odile', 'Careful, Nell. It is older than the harbour.', '小心点，内尔。它比港口还老。'),
      say('nell', 'It goes to the first boat out. That is the Gull.', '它要交给第一条下水的船。就是海鸥号。'),
      from(32),
      walk('nell', 'shed'),
      say('nell', 'Here, Tobin. From one rower to another.', '给你，托宾。一个桨手传给另一个桨手。'),
      say('tobin', 'Thank you. It will ride down to the slip with me.', '谢谢。我带它一起去坡道。'),
      say('nell', 'Pull hard, but not harder than us.', '使劲划，可别比我们还使劲。'),
      walk('nell', 'clubroom'),
      say('odile', 'Back already? Sit still. A cox wants her rower calm.', '这么快就回来了？坐好。舵手要她的桨手沉住气。'),
      say('nell', 'I am calm. Mostly.', '我很镇定。差不多吧。'),
    ],
    // Meanwhile the slipway and the shed: the other crew.
    [
      say('pip', 'Tide is turning! Boats to the water!', '潮水转向了！船都下水！'),
      walk('pip', 'shed'),
      say('pip', 'Tobin, the rudder lines are tied. I did them myself.', '托宾，舵绳系好了。我亲手系的。'),
      say('tobin', 'Good lad. You steer, I pull. Same as last year.', '好小子。你掌舵，我划桨。跟去年一样。'),
      say('pip', 'Last year we came second.', '去年我们是第二。'),
      say('tobin', 'Not this year. Go and hold her steady.', '今年不会了。去把船扶稳。'),
      walk('pip', 'slip'),
      from(58),
      walk('tobin', 'slip'),
      say('tobin', 'Pip, hold this while I tie my boots.', '皮普，我系靴子的时候你拿着这个。'),
      say('pip', 'The lucky oar? It is heavier than it looks.', '幸运桨？比看上去重多了。'),
      say('tobin', 'Do not drop it in the water.', '可别掉进水里。'),
    ],
    // Meanwhile the clubroom: the other cox practises her calls, then goes down to the boats.
    [
      from(23),
      say('odile', 'Easy all. Back her down. Steady.', '全体放松。倒桨。稳住。'),
      wait(4),
      say('odile', 'Ready all. Row!', '全体准备。划！'),
      from(66),
      walk('odile', 'slip'),
      say('pip', 'Odile! Your boat is the one on the left.', '奥黛尔！你们的船在左边。'),
      say('odile', 'Thank you. Now go and steer yours.', '谢谢。快去给你的船掌舵吧。'),
    ],
  ],
  // The second stage: the start of the race, on the pontoon that was closed all morning.
  forced: {
    at: firstStage,
    closed: 'start',
    closed_label: { en: 'Closed for now', zh: '暂未开放' },
    threads: [
      [
        walk('tobin', 'start'),
        say('tobin', 'Gull is ready.', '海鸥号准备好了。'),
        say('pip', 'Pull together. Long and slow.', '一起划。拉长，放慢。'),
        wait(2),
        say('tobin', 'Who has the oar now?', '那支桨现在在谁手上？'),
        say('pip', 'Back on its hook, safe and dry.', '挂回钩子上了，安全又干燥。'),
      ],
      [
        walk('pip', 'start'),
        wait(4),
        walk('nell', 'slip'),
        walk('nell', 'start'),
        from(112),
        say('nell', 'Heron is ready. Good luck to the Gull.', '苍鹭号准备好了。祝海鸥号好运。'),
      ],
      [
        from(100),
        walk('odile', 'start'),
        from(117),
        say('odile', 'On the gun, Nell. Ready all.', '听枪响，内尔。全体准备。'),
        wait(2),
        say('odile', 'Row!', '划！'),
      ],
    ],
  },
  questions: [
    // The answer key: Tobin rows the Gull and Pip steers it; Nell rows the Heron and Odile steers it.
    // 1. In the shed, Tobin tells the boy who greets him "You steer, I pull" (about 0:13).
    // 2. In the clubroom, Odile says a cox never touches the oar (about 0:04) and later wants "her rower" calm
    //    (about 0:50); that rower is the one she calls Nell, who says she is a rower as she hands over the oar in the
    //    shed (about 0:36).
    // 3. Pip tells Odile which boat is hers at the slip, and then she tells him to go and steer his (about 1:12).
    // The names: Pip greets Tobin in the shed; Odile calls Nell by name in the clubroom; Nell names Tobin again;
    // Tobin names Pip at the slip; Pip names Odile there.
    {
      kind: 1, answer: [['tobin', 'pip'], ['nell', 'odile']],
      text: { en: 'Who rows with whom?', zh: '谁和谁一条船？' },
      ask: { en: 'Pair the two crews: the rower on the left, the one who steers on the right.', zh: '把两组船员配对：左边填划桨的人，右边填掌舵的人。' },
    },
    // The lucky oar: Nell takes it down in the clubroom (about 0:08; Odile refuses to touch it), hands it to Tobin in
    // the shed (about 0:36), and Tobin gives it to Pip at the slip to hold while he ties his boots (about 1:03).
    {
      kind: 2, answer: ['nell', 'tobin', 'pip'],
      text: { en: 'Who held the lucky oar?', zh: '谁拿过幸运桨？' },
      // A chain's question stands on one line.
      ask: { en: 'Who held the lucky oar, first to last?', zh: '幸运桨先后经过了谁的手？' },
    },
  ],
};

local level = screen.fromChapter(play { date: { en: 'Saturday, 14 May', zh: '5月14日 星期六' }, clock: '09:10:00 AM' });
chapter.level(play { screen: screen.objects(level) }) + [screen.unit(level)]
