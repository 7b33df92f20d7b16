// The lighthouse set's films and credits: the title film that its new game waits for, the film between the end of
// the night and dawn, and the credits that dawn leads to. Everything lies in the set's folder.
local s = import 'lib/scene.libsonnet', sound = import 'lib/sound.libsonnet', video = import 'lib/video.libsonnet';

local folder = 'AssetBundles/dlc2102';
local both(en, zh) = { en: en, zh: zh };

// The films of the set's steps, named as the steps name them, in lower case.
local films(language, suffix) = [
  video.film('%s/video/seconddlctitle_%s.mp4' % [folder, suffix], language, [
    video.card(both('The Lighthouse', '灯塔'), both('Saltmere light, the night before the regatta.', '盐沼灯塔，赛船会前夜。'),
               both('A chapter set', '章节集'), seconds=3),
    video.card(both('Four keepers, four radios', '四位守塔人，四台电台'),
               both('On the air, nobody uses their name.', '在电台里，没有人用自己的名字。'), seconds=3),
  ], music=sound.music('curious', 4, -2)),
  video.film('%s/video/dlc_level01_%s.mp4' % [folder, suffix], language, [
    video.card(both('Before dawn', '黎明之前'), both('The log says Heron. The tide says otherwise.', '日志上写着苍鹭。潮水可不这么说。'),
               both('The lighthouse', '灯塔'), seconds=4),
  ], music=sound.music('calm', 4, 3)),
];

// A role's title is a text key, so that it shows beside the first of its names only.
local person(role, names) = { PersonTitleTag: 'LighthouseCredits_' + role, InputPersonTitle: '', LstPersonName: names };
local credits(language) =
  local pick(en, zh) = if language == 'en' then en else zh;
  {
    ShowCredits: true, ShowCast: true, ShowThanks: true, ShowSpecial: true,
    LstCreditsData: [person('Story', ['The Quietorium team']), person('Sound', ['The Quietorium team'])],
    LstCastData: [person('Tower', [pick('Ansel, the head keeper · Heron', '守塔长安瑟尔 · 苍鹭'),
                                   pick('Ysolde, the lamp keeper · Puffin', '看灯人伊索德 · 海鹦')]),
                  person('Below', [pick('Petra, the cook · Curlew', '厨娘佩特拉 · 杓鹬'),
                                   pick('Corin, the boatman · Gannet', '船夫科林 · 塘鹅')])],
    LstThanksData: [person('Thanks', [pick('Every ship that called in the night', '每一艘夜里呼叫过的船')])],
    LstSpecialData: ['LighthouseCredits_Line'],
  };

[
  s.bundled('StreamingAssets/' + folder + '/credits', 'Credits.asset', credits('zh')) +
  s.bundled('StreamingAssets/' + folder + '/credits', 'Credits_EN.asset', credits('en')),
  {
    texts: {
      LighthouseCredits_Line: both('The light was dark for three minutes, and no ship was lost.', '灯黑了三分钟，没有一艘船迷航。'),
      LighthouseCredits_Story: both('Story', '故事'),
      LighthouseCredits_Sound: both('Sound and music', '声音与音乐'),
      LighthouseCredits_Tower: both('In the tower', '塔里'),
      LighthouseCredits_Below: both('Below', '塔下'),
      LighthouseCredits_Thanks: both('Thanks', '鸣谢'),
      SecondDLCLevel1Name: both('The lighthouse', '灯塔'),
    },
  },
] + films('en', 'en') + films('zh', 'cn')
