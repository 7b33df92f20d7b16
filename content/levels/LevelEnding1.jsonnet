// The first ending: the last recording, made in the archive itself. Two voices on the stairs talk about the lens; the
// player names the first of them, and that name decides what the trial room offers on the last visit.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local s = import 'lib/scene.libsonnet', g = import 'lib/graph.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from;

local play = {
  name: 'LevelEnding1',
  id: 5,
  title: { en: 'The reading room', zh: '阅览室' },
  plan: [0, 0, 10, 6],
  rooms: {
    reading: { label: { en: 'Reading room', zh: '阅览室' }, rect: [0, 0, 5.8, 6], tone: 'clock', reverb: 0.6 },
    stairs: { label: { en: 'Stairs', zh: '楼梯间' }, rect: [6.2, 0, 3.8, 6], tone: 'room', reverb: 1.0 },
  },
  doors: [{ between: ['reading', 'stairs'], at: [6.0, 3.0], across: 'x' }],
  // The first in key order is the voice the player is asked about.
  cast: {
    hale: { name: { en: 'Hale', zh: '黑尔' }, voice: chapter.voices.bass, home: 'stairs', floor: 'wood' },
    hesper: { name: { en: 'Hesper', zh: '赫斯珀' }, voice: chapter.voices.alto, home: 'reading', floor: 'wood' },
    wren: { name: { en: 'Wren', zh: '雷恩' }, voice: chapter.voices.soprano, home: 'stairs', floor: 'wood' },
  },
  listener: { room: 'stairs' },
  threads: [
    [
      say('hesper', 'Five recordings, and still no lens.', '五段录音，镜片还是没有下落。'),
      wait(2),
      say('hesper', 'Whoever has it, the regatta starts at noon.', '不管是谁拿着，赛船会中午就开始了。'),
      wait(6),
      say('hesper', 'Inspector Hale, are you on the stairs again?', '黑尔探长，你又在楼梯上吗？'),
      wait(4),
      say('hesper', 'And you, Wren? Lodgers should be asleep by now.', '还有你，雷恩？房客这时候该睡了。'),
    ],
    [
      from(3),
      say('hale', 'Quiet. She is listening again.', '小声点。她又在听了。'),
      say('wren', 'Let her listen. She has heard every room by now.', '让她听吧。每个房间她都听过了。'),
      say('hale', 'Then she knows whose coat hangs on the stairs.', '那她就知道楼梯上挂的是谁的外套。'),
      say('wren', 'And whose lamp burns all night.', '也知道谁的灯整夜亮着。'),
      say('hale', 'The lens is safe with the one she names.', '她说是谁，镜片就在谁那里，平平安安。'),
    ],
  ],
  questions: [
    // There is no right answer: the name given to the first voice on the stairs is the player's verdict. The
    // detective, Hale, speaks first; Wren, the lodger, answers him; Hesper calls both by name from the reading room.
    { text: { en: 'Who has the lens? Name the first voice on the stairs.', zh: '镜片在谁那里？为楼梯上先开口的人命名。' },
      answer: 'hale' },
  ],
};

local level = screen.fromChapter(play { date: { en: 'The same night', zh: '同一夜' }, clock: '11:40:00 PM', ending: true });
// The ending's screen has no play button: the story starts by itself.
local runs = s.object('EndingGraph', [g.graph({ Start: [g.wait(1.5), g.call('$GameMgr', 'StartGame')] })]);
chapter.level(play { screen: screen.objects(level) + [runs] }) + [screen.unit(level)]
