// The lighthouse set's one chapter: the Saltmere light on the night before the regatta. The keepers talk over their
// radios by call signs, the lamp goes dark for three minutes, and somebody answers a ship with a name not his own.
// After the answers the same building is heard twice more without the player's hand: at the end of the night, and
// at dawn, when the night's picture burns away.
local chapter = import 'lib/chapter.libsonnet';
local lighthouse = import 'lib/lighthouse.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from;

local building = {
  // The plan in metres: x to the right, z up the screen. The tower's two rooms are on the right.
  plan: [0, 0, 14, 10],
  rooms: {
    kitchen: { label: { en: 'Cottage kitchen', zh: '小屋厨房' }, rect: [0, 0, 4.4, 4.8], tone: 'fire', reverb: 0.4, music: 'calm' },
    watch: { label: { en: 'Watch room', zh: '值班室' }, rect: [4.8, 0, 4.4, 4.8], tone: 'machine', reverb: 0.5 },
    lamp: { label: { en: 'Lamp room', zh: '灯室' }, rect: [9.6, 0, 4.4, 4.8], tone: 'wind', reverb: 0.9,
            music: [[45, 52, 60, 64], [41, 48, 57, 65], [43, 50, 59, 62], [40, 47, 55, 64]] },
    boathouse: { label: { en: 'Boathouse', zh: '船屋' }, rect: [0, 5.2, 6.8, 4.8], tone: 'water', reverb: 0.7 },
    oilstore: { label: { en: 'Oil store', zh: '油库' }, rect: [7.2, 5.2, 6.8, 4.8], tone: 'room', reverb: 0.3 },
  },
  doors: [
    { between: ['kitchen', 'watch'], at: [4.6, 2.4], across: 'x' },
    { between: ['watch', 'lamp'], at: [9.4, 2.4], across: 'x' },
    { between: ['kitchen', 'boathouse'], at: [2.2, 5.0], across: 'z' },
    { between: ['lamp', 'oilstore'], at: [11.8, 5.0], across: 'z' },
    { between: ['boathouse', 'oilstore'], at: [7.0, 7.6], across: 'x' },
  ],
  cast: {
    ansel: { name: { en: 'Ansel', zh: '安瑟尔' }, voice: chapter.voices.bass, home: 'watch', floor: 'wood' },
    corin: { name: { en: 'Corin', zh: '科林' }, voice: chapter.voices.youth, home: 'boathouse', floor: 'wood' },
    petra: { name: { en: 'Petra', zh: '佩特拉' }, voice: chapter.voices.contralto, home: 'kitchen', floor: 'stone' },
    ysolde: { name: { en: 'Ysolde', zh: '伊索德' }, voice: chapter.voices.soprano, home: 'lamp', floor: 'stone' },
  },
};

// The radio call signs, in the order the chooser lists them: not the cast's order, so that the list gives nothing away.
local callSigns = [
  { en: 'Gannet', zh: '塘鹅' },
  { en: 'Heron', zh: '苍鹭' },
  { en: 'Puffin', zh: '海鹦' },
  { en: 'Curlew', zh: '杓鹬' },
];
// The panels store a call sign by its number, which the library takes from an answer's place in the cast's order.
local bySign(en) = std.objectFields(building.cast)[std.find(en, [c.en for c in callSigns])[0]];

