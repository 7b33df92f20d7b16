// The second chapter: the regatta programmes are on the press, and the tide line in them says six, not four.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from;

local play = {
  name: 'Level02Printshop',
  id: 1,
  // Solved, a post-story leads on to the hub's desk; its end keeps the reprinted programme's picture for the walk.
  hub: 'New_room',
  title: { en: 'The printshop', zh: '印刷坊' },
  date: { en: 'Tuesday, 3 May', zh: '5月3日 星期二' },
  clock: '10:30:00 AM',
  plan: [0, 0, 12, 10],
  rooms: {
    office: { label: { en: 'Front office', zh: '前柜' }, rect: [0, 0, 5.8, 4.8], tone: 'clock', reverb: 0.4 },
    press: { label: { en: 'Press room', zh: '印刷间' }, rect: [6.2, 0, 5.8, 4.8], tone: 'machine', reverb: 0.8 },
    cases: { label: { en: 'Type room', zh: '排字间' }, rect: [0, 5.2, 5.8, 4.8], tone: 'room', reverb: 0.5 },
    yard: { label: { en: 'Drying yard', zh: '晾纸院' }, rect: [6.2, 5.2, 5.8, 4.8], tone: 'wind', reverb: 0.2 },
  },
  doors: [
    { between: ['office', 'press'], at: [6.0, 2.4], across: 'x' },
    { between: ['office', 'cases'], at: [2.9, 5.0], across: 'z' },
    { between: ['press', 'yard'], at: [9.1, 5.0], across: 'z' },
    { between: ['cases', 'yard'], at: [6.0, 7.6], across: 'x' },
  ],
  cast: {
    ansel: { name: { en: 'Ansel', zh: '安塞尔' }, voice: chapter.voices.elder, home: 'press', floor: 'wood' },
    odile: { name: { en: 'Odile', zh: '奥黛尔' }, voice: chapter.voices.soprano, home: 'office', floor: 'wood' },
    pip: { name: { en: 'Pip', zh: '皮普' }, voice: chapter.voices.youth, home: 'yard', floor: 'stone' },
    vesna: { name: { en: 'Vesna', zh: '维斯娜' }, voice: chapter.voices.contralto, home: 'yard', floor: 'stone' },
  },
  listener: { room: 'office' },
  threads: [
    // The office, then the press: Odile comes for the programmes and the printer finds the tide line changed.
    [
      say('odile', 'Hello? The harbour sent me for the programmes.', '有人吗？港口那边派我来取节目单。'),
      walk('odile', 'press'),
      say('ansel', 'Come in, Odile. Mind the wet sheets.', '进来吧，奥黛尔。小心湿纸。'),
      say('odile', 'Maren wants two hundred, with the tide table.', '玛伦要两百份，带潮汐表的。'),
      say('ansel', 'Here is the first proof. Still warm.', '这是第一张校样，还热着呢。'),
      say('odile', 'High tide at six? The race starts at high tide.', '六点涨潮？比赛是涨潮时开始的。'),
      say('ansel', 'Six? This morning it said four.', '六点？今早还写着四点。'),
      say('ansel', 'Somebody has changed the tide line since.', '后来有人改了潮汐那一行。'),
      say('odile', 'Who sets the type in this shop?', '这店里是谁排字？'),
      say('ansel', 'My boy and I. Nobody else touches the cases.', '我和我那小子。别人不碰字盘。'),
      say('odile', 'And who wrote the tide table?', '那潮汐表是谁写的？'),
      say('ansel', 'Vesna, from the tide house. She is in the yard.', '潮汐站的维斯娜。她在院子里。'),
      say('ansel', 'I have her note in the office. One moment.', '她的稿子在前柜。稍等。'),
      walk('ansel', 'office'),
      say('ansel', 'Here it is. In her own hand: four o\'clock.', '在这儿。她亲笔写的：四点。'),
      walk('ansel', 'press'),
      say('ansel', 'Her note says four. The type was changed.', '稿子上是四点。是字被换了。'),
      say('odile', 'By someone who knows the cases, then.', '那就是懂字盘的人换的。'),
      say('ansel', 'And who wants the race two hours late.', '而且是想让比赛晚两个钟头的人。'),
      say('odile', 'Half the town works till five, Ansel.', '安塞尔，半个镇子的人都干到五点。'),
      say('ansel', 'True. I shall ask my boy about it.', '也是。我去问问我那小子。'),
      walk('ansel', 'office'),
      walk('ansel', 'cases'),
      say('ansel', 'There you are. Seen any loose sixes, my boy?', '你在这儿。小子，看见散落的六了吗？'),
      say('pip', 'Sixes, sir? Plenty in the top row.', '六吗，师傅？上面那排多的是。'),
      say('ansel', 'Hmm. Set the tide line back to four, please.', '嗯。请把潮汐那行改回四点。'),
      say('pip', 'Back to four. Yes, sir.', '改回四点。好的，师傅。'),
    ],
    // Meanwhile the yard: the tide clerk and the apprentice hang the sheets, then he goes back to his cases.
    [
      wait(2),
      say('vesna', 'Peg them by the corners, Pip, or they fly.', '皮普，夹住四个角，不然会飞走。'),
      say('pip', 'Yes, miss. Is the wind good for sailing?', '好的，小姐。这风适合航行吗？'),
      say('vesna', 'Fair from the west. Are you racing?', '西风，正好。你要去比赛？'),
      say('pip', 'If I get out in time. I work till five.', '要是能及时脱身。我得干到五点。'),
      say('vesna', 'The race starts at high tide. Four o\'clock.', '比赛在涨潮时开始。四点。'),
      say('pip', 'Four. Yes. That is what you wrote.', '四点。对。你是这么写的。'),
      say('vesna', 'I checked it twice. The tide waits for nobody.', '我核了两遍。潮水不等人。'),
      say('pip', 'It would be nice if it waited for me.', '要是它肯等等我就好了。'),
      say('vesna', 'Ha! Tell that to the moon.', '哈！这话跟月亮说去。'),
      say('pip', 'My oar is by the gate, just in case.', '我的桨就放在门边，以防万一。'),
      walk('pip', 'cases'),
      wait(3),
      say('pip', 'Oops. One brass four, still in my apron.', '哎呀，围裙里还揣着一个铜字四。'),
      wait(3),
      say('pip', 'Nobody reads a tide table closely. Do they?', '没人会细看潮汐表的。对吧？'),
      wait(4),
      say('pip', 'Six o\'clock. Plenty of time to row.', '六点。划船时间足够了。'),
    ],
    // Later the yard, then the press: the tide clerk comes in to see her table printed.
    [
      from(52),
      say('vesna', 'Sheets, sheets, and not one of them mine.', '纸，纸，没有一张是我的。'),
      wait(5),
      say('vesna', 'The moon is full tonight. A good high tide.', '今晚月圆。潮水会很高。'),
      from(95),
      walk('vesna', 'press'),
      say('vesna', 'Is my table printed yet?', '我的潮汐表印好了吗？'),
      say('odile', 'It is, but it says high tide at six.', '印好了，可上面写的是六点涨潮。'),
      say('vesna', 'Six! I wrote four, clear as day.', '六点！我写的明明是四点。'),
      say('odile', 'Ansel showed me your note. It says four.', '安塞尔给我看了你的稿子。是四点。'),
      say('vesna', 'Then someone in the type room wants a late race.', '那就是排字间里有人想让比赛晚些开始。'),
    ],
  ],
  // After the answer: the apron is emptied, the table reprinted, and somebody may row at four after all.
  post: {
    picture: 'HubTicket',
    card: {
      title: { en: 'Saltmere Regatta · Programme', zh: '盐沼镇赛船会 · 节目单' },
      lines: [
        { en: 'High tide and start: four o\'clock', zh: '涨潮与开赛：四点整' },
        { en: 'Reprinted at the press, Tuesday 3 May', zh: '印刷坊重印，5月3日 星期二' },
      ],
    },
    threads: [
      [
        say('ansel', 'Empty your apron, my boy.', '小子，把围裙兜倒出来。'),
        say('pip', 'One brass four, sir. I only wanted to race.', '一个铜字四，师傅。我只是想去比赛。'),
        say('ansel', 'Then set it back. We print them all again.', '那就放回去。我们全部重印。'),
        say('pip', 'Two hundred, high tide at four.', '两百份，四点涨潮。'),
        say('odile', 'Still warm. Maren will be pleased.', '还热着呢。玛伦会高兴的。'),
        say('vesna', 'Row at four, Pip. I shall ask for you.', '四点去划吧，皮普。我替你求个情。'),
        say('ansel', 'Go on, then. Mind the wet sheets.', '去吧。小心湿纸。'),
      ],
    ],
  },
  questions: [
    // The answer key. Who changed the tide table: Pip, the apprentice.
    // 1. In the press, Ansel finds the proof says six where it said four in the morning, and Vesna's own note says
    //    four: the type was changed, and only Ansel and his boy touch the cases (about 0:20 to 1:10).
    // 2. At the same time in the yard, the boy says he works till five and wants to race; Vesna calls him Pip, and
    //    tells him the race is at four.
    // 3. Alone in the type room, the same voice finds the brass four still in his apron, and is glad of six o'clock
    //    (about 1:00 to 1:25). Ansel, asking "my boy" about loose sixes at the end, is surprised by it all.
    // The names: Ansel greets Odile; Ansel names Vesna of the tide house; Vesna says "Pip" in the yard; Odile says
    // "Ansel" twice.
    { text: { en: 'Who changed the tide table?', zh: '谁改了潮汐表？' }, answer: 'pip' },
  ],
};

// The story on the level's screen.
local level = screen.fromChapter(play { notes: true });
chapter.level(play { screen: screen.objects(level) }) + [screen.unit(level)]
