// The fourth chapter: the regatta's honey cake is due, the harbourmaster has come for the old recipe book as well,
// and the book is no longer on its shelf.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local say = chapter.say, walk = chapter.walk, wait = chapter.wait, from = chapter.from;

local play = {
  name: 'Level04Bakery',
  id: 3,
  title: { en: 'The bakery', zh: '面包房' },
  date: { en: 'Tuesday, 3 May', zh: '5月3日 星期二' },
  clock: '04:10:00 PM',
  plan: [0, 0, 13, 10],
  rooms: {
    shop: { label: { en: 'Shop', zh: '店面' }, rect: [0, 0, 6.2, 4.6], tone: 'room', reverb: 0.4 },
    kitchen: { label: { en: 'Bakehouse', zh: '烤房' }, rect: [6.6, 0, 6.4, 4.6], tone: 'fire', reverb: 0.6 },
    parlour: { label: { en: 'Parlour', zh: '起居室' }, rect: [0, 5.0, 3.8, 5.0], tone: 'clock', reverb: 0.3 },
    store: { label: { en: 'Flour store', zh: '面粉库' }, rect: [4.2, 5.0, 4.4, 5.0], tone: 'room', reverb: 0.2 },
    lane: { label: { en: 'Back lane', zh: '后巷' }, rect: [9.0, 5.0, 4.0, 5.0], tone: 'wind', reverb: 0.2 },
  },
  doors: [
    { between: ['shop', 'kitchen'], at: [6.4, 2.3], across: 'x' },
    { between: ['shop', 'parlour'], at: [1.9, 4.8], across: 'z' },
    { between: ['kitchen', 'store'], at: [7.6, 4.8], across: 'z' },
    { between: ['parlour', 'store'], at: [4.0, 7.5], across: 'x' },
    { between: ['store', 'lane'], at: [8.8, 7.5], across: 'x' },
  ],
  cast: {
    lotte: { name: { en: 'Lotte', zh: '洛特' }, voice: chapter.voices.child, home: 'store', floor: 'wood' },
    maren: { name: { en: 'Maren', zh: '玛伦' }, voice: chapter.voices.alto, home: 'shop', floor: 'stone' },
    odile: { name: { en: 'Odile', zh: '奥黛尔' }, voice: chapter.voices.soprano, home: 'shop', floor: 'stone' },
    bruno: { name: { en: 'Bruno', zh: '布鲁诺' }, voice: chapter.voices.elder, home: 'kitchen', floor: 'stone' },
    tobin: { name: { en: 'Tobin', zh: '托宾' }, voice: chapter.voices.bass, home: 'lane', floor: 'wood' },
  },
  listener: { room: 'shop' },
  threads: [
    // The flour store, then the shop: the baker's girl tucks something away and comes to help with the buns.
    [
      say('lotte', 'Shh, little book. Sleep under the oldest sack.', '嘘，小书。睡到最旧的那袋面粉下面去。'),
      wait(1),
      say('lotte', 'Nobody will carry you off now.', '这下谁也不能把你带走了。'),
      walk('lotte', 'parlour'),
      walk('lotte', 'shop'),
      say('odile', 'Hello, little one. Flour up to your elbows!', '你好，小家伙。面粉都沾到胳膊肘了！'),
      say('lotte', 'I was helping. Sort of.', '我在帮忙。算是吧。'),
      say('odile', 'Is your father baking the honey cake?', '你爸爸在烤蜂蜜蛋糕吗？'),
      say('lotte', 'He always does. From Grandpa\'s book.', '他每年都烤。照着爷爷的书。'),
      say('odile', 'The town archive would love that book.', '镇档案馆一定很想要那本书。'),
      say('lotte', 'They want to take it away! And Papa said yes.', '他们要把它拿走！爸爸还答应了。'),
      say('odile', 'Only to copy it, Lotte. It comes back.', '洛特，只是抄一份，还会还回来的。'),
      say('lotte', 'Books that go away never come back.', '被拿走的书从来不回来。'),
      say('odile', 'Who told you that?', '谁跟你说的？'),
      say('lotte', 'Nobody. I just know.', '没人说。我就是知道。'),
      say('odile', 'Help me count the buns, then. One, two...', '那帮我数小面包吧。一，二……'),
      say('lotte', 'Three, four, five. And one for me.', '三，四，五。还有一个给我。'),
      wait(4),
      say('odile', 'Your sleeves have flour all the way up.', '你的袖子上全是面粉。'),
      say('lotte', 'The store is very floury. Sacks everywhere.', '库房里面粉可多了。到处都是面粉袋。'),
      from(80),
      say('odile', 'Do you know what the archive does, Lotte?', '洛特，你知道档案馆是做什么的吗？'),
      say('lotte', 'Takes things and keeps them in the dark.', '把东西拿走，关在黑屋子里。'),
      say('odile', 'It keeps their sound, so nobody forgets.', '它留下它们的声音，好让谁都不会忘。'),
      say('lotte', 'The sound of a book?', '书的声音？'),
      say('odile', 'The sound of your papa reading it aloud.', '你爸爸大声念它的声音。'),
      say('lotte', 'He does funny voices for the eggs.', '他念到鸡蛋的时候会学怪声音。'),
      say('odile', 'Then the archive will want those too.', '那档案馆也会想要那些声音。'),
      from(112),
      walk('lotte', 'kitchen'),
      say('lotte', 'Papa, does the honey cake go away with the book?', '爸爸，蜂蜜蛋糕也会跟着书一起走吗？'),
      say('bruno', 'No, little one. The cake lives in my hands.', '不会，小家伙。蛋糕的手艺在我手里。'),
      say('lotte', 'Oh.', '哦。'),
      say('lotte', 'Then maybe the book could go. Just for a copy.', '那也许书可以去。就抄一份。'),
    ],
    // Meanwhile the shop, then the bakehouse and the store: the harbourmaster asks after the book.
    [
      say('maren', 'Mind the buns, Odile. I will see the baker.', '奥黛尔，看着点小面包。我去找面包师。'),
      say('odile', 'Give Bruno my love, Maren.', '玛伦，替我问候布鲁诺。'),
      walk('maren', 'kitchen'),
      say('bruno', 'Harbourmaster! Come for the regatta cake?', '港务长！来取赛船会蛋糕？'),
      say('maren', 'And for the old recipe book. The archive is ready.', '还有那本老食谱。档案馆都准备好了。'),
      say('bruno', 'The book, yes. It was on this shelf at dawn.', '那本书，对。天亮时还在这个架子上。'),
      say('maren', 'It is not there now.', '现在不在了。'),
      say('bruno', 'My father\'s book! Brown, with a floury thumbprint.', '我父亲的书！棕色封皮，有个面粉手印。'),
      say('maren', 'Who has been in here since dawn?', '天亮以后谁进来过？'),
      say('bruno', 'Me, my little girl, and the flour man.', '我，我的小女儿，还有送面粉的。'),
      say('maren', 'Tobin? From the harbour?', '托宾？港口那个？'),
      say('bruno', 'The same. He is stacking sacks in the store.', '就是他。他正在库房码面粉袋。'),
      say('maren', 'I will go and ask him.', '我去问问他。'),
      walk('maren', 'store'),
      say('maren', 'Tobin, have you seen a brown book?', '托宾，你看见一本棕色的书没有？'),
      say('tobin', 'A book? I only carry sacks, Harbourmaster.', '书？港务长，我只管扛面粉袋。'),
      say('maren', 'Nothing odd in here at all?', '这里一点异样都没有？'),
      say('tobin', 'Only those little footprints. Not mine.', '只有那些小脚印。不是我的。'),
      say('maren', 'Little ones. I see.', '小脚印。我明白了。'),
      walk('maren', 'kitchen'),
      say('maren', 'No book in sight, Bruno. Only sacks.', '布鲁诺，没看见书。只有面粉袋。'),
      say('bruno', 'Then the cake comes from memory this year.', '那今年的蛋糕就凭记性做了。'),
      say('maren', 'It always did, I think.', '我看向来都是凭记性吧。'),
      say('bruno', 'Ha! Do not tell my father.', '哈！别告诉我父亲。'),
    ],
    // Meanwhile the back lane, then the store: the flour man brings the last sacks in.
    [
      wait(2),
      say('tobin', 'Whoa, horse. Last six sacks.', '吁，马儿。最后六袋了。'),
      wait(3),
      say('tobin', 'Easy, easy. You will get your apple.', '别急，别急。会给你苹果的。'),
      walk('tobin', 'store'),
      say('tobin', 'Heave! One sack for bread, two for the cake.', '嘿哟！一袋做面包，两袋做蛋糕。'),
      wait(3),
      say('tobin', 'Somebody has moved the oldest sack.', '有人挪过最旧的那袋。'),
      wait(2),
      say('tobin', 'Little floury footprints, right to the back.', '一串小小的面粉脚印，一直到最里头。'),
      wait(2),
      say('tobin', 'Not mine. My boots are the size of boats.', '不是我的。我的靴子有船那么大。'),
      // Later the bakehouse, and back out to the horse.
      from(86),
      walk('tobin', 'kitchen'),
      say('tobin', 'All sacks in, baker. The horse wants an apple.', '面包师，面粉都搬完了。马儿想要个苹果。'),
      say('bruno', 'Take two. Did you move the oldest sack?', '拿两个。你动过最旧那袋吗？'),
      say('tobin', 'Not I. Nobody touches the old one.', '我没动。谁也不碰那袋旧的。'),
      say('bruno', 'Hmm. Nobody big, anyway.', '嗯。至少大个子不碰。'),
      walk('tobin', 'store'),
      walk('tobin', 'lane'),
      say('tobin', 'Here, horse. Two apples, from the baker.', '给，马儿。两个苹果，面包师给的。'),
    ],
  ],
  questions: [
    // The answer key. Lotte hid the recipe book, and the book is Bruno's, his father's before him.
    // 1. Alone in the flour store at the start, a child's voice tucks a book under the oldest sack so that nobody
    //    carries it off.
    // 2. In the shop just after, Odile calls the same child Lotte, her sleeves are floury, and she does not want the
    //    archive to take Grandpa's book away.
    // 3. At the same time in the bakehouse, Bruno misses his father's brown book from the shelf; in the store Tobin
    //    finds the oldest sack moved and small footprints to the back, far smaller than his boots.
    // The names: Maren names Odile and Tobin; Odile names Bruno, Maren and Lotte.
    { text: { en: 'Who hid something in the flour store?', zh: '谁在面粉库里藏了东西？' }, answer: 'lotte' },
    { text: { en: 'Whose was the thing hidden there?', zh: '藏起来的是谁的东西？' }, answer: 'bruno' },
  ],
};

// The story on the level's screen.
local level = screen.fromChapter(play { notes: true });
chapter.level(play { screen: screen.objects(level) }) + [screen.unit(level)]
