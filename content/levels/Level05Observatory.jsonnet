// The last chapter: the evening before the regatta at the Saltmere observatory. The great lens lies out of its tube
// on the workshop bench, waiting for its new fittings, and by moonrise the bench is bare.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from;

local play = {
  name: 'Level05Observatory',
  id: 4,
  title: { en: 'The observatory', zh: '天文台' },
  date: { en: 'Tuesday, 3 May', zh: '5月3日 星期二' },
  clock: '08:20:00 PM',
  plan: [0, 0, 14.4, 11],
  rooms: {
    path: { label: { en: 'Hill path', zh: '山路' }, rect: [0, 0, 3.2, 4.8], tone: 'water', reverb: 0.2 },
    hall: { label: { en: 'Front hall', zh: '门厅' }, rect: [3.6, 0, 4.0, 4.8], tone: 'hall', reverb: 1.2 },
    store: { label: { en: 'Storeroom', zh: '储藏室' }, rect: [8.0, 0, 3.0, 4.8], tone: 'room', reverb: 0.3 },
    terrace: { label: { en: 'Terrace', zh: '露台' }, rect: [11.4, 0, 3.0, 4.8], tone: 'wind', reverb: 0.2 },
    library: { label: { en: 'Star library', zh: '星图室' }, rect: [0, 5.2, 4.6, 5.8], tone: 'clock', reverb: 0.4 },
    dome: { label: { en: 'Dome', zh: '穹顶' }, rect: [5.0, 5.2, 4.6, 5.8], tone: 'machine', reverb: 1.4 },
    workshop: { label: { en: 'Lens workshop', zh: '透镜工坊' }, rect: [10.0, 5.2, 4.4, 5.8], tone: 'fire', reverb: 0.5 },
  },
  doors: [
    { between: ['path', 'hall'], at: [3.4, 2.4], across: 'x' },
    { between: ['hall', 'store'], at: [7.8, 2.4], across: 'x' },
    { between: ['store', 'terrace'], at: [11.2, 2.4], across: 'x' },
    { between: ['hall', 'dome'], at: [6.3, 5.0], across: 'z' },
    { between: ['path', 'library'], at: [1.6, 5.0], across: 'z' },
    { between: ['library', 'dome'], at: [4.8, 8.1], across: 'x' },
    { between: ['dome', 'workshop'], at: [9.8, 8.1], across: 'x' },
    { between: ['workshop', 'terrace'], at: [12.9, 5.0], across: 'z' },
  ],
  cast: {
    hollis: { name: { en: 'Hollis', zh: '霍利斯' }, voice: chapter.voices.tenor, home: 'library', floor: 'carpet' },
    maren: { name: { en: 'Maren', zh: '玛伦' }, voice: chapter.voices.alto, home: 'hall', floor: 'stone' },
    odile: { name: { en: 'Odile', zh: '奥黛尔' }, voice: chapter.voices.soprano, home: 'path', floor: 'stone' },
    pip: { name: { en: 'Pip', zh: '皮普' }, voice: chapter.voices.youth, home: 'hall', floor: 'stone' },
    tobin: { name: { en: 'Tobin', zh: '托宾' }, voice: chapter.voices.bass, home: 'terrace', floor: 'wood' },
    vesna: { name: { en: 'Vesna', zh: '维斯娜' }, voice: chapter.voices.contralto + { pace: 0.9 }, home: 'dome', floor: 'metal' },
  },
  listener: { room: 'hall' },
  threads: [
    // The hill path and the star library: Odile calls on the astronomer and keeps him talking, then slips out.
    [
      say('odile', 'What a climb. Every step of the hill.', '好一段坡。一级一级爬上来的。'),
      walk('odile', 'library'),
      say('hollis', 'Odile! Come in. Mind the star charts.', '奥黛尔！进来。小心星图。'),
      say('odile', 'I brought you a bun from the bakery.', '我从面包房给你带了个小面包。'),
      say('hollis', 'How kind. My fittings are still at Gull Point.', '真好。我的配件还在鸥角。'),
      say('odile', 'So the great lens is out of its tube?', '那大透镜现在不在镜筒里？'),
      say('hollis', 'On the workshop bench, in its cloth.', '在工坊的台子上，包着布。'),
      say('odile', 'Show me the moon on this chart, will you?', '给我在这张图上指指月亮，好吗？'),
      say('hollis', 'Gladly! Here is the Sea of Calm.', '乐意之至！这是静海。'),
      say('odile', 'And which star guides the boats home?', '哪颗星给船指回家的路？'),
      say('hollis', 'That one. Tonight they steer by the lighthouse.', '那一颗。不过今晚他们靠灯塔领航。'),
      say('odile', 'Tell me all about it. Slowly, please.', '都讲给我听吧。慢慢讲。'),
      say('hollis', 'Well! It began with the old sailors.', '好啊！那得从老水手说起。'),
      say('hollis', 'They named the bright ones after their wives.', '他们用妻子的名字给亮星起名。'),
      say('odile', 'How sweet. Go on, go on.', '真甜蜜。接着说，接着说。'),
      say('hollis', 'This one they called the Lantern.', '这一颗，他们叫它"灯笼"。'),
      say('odile', 'Do not stop now. I am all ears.', '别停呀。我听得可认真了。'),
      say('hollis', 'You never cared for stars before.', '你以前可从不关心星星。'),
      say('odile', 'A lady may change her mind.', '女士也可以改主意嘛。'),
      wait(3),
      say('hollis', 'Then look here. The Net, the Anchor, the Gull.', '那就看这儿。"渔网"，"铁锚"，"海鸥"。'),
      say('odile', 'A gull! Which one is the beak?', '海鸥！哪颗是嘴？'),
      say('hollis', 'The red one, low in the east.', '东边低处那颗红的。'),
      say('odile', 'And the wings? Take your time.', '翅膀呢？慢慢说。'),
      say('hollis', 'Seven stars to each wing. Let me count.', '每只翅膀七颗星。我来数数。'),
      wait(2),
      say('hollis', 'One, two, three. You are very patient tonight.', '一，二，三。你今晚真有耐心。'),
      say('odile', 'It is regatta eve. Everyone is patient.', '赛船会前夜嘛。大家都有耐心。'),
      say('odile', 'Which star would you name after a wife?', '要是你，会拿哪颗星起妻子的名字？'),
      say('hollis', 'I have no wife. Only a lens.', '我没有妻子。只有一块透镜。'),
      from(101),
      say('hollis', 'Hark. Was that a cart out on the terrace?', '听。露台那边是推车的声音吗？'),
      say('odile', 'Only the wind. Tell me about the Lantern again.', '只是风声。再给我讲讲"灯笼"吧。'),
      say('hollis', 'Again? Very well. The Lantern...', '又讲？好吧。"灯笼"嘛……'),
      wait(4),
      say('odile', 'And its little sister, next to it?', '那它旁边的小妹妹呢？'),
      say('hollis', 'The Wick. Faint, but faithful.', '"灯芯"。暗，但是一直都在。'),
      say('odile', 'Faint but faithful. I like that one.', '暗，但是一直都在。我喜欢这颗。'),
      from(128),
      say('hollis', 'Moonrise soon. I must see to my lens.', '快月出了。我得去看看我的透镜。'),
      say('odile', 'Then I shall leave you to the moon.', '那我就不打扰你和月亮了。'),
      walk('odile', 'path'),
      walk('odile', 'hall'),
      say('odile', 'Is it done, Maren?', '玛伦，办成了吗？'),
      say('maren', 'Done, and not a scratch. Thank you, Odile.', '办成了，一点没刮着。谢谢你，奥黛尔。'),
      say('odile', 'He told me every star in the sky. Twice.', '他把天上的星星全讲了一遍。还讲了两遍。'),
      say('maren', 'You are the hero of the regatta.', '你是赛船会的大功臣。'),
      say('odile', 'I shall slip out before he comes down.', '我得趁他下楼前溜走。'),
      walk('odile', 'path'),
      say('tobin', 'There you are. Nobody walks the hill alone at night.', '你来了。夜里谁也别一个人走山路。'),
      say('odile', 'I have heard more about stars tonight than in my life.', '今晚听的星星，比我这辈子听的都多。'),
      say('tobin', 'Learn anything?', '学到什么了吗？'),
      say('odile', 'The sailors named them after their wives.', '水手们用妻子的名字给星星起名。'),
      say('tobin', 'Ha! Mine would be a very loud star.', '哈！我老婆那颗准是最吵的星。'),
      say('odile', 'Come on. The cart will not push itself.', '走吧。推车可不会自己走。'),
    ],
    // Meanwhile the entrance hall, the dome, the workshop and the terrace: the harbourmaster and the printer's boy
    // go up for the lens, and carry it out the back way.
    [
      wait(1),
      say('maren', 'Quietly now. Is the professor in his library?', '小声点。教授在星图室吗？'),
      say('pip', 'Yes, Harbourmaster. Odile is keeping him talking.', '是的，港务长。奥黛尔正拉着他说话呢。'),
      say('maren', 'Good. Did you bring felt from the printshop?', '好。印刷坊的毛毡带来了吗？'),
      say('pip', 'Two grey sheets, soft as a cat.', '两张灰毛毡，软得像猫。'),
      say('maren', 'Follow me, then. Not a squeak on the stairs.', '那跟我来。楼梯上别出声。'),
      walk('maren', 'dome'),
      walk('pip', 'dome'),
      say('vesna', 'Evening. Come up for the moonrise?', '晚上好。上来看月出？'),
      say('maren', 'Just passing through, Vesna.', '只是路过，维斯娜。'),
      say('vesna', 'There is no lens in the tube tonight, you know.', '你知道吧，今晚镜筒里没有透镜。'),
      say('maren', 'So I hear.', '听说了。'),
      walk('maren', 'workshop'),
      walk('pip', 'workshop'),
      say('maren', 'There it is. The great lens of Saltmere.', '就是它。盐沼镇的大透镜。'),
      say('pip', 'It is bigger than a cartwheel!', '比车轮还大！'),
      say('maren', 'Wrap it well, Pip. Felt on both faces.', '皮普，包好。两面都垫上毛毡。'),
      wait(3),
      say('pip', 'Done. Snug as a pie.', '包好了。跟馅饼一样严实。'),
      say('maren', 'Up she comes. I shall answer for this myself.', '抬起来。这事由我一个人担着。'),
      say('maren', 'Oof. Heavy as a church bell. Take the edge.', '哎哟。沉得像口大钟。扶住边。'),
      say('pip', 'Got it. Out to the terrace?', '扶住了。去露台？'),
      say('maren', 'Yes. The cart is waiting. I shall tidy up here.', '对。推车在等着。我来收拾这里。'),
      walk('pip', 'terrace'),
      wait(4),
      say('maren', 'The bench, just as it was. Almost.', '台子跟原来一样。差不多吧。'),
      from(112),
      walk('maren', 'dome'),
      say('vesna', 'Back again? The moon is not up yet.', '又回来了？月亮还没出来呢。'),
      say('maren', 'Still only passing.', '还是路过而已。'),
      walk('maren', 'hall'),
      say('maren', 'Now we wait for the professor.', '现在就等教授了。'),
      from(205),
      say('hollis', 'Harbourmaster! Somebody has taken my lens!', '港务长！有人拿走了我的透镜！'),
      say('maren', 'Has somebody? Then watch the lighthouse tonight, Professor.', '是吗？那今晚留意一下灯塔吧，教授。'),
      say('hollis', 'The lighthouse? Its lamp is cracked.', '灯塔？它的灯裂了。'),
      say('vesna', 'Since this morning. The boats would come home in the dark.', '今早裂的。船只能摸黑回家了。'),
      say('hollis', 'Unless somebody put a great lens in it.', '除非有人往里面装了一块大透镜。'),
      say('maren', 'Fancy that. Back after the regatta, I should think.', '想不到吧。我看赛船会过后就会回来。'),
      say('hollis', 'Polished, I hope. Not a scratch.', '希望擦得干干净净。一点划痕都没有。'),
      say('maren', 'Not a scratch. I promise you.', '一点划痕都没有。我向你保证。'),
      say('hollis', 'Well. The stars can wait. The boats cannot.', '好吧。星星可以等。船可等不了。'),
      say('vesna', 'And the moon is up. Look, over the water.', '月亮也升起来了。看，在海面上。'),
    ],
    // Meanwhile the dome: the tide clerk waits for the moon, and later the astronomer finds the bench bare.
    [
      wait(4),
      say('vesna', 'Moonrise within the hour, and no lens to see it by.', '一小时内月出，却没有透镜可看。'),
      wait(4),
      say('vesna', 'Hollis will sulk all night, poor man.', '霍利斯今晚要闷闷不乐一整夜了，可怜人。'),
      wait(30),
      say('vesna', 'The lighthouse lamp cracked this morning, too.', '灯塔的灯今早也裂了。'),
      wait(3),
      say('vesna', 'Poor boats, coming home in the dark.', '可怜那些船，要摸黑回家。'),
      from(100),
      say('vesna', 'A cart, on the terrace? At this hour?', '露台上有推车？这个时候？'),
      from(124),
      say('vesna', 'Clouds off the sea. Clear by moonrise.', '海上来的云。月出前会散。'),
      from(138),
      walk('hollis', 'dome'),
      say('hollis', 'Evening, Vesna. Any sign of the moon?', '晚上好，维斯娜。月亮露面了吗？'),
      say('vesna', 'Ten minutes yet. The tube is cold and empty.', '还要十分钟。镜筒又冷又空。'),
      walk('hollis', 'workshop'),
      say('hollis', 'My lens! The bench is bare!', '我的透镜！台子上空了！'),
      say('hollis', 'Only a scrap of grey felt left behind.', '只剩下一小块灰毛毡。'),
      walk('hollis', 'dome'),
      say('hollis', 'Vesna, the great lens is gone!', '维斯娜，大透镜不见了！'),
      say('vesna', 'Gone? I had my eye to the sky all evening.', '不见了？我一晚上眼睛都对着天空。'),
      say('hollis', 'Did anybody come through here?', '有人从这里经过吗？'),
      say('vesna', 'Feet on the stairs, now and then. I never looked round.', '楼梯上时不时有脚步声。我没回头。'),
      say('hollis', 'Felt, a cart, and a great deal of talk about stars.', '毛毡，推车，还有一大堆关于星星的闲聊。'),
      say('hollis', 'Come down with me. I want a word with somebody.', '跟我下楼。我得找人问问。'),
      walk('hollis', 'hall'),
      walk('vesna', 'hall'),
    ],
    // Meanwhile the terrace: the porter waits with his cart, takes the lens from the boy and wheels it round to
    // the hill path; the boy hides in the store.
    [
      wait(6),
      say('tobin', 'Steady, old cart. Not long now.', '稳住，老推车。快了。'),
      wait(10),
      say('tobin', 'Windy up here. Nobody will hear the wheels.', '这上面风大。谁也听不见轮子响。'),
      wait(10),
      say('tobin', 'Brr. Should have brought my big coat.', '嘶。该穿我那件大外套来的。'),
      from(84),
      say('pip', 'Here it is, Tobin. Heavy as a bell.', '托宾，给。沉得像口钟。'),
      say('tobin', 'Give it here, lad. Gently does it.', '给我吧，小伙子。轻轻放。'),
      say('pip', 'Felt on both faces. Not a scratch.', '两面都垫了毛毡。一点没刮着。'),
      say('tobin', 'Into the cart. Down the hill path we go.', '放进车里。我们走山路下去。'),
      walk('tobin', 'store'),
      walk('tobin', 'hall'),
      walk('tobin', 'path'),
      walk('pip', 'store'),
      say('pip', 'I shall hide in here till it is quiet.', '我先躲在这里，等没动静了再说。'),
      wait(6),
      say('pip', 'Now where did that scrap of felt go?', '咦，那一小块毛毡跑哪儿去了？'),
      from(150),
      say('pip', 'Whistle a tune. Look innocent.', '吹个口哨。装得无辜点。'),
    ],
  ],
  questions: [
    // The answer key. Maren took the lens; Odile, Pip and Tobin helped her. Vesna and Hollis did not.
    // 1. In the hall at the start, the harbourmaster asks if the professor is in his library; the boy says Odile
    //    is keeping him talking, and he has brought grey felt from the printshop.
    // 2. At the same time in the library, Odile begs the astronomer for star stories, slowly, and hushes him when he
    //    hears the cart (about 0:10 to 2:10).
    // 3. In the dome the harbourmaster answers "Just passing through, Vesna"; in the workshop she calls the boy
    //    Pip, has him wrap the lens, lifts it herself ("I shall answer for this myself") and has him carry it out.
    // 4. On the terrace the boy hands it to Tobin, who wheels it away in his cart to the hill path and waits there
    //    to walk Odile down (about 1:20 to 1:45).
    // 5. Back in the hall, Odile asks "Is it done, Maren?" and is thanked. Hollis finds a scrap of grey felt on
    //    the bench, the scrap the boy misses in the storeroom; Vesna, her eye to the sky all evening, never looked
    //    round; and Maren promises him the lens back.
    // The professor is Hollis: Vesna names him in the dome, and Maren calls him Professor.
    { text: { en: 'Who took the lens?', zh: '谁拿走了透镜？' }, answer: 'maren' },
    { text: { en: 'Who helped to take it?', zh: '谁帮忙拿走了它？' }, answer: ['odile', 'pip', 'tobin'] },
  ],
};

// The chapter library takes one name for each answer. The helpers' question has several, so the library is given
// the first of them, and the level's data then gets the whole list back, as actor places. The screen takes the list
// as it is.
local castOrder = std.objectFields(play.cast);
local place(key) = std.find(key, castOrder)[0];
local single = play {
  questions: [q { answer: if std.isArray(q.answer) then q.answer[0] else q.answer } for q in play.questions],
};
local dataFile = 'Resources/Data/Levels/%s.json' % play.name;
local level = screen.fromChapter(play { notes: true });
[
  if std.objectHas(unit, 'files') && std.objectHas(unit.files, dataFile) then
    unit { files+: { [dataFile]+: { questions: [
      super.questions[i] { answer: local a = play.questions[i].answer; if std.isArray(a) then [place(k) for k in a] else place(a) }
      for i in std.range(0, std.length(play.questions) - 1)
    ] } } }
  else unit
  for unit in chapter.level(single { screen: screen.objects(level) })
] + [screen.unit(level)]
