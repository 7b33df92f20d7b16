// The second ending, after the ashtray: under it lies the key of the lens case, and the lodger owns up.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local s = import 'lib/scene.libsonnet', g = import 'lib/graph.libsonnet', video = import 'lib/video.libsonnet';
local say = chapter.say, wait = chapter.wait;

local play = {
  name: 'LevelEnding2',
  id: 6,
  title: { en: 'The ashtray', zh: '烟灰缸' },
  plan: [0, 0, 8, 6],
  rooms: {
    attic: { label: { en: 'Attic room', zh: '阁楼' }, rect: [0, 0, 8, 6], tone: 'room', reverb: 0.5 },
  },
  doors: [],
  cast: {
    hesper: { name: { en: 'Hesper', zh: '赫斯珀' }, voice: chapter.voices.alto, home: 'attic', floor: 'wood' },
    wren: { name: { en: 'Wren', zh: '雷恩' }, voice: chapter.voices.soprano, home: 'attic', floor: 'wood' },
  },
  listener: { room: 'attic' },
  threads: [[
    wait(1),
    say('hesper', 'A little brass key, under the ashtray.', '烟灰缸下面，有一把小铜钥匙。'),
    say('wren', 'I only wanted to see the stars through it once.', '我只是想用它看一次星星。'),
    say('hesper', 'Then come up the hill tonight, and we shall all look.', '那今晚一起上山，我们都去看看。'),
    wait(2),
    say('wren', 'The lens goes back before the regatta. I promise.', '赛船会之前，镜片一定送回去。我保证。'),
  ]],
  questions: [],
};

local level = screen.fromChapter(play { date: { en: 'The next morning', zh: '第二天早上' }, clock: '07:10:00 AM', comments: false });
// Nothing is asked here: the story plays by itself, and its end raises the level's finish, which leads on to the
// films before the credits.
// Reaching this ending is the achievement of the ashtray.
// The level prepares the film before the credits as it starts; when it was opened by name, or the language changed
// since the trial room named the films, it is prepared again in the player's language.
local runs = s.object('EndingGraph', [g.graph({
  Start: [g.let('film', g.get('$GameVideoManager', 'StrBeforeCreditMovie')), video.creditFilmsInLanguage,
          g.when(g.ne(g.var('film'), g.get('$GameVideoManager', 'StrBeforeCreditMovie')),
                 g.call('$GameVideoManager', 'PrepareLogoVideoWaitMovieScene')),
          g.wait(1.5), g.call('$GameMgr', 'StartGame'),
          g.node('FlowNodeSendKestrumEvent', ['EVENT_ID_Game_Finish_ASHTRAY', 'EventTyp_GameFinishedEvent'])],
})]);
local finished = s.object('EndingListener', [s.component('KestrumGameFinishedListener')]);
chapter.level(play { screen: screen.objects(level) + [runs, finished] }) + [screen.unit(level)]
