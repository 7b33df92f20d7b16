// The third ending, through the door: the listener walks out onto the quay, where the regatta starts without her
// answer, and the lens is back in its case all the same.
local chapter = import 'lib/chapter.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local s = import 'lib/scene.libsonnet', g = import 'lib/graph.libsonnet', video = import 'lib/video.libsonnet';
local say = chapter.say, wait = chapter.wait;

local play = {
  name: 'LevelEnding3',
  id: 7,
  title: { en: 'The door', zh: '门' },
  plan: [0, 0, 10, 6],
  rooms: {
    quay: { label: { en: 'Quay', zh: '码头' }, rect: [0, 0, 10, 6], tone: 'water', reverb: 0.3 },
  },
  doors: [],
  cast: {
    odile: { name: { en: 'Odile', zh: '奥黛尔' }, voice: chapter.voices.soprano, home: 'quay', floor: 'stone' },
    tobin: { name: { en: 'Tobin', zh: '托宾' }, voice: chapter.voices.bass, home: 'quay', floor: 'wood' },
  },
  listener: { room: 'quay' },
  threads: [[
    wait(1),
    say('tobin', 'There goes the starting gun!', '发令枪响了！'),
    say('odile', 'And the lens is back in its case. Nobody asks how.', '镜片也回到了盒子里。没人问是怎么回来的。'),
    say('tobin', 'Some stories are better heard than solved.', '有些故事，听过就好，不必解开。'),
    wait(2),
    say('odile', 'Come on, cat. The boats are out.', '走吧，猫咪。船都出海了。'),
  ]],
  questions: [],
};

local level = screen.fromChapter(play { date: { en: 'Regatta day', zh: '赛船会当天' }, clock: '12:00:00 PM', comments: false });
// Nothing is asked here: the story plays by itself, and its end raises the level's finish, which leads on to the
// films before the credits.
// Reaching this ending is the achievement of the door.
// The level prepares the film before the credits as it starts; when it was opened by name, or the language changed
// since the trial room named the films, it is prepared again in the player's language.
local runs = s.object('EndingGraph', [g.graph({
  Start: [g.let('film', g.get('$GameVideoManager', 'StrBeforeCreditMovie')), video.creditFilmsInLanguage,
          g.when(g.ne(g.var('film'), g.get('$GameVideoManager', 'StrBeforeCreditMovie')),
                 g.call('$GameVideoManager', 'PrepareLogoVideoWaitMovieScene')),
          g.wait(1.5), g.call('$GameMgr', 'StartGame'),
          g.node('FlowNodeSendKestrumEvent', ['EVENT_ID_Game_Finish_OTHER_PATIENT', 'EventTyp_GameFinishedEvent'])],
})]);
local finished = s.object('EndingListener', [s.component('KestrumGameFinishedListener')]);
chapter.level(play { screen: screen.objects(level) + [runs, finished] }) + [screen.unit(level)]