local play = building {
  name: 'SecondDLCLevel1',
  id: 0,
  set: lighthouse.set,
  title: { en: 'The lighthouse', zh: '灯塔' },
  date: { en: 'Friday, 6 May', zh: '5月6日 星期五' },
  clock: '11:30:00 PM',
  listener: { room: 'watch' },
  threads: [
    // The watch room, then the kitchen and back: the head keeper leaves his radio for supper.
    [
      say('ansel', 'Wind from the west, and the glass is falling.', '西风，气压在下降。'),
      say('ansel', 'Half past eleven. Lamp lit, all well. Into the log.', '十一点半。灯亮着，一切正常。记进日志。'),
      wait(2),
      say('petra', 'Curlew to Heron. Your supper is on the table. Over.', '杓鹬呼叫苍鹭。你的晚饭上桌了。完毕。'),
      say('ansel', 'Heron here. Coming down, Curlew. Over.', '苍鹭收到。这就下来，杓鹬。完毕。'),
      walk('ansel', 'kitchen'),
      say('petra', 'You left the radio on its own again, Ansel.', '安瑟尔，你又把电台扔下不管了。'),
      say('ansel', 'Ten minutes, Petra. The lad has a radio in the boathouse.', '就十分钟，佩特拉。那小伙子在船屋也有电台。'),
      say('petra', 'Corin? He is mending the dinghy, not minding ships.', '科林？他在补小艇，哪顾得上船。'),
      say('ansel', 'And the lamp?', '那灯呢？'),
      say('petra', 'Ysolde has the lamp. She sent me for oil an hour ago.', '灯有伊索德看着。一个钟头前她让我去拿油。'),
      say('petra', 'I took the store key and carried two cans up myself.', '我拿了库房钥匙，亲自提了两桶上去。'),
      say('ansel', 'Then the light will burn till dawn.', '那灯就能亮到天亮了。'),
      say('petra', 'Eat your soup before it goes cold.', '趁热把汤喝了。'),
      wait(3),
      say('ansel', 'Good soup. The wind wants watching, though.', '好汤。不过这风得盯着点。'),
      say('petra', 'You and your radio. Forty years a heron on a rock.', '你和你的电台。在礁石上当了四十年的苍鹭。'),
      say('ansel', 'And you forty years a curlew in a kitchen.', '你也在厨房里当了四十年的杓鹬。'),
      wait(4),
      from(76),
      say('petra', 'Ansel, the window. The light has gone dark.', '安瑟尔，看窗外。灯灭了。'),
      say('ansel', 'Dark? On a night like this?', '灭了？这样的夜里？'),
      say('ansel', 'If a ship calls now, nobody is at my radio.', '要是现在有船呼叫，我的电台边可没人。'),
      walk('ansel', 'watch'),
      say('ansel', 'The light is back. Good girl.', '灯又亮了。好姑娘。'),
      say('ansel', 'Log: ten to midnight, the lamp dark three minutes. Relit.', '日志：差十分午夜，灯黑了三分钟。已重新点亮。'),
      from(120),
      say('ansel', 'Heron to Gannet. Did a ship call while I was at supper? Over.', '苍鹭呼叫塘鹅。我吃饭的时候有船呼叫吗？完毕。'),
      from(134),
      say('ansel', 'Heron told them? Then Heron kept his word. Over.', '苍鹭告诉他们的？那苍鹭说话算数。完毕。'),
    ],
    // Meanwhile the lamp room and the boathouse, over the radio; then the assistant keeper goes down to the boat.
    [
      wait(1),
      say('ysolde', 'Puffin to Gannet. The flame is low. Is the oil coming? Over.', '海鹦呼叫塘鹅。火苗很低。油送来了吗？完毕。'),
      say('corin', 'Gannet here. Not by me, Puffin. My hands are full of tar. Over.', '塘鹅收到。不是我送，海鹦。我满手都是柏油。完毕。'),
      say('corin', 'Ask Curlew. She keeps the key to the oil store.', '去问杓鹬。油库的钥匙在她那儿。'),
      say('ysolde', 'I did. Her cans are on the stair already.', '问过了。她的油桶已经放在楼梯上了。'),
      wait(4),
      say('corin', 'Tar, canvas, one leaky dinghy. Fine night for it.', '柏油，帆布，一条漏水的小艇。真是个好夜晚。'),
      wait(5),
      say('ysolde', 'This mantle is black with soot. It has to be changed.', '这灯罩被烟熏黑了，必须换掉。'),
      say('ysolde', 'That means putting the lamp out. Three minutes of dark.', '那就得把灯熄掉。黑三分钟。'),
      wait(3),
      say('corin', 'Curlew called Heron to his supper. The big radio is talking to an empty chair.', '杓鹬叫苍鹭去吃晚饭了。大电台正对着一把空椅子说话。'),
      say('ysolde', 'Spare mantle, matches, a clean rag. Ready.', '备用灯罩，火柴，干净的抹布。好了。'),
      from(66),
      say('ysolde', 'Quick, then. Out you go.', '那就快点。先熄了你。'),
      wait(1),
      say('ysolde', 'Old mantle off. Mind your fingers, girl.', '旧灯罩取下来。小心手指，姑娘。'),
      from(80),
      say('corin', 'The radio. A ship is calling the lighthouse.', '电台响了。有船在呼叫灯塔。'),
      say('corin', 'And nobody answers from the watch room.', '值班室没人回答。'),
      say('corin', 'Heron here. The light is down for a new mantle, back in three minutes. Over.', '这里是苍鹭。灯在换灯罩，三分钟后恢复。完毕。'),
      say('corin', 'Forgive me, old bird. Better a borrowed name than a silent radio.', '原谅我，老伙计。借个名字，总好过电台没声。'),
      from(92),
      say('ysolde', 'There. Lit again, and brighter for it.', '好了，又亮了，比刚才还亮。'),
      walk('ysolde', 'oilstore'),
      walk('ysolde', 'boathouse'),
      say('ysolde', 'Corin, was that your voice on the radio just now?', '科林，刚才电台里是你的声音吗？'),
      say('corin', 'Somebody had to answer. The old man was at his soup.', '总得有人回话。老头子在喝汤呢。'),
      say('ysolde', 'With his own call sign, too.', '还用的是他的呼号。'),
      from(126),
      say('corin', 'Gannet here. One did. Heron told them three minutes. Over.', '塘鹅收到。有一艘。苍鹭告诉他们三分钟。完毕。'),
      wait(6),
      say('ysolde', 'Heron, is it? You will never hear the end of it.', '苍鹭，是吧？这事你可没完了。'),
    ],
    // The kitchen after the head keeper has gone back up.
    [
      from(100),
      say('petra', 'Two cans up that stair, and not a word of thanks.', '提了两桶上那道楼梯，连声谢谢都没有。'),
      wait(8),
      say('petra', 'Curlew to the lamp room. Is that light staying lit now? Over.', '杓鹬呼叫灯室。灯这回能一直亮着了吧？完毕。'),
    ],
  ],
  // Each is asked on its own special panel, in the words of `ask`, and answered by call signs.
  questions: [
    // Call signs beside each keeper's name, in the cast's order (Ansel, Corin, Petra, Ysolde).
    // - Ansel is Heron: in the watch room he answers "Curlew to Heron" with "Heron here" (0:16) and later calls
    //   Gannet as Heron (2:00); in the kitchen Petra calls him Ansel and "forty years a heron" (0:57), and in the
    //   boathouse Corin hears Curlew call Heron to his supper (0:41).
    // - Corin is Gannet: in the boathouse he answers Puffin with "Gannet here" (0:07); Petra names him as the one
    //   mending the dinghy, and Ysolde calls him Corin when she comes down to the boathouse (1:48).
    // - Petra is Curlew: her call to supper comes from the kitchen (0:11), Ansel calls her Petra there and answers
    //   her "forty years a curlew".
    // - Ysolde is Puffin: "Puffin to Gannet" comes from the lamp room (0:02), and Petra says Ysolde has the lamp.
    { text: { en: 'What is each keeper\'s call sign?', zh: '守塔人各用什么呼号？' },
      ask: { en: 'Give each keeper the call sign they use on the radio.', zh: '为每位守塔人选出他们在电台上用的呼号。' },
      kind: 4, answer: [bySign('Heron'), bySign('Gannet'), bySign('Curlew'), bySign('Puffin')] },
    // Who did what, by call sign.
    // - The lamp went out by Puffin's hand: Ysolde says so, alone in the lamp room (1:06), and Petra sees it from the
    //   kitchen window soon after (1:16).
    // - Gannet answered the ship: Corin, in the boathouse (1:25), and he tells Heron so at the end (2:06).
    // - Curlew carried the oil: Petra says so in the kitchen (0:42) and grumbles about it later (1:40); in the
    //   boathouse Corin sends Puffin to Curlew for the key.
    { text: { en: 'Whose call sign did what?', zh: '哪个呼号做了什么？' },
      ask: { en: 'Give the call sign of the one who did each thing.', zh: '为每件事选出做这件事的人的呼号。' },
      kind: 6, answer: [bySign('Puffin'), bySign('Gannet'), bySign('Curlew')],
      captions: [{ en: 'Put the lamp out', zh: '把灯熄掉' }, { en: 'Answered the ship', zh: '回答了船' },
                 { en: 'Carried the oil up', zh: '把油提上去' }] },
    // Heron's: while Ansel is at supper in the kitchen, Corin answers the ship from the boathouse as "Heron here"
    // (1:25) and begs the old bird's pardon, and Ysolde teases him for it (1:55). Ansel's own call sign is Heron
    // (the first question).
    { text: { en: 'Which call sign was borrowed?', zh: '哪个呼号被借用了？' },
      ask: { en: 'Which call sign did someone else use on the radio?', zh: '哪个呼号在电台上被别人用了？' },
      kind: 5, answer: [bySign('Heron')] },
  ],
};

