// The regatta's second chapter: the finish line. The race is over, the crews argue about who won, and the card with
// the winning time takes a long way round to the judge.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from;

local play = {
  name: 'RegattaLevel02',
  id: 1,
  set: chapter.inSet(2101),
  title: { en: 'The finish line', zh: '终点线' },
  plan: [0, 0, 12, 10],
  rooms: {
    tent: { label: { en: "Judges' tent", zh: '裁判帐篷' }, rect: [0, 0, 5.8, 5.8], tone: 'wind', reverb: 0.4, music: 'bright' },
    stall: { label: { en: 'Tea stall', zh: '茶摊' }, rect: [6.2, 0, 5.8, 5.8], tone: 'fire', reverb: 0.5, music: 'calm' },
    bank: { label: { en: 'River bank', zh: '河岸' }, rect: [0, 6.2, 12, 3.8], tone: 'water', reverb: 0.2 },
  },
  doors: [
    { between: ['tent', 'bank'], at: [2.9, 6.0], across: 'z' },
    { between: ['stall', 'bank'], at: [9.1, 6.0], across: 'z' },
    { between: ['tent', 'stall'], at: [6.0, 2.9], across: 'x' },
  ],
  cast: {
    hollis: { name: { en: 'Hollis', zh: '霍利斯' }, voice: chapter.voices.tenor, home: 'tent', floor: 'wood' },
    pip: { name: { en: 'Pip', zh: '皮普' }, voice: chapter.voices.youth, home: 'bank', floor: 'stone' },
    tobin: { name: { en: 'Tobin', zh: '托宾' }, voice: chapter.voices.bass, home: 'tent', floor: 'wood' },
    vesna: { name: { en: 'Vesna', zh: '维斯娜' }, voice: chapter.voices.contralto, home: 'bank', floor: 'stone' },
    nell: { name: { en: 'Nell', zh: '内尔' }, voice: chapter.voices.alto, home: 'stall', floor: 'wood' },
  },
  listener: { room: 'tent' },
  threads: [
    // The river bank, then the tea stall: the timekeeper's card sets off with the boy.
    [
      say('vesna', 'Eleven minutes, four seconds. Nobody has ever rowed it faster.', '十一分零四秒。从没有人划得这么快。'),
      say('pip', 'Which boat? I was looking the other way.', '哪条船？我当时在看另一边。'),
      say('vesna', 'It is all on this card. Run it to the judge, Pip. Do not read it.', '都写在这张卡片上了。皮普，跑去交给裁判。不许偷看。'),
      say('pip', 'Straight to the tent. Promise.', '直接送到帐篷。我保证。'),
      walk('pip', 'stall'),
      say('pip', 'Tea first. Running is thirsty work.', '先喝口茶。跑腿可真渴。'),
      say('nell', 'You have a card sticking out of your cap.', '你的帽子里露出一张卡片。'),
      say('pip', 'Oh no. I was meant to take it to the tent.', '糟了。我应该把它送到帐篷去的。'),
      say('nell', 'Give it here, Pip. My legs are longer.', '给我吧，皮普。我腿长。'),
      say('pip', 'Do not read it!', '不许偷看！'),
      walk('nell', 'tent'),
      say('nell', 'The timekeeper sends this, sir. It came by way of the tea urn.', '这是计时员送来的，先生。绕道经过了茶壶。'),
      say('hollis', 'Thank you. Now we shall see.', '谢谢。现在我们来看看。'),
      say('nell', 'I rowed the Heron, sir. I had better wait outside.', '我划的是苍鹭号，先生。我还是在外面等吧。'),
      walk('nell', 'bank'),
      from(76),
      say('nell', 'One second! Did you hear that, river?', '一秒！河水，你听见了吗？'),
    ],
    // Meanwhile the judges' tent: the rower of the Gull wants his win.
    [
      say('tobin', 'We were first, Hollis. My nose was over the line.', '霍利斯，我们是第一。我的船头先过线。'),
      say('hollis', 'Your nose was over the tea, Tobin, as usual.', '托宾，你的鼻子照例伸在茶杯上。'),
      say('tobin', 'Send for the card, then.', '那就叫人把卡片拿来。'),
      say('hollis', 'It is coming. The timekeeper never runs.', '卡片在路上。计时员从来不跑。'),
      wait(6),
      say('tobin', 'What is taking so long?', '怎么这么慢？'),
      say('hollis', 'Patience. Even a card may stop for tea.', '耐心点。就连卡片也会停下来喝茶。'),
      wait(4),
      say('tobin', 'Shall I fetch it myself?', '要不我自己去拿？'),
      say('hollis', 'You will not. A crew never carries its own time.', '不行。船员不能自己送成绩。'),
      from(64),
      say('hollis', 'The Heron, eleven minutes and four. The Gull, one second behind.', '苍鹭号，十一分零四秒。海鸥号，慢了一秒。'),
      say('tobin', 'One second! Well rowed, Heron.', '一秒！划得好，苍鹭号。'),
      from(96),
      say('hollis', 'The regatta cup goes to the Heron!', '赛船会奖杯归苍鹭号！'),
      say('tobin', 'Three cheers for the Heron! And one for the Gull.', '为苍鹭号欢呼三声！也为海鸥号欢呼一声。'),
      say('hollis', 'And a second cup of tea for the timekeeper.', '再给计时员添一杯茶。'),
    ],
    // Meanwhile the bank: the timekeeper alone, and later at the stall.
    [
      from(28),
      say('vesna', 'Gulls on the water, and one on the finish post.', '水上有海鸥，终点柱上也站着一只。'),
      wait(5),
      say('vesna', 'I should have carried it myself.', '我应该亲自送过去的。'),
      from(78),
      walk('vesna', 'stall'),
      say('vesna', 'Where is the boy with my card?', '拿着我卡片的那个孩子呢？'),
      say('pip', 'Sorry, Vesna. It went on with Nell. She has longer legs.', '对不起，维斯娜。内尔拿去了。她腿长。'),
      say('vesna', 'Then it reached the judge in the end.', '那它总算送到裁判手里了。'),
      wait(6),
      say('vesna', 'Tea for the timekeeper, please. I have earned it.', '给计时员来杯茶吧。这是我应得的。'),
      say('pip', 'Milk and two sugars?', '加牛奶和两块糖吗？'),
      say('vesna', 'Three. It was a close race.', '三块。这场比赛太险了。'),
    ],
  ],
  questions: [
    // The answer key: Vesna wrote the card and handed it to Pip on the bank (about 0:08); Pip stopped at the tea
    // stall, where Nell took it from him (about 0:30); Nell brought it to the judge, Hollis, in the tent (about 0:40).
    // Tobin offered to fetch it and was told a crew never carries its own time. Pip tells Vesna later that it went
    // on with Nell.
    // The names: Vesna sends Pip off by name and Nell calls him Pip too; Pip names Nell at the stall and, later,
    // apologises to Vesna there; Tobin calls the judge Hollis, and Hollis calls him Tobin.
    {
      kind: 3, answer: ['vesna', 'pip', 'nell'],
      text: { en: 'Who carried the time card?', zh: '谁传递了成绩卡？' },
      // A chain's question stands on one line.
      ask: { en: 'Who carried the time card, first to last?', zh: '成绩卡先后经过了谁的手？' },
    },
  ],
};

local level = screen.fromChapter(play { date: { en: 'Saturday, 14 May', zh: '5月14日 星期六' }, clock: '11:40:00 AM' });
chapter.level(play { screen: screen.objects(level) }) + [screen.unit(level)]