// What the chapter leaves at the end of the night and at dawn, played by the flow without the player's hand. Their
// walks are walks of the chapter, so that they start and end at its marks.
local endOfNight = building {
  name: 'LevelSecondDlCSub1',
  set: lighthouse.set,
  // The name of its step in the set's flow, whose text gives the timeline of each language.
  flowName: 'LevelSecondDlCSub1_CN',
  id: 0,
  title: play.title,
  listener: { room: 'kitchen' },
  questions: [],
  threads: [
    [
      walk('ansel', 'kitchen'),
      say('petra', 'Well? Is it all in the log?', '怎么样？都记进日志了吗？'),
      say('ansel', 'Every word. Three minutes of dark, one new mantle, one ship told in time.', '一字不差。黑了三分钟，换了一个灯罩，及时告诉了一艘船。'),
      say('petra', 'And who told the ship?', '那是谁告诉船的？'),
      say('ansel', 'Heron, says the log. The lad may keep the name for one night.', '日志上写的是苍鹭。这名字就借那小伙子一晚吧。'),
      say('petra', 'Go to bed, old bird. The regatta starts at nine.', '去睡吧，老伙计。赛船会九点开始。'),
      wait(2),
    ],
  ],
};
local dawn = building {
  name: 'LevelSecondDlCSub2',
  set: lighthouse.set,
  flowName: 'LevelSecondDlCSub2_CN',
  id: 0,
  title: play.title,
  listener: { room: 'boathouse' },
  questions: [],
  threads: [
    [
      say('corin', 'Dawn already, and the dinghy floats at last.', '天都亮了，小艇总算能浮起来了。'),
      wait(2),
      say('corin', 'There goes the first sail of the regatta.', '赛船会的第一面帆出发了。'),
    ],
    [
      walk('ysolde', 'oilstore'),
      walk('ysolde', 'boathouse'),
      say('ysolde', 'You borrowed his name last night.', '你昨晚借了他的名字。'),
      say('corin', 'And gave it back this morning, with the tide.', '今早随着潮水还给他了。'),
      say('ysolde', 'Then row me out to see the race, Gannet.', '那就划船带我去看比赛吧，塘鹅。'),
      say('corin', 'Aye, Puffin. Mind the tar.', '好嘞，海鹦。小心柏油。'),
      wait(5),
    ],
  ],
};

lighthouse.chapter(play, [endOfNight, dawn], callSigns)
