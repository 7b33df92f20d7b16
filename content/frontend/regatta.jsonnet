// The free chapter set's own scene, films and credits: a title card before its first chapter, a film after each
// chapter, and the credits that its last film leads to. Everything lies in the set's folder.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet',
      video = import 'lib/video.libsonnet', g = import 'lib/graph.libsonnet';

local folder = 'AssetBundles/dlc2101';
local both(en, zh) = { en: en, zh: zh };

local said(name, key, y, size, color=ui.colors.text, bold=false) =
  ui.localized(name, key, ui.at(0, y, 1500, 120), size, 'Center', color, bold);

// What the listener remembers of each chapter on the way out of it.
local chapterCards = [
  [video.card(both('The boathouse', '船库'), both('Two crews, one lucky oar, and a tide that would not wait.', '两组船员，一支幸运桨，还有不等人的潮水。'),
              both('The regatta · one', '赛船会 · 一'))],
  [video.card(both('The finish line', '终点线'), both('One second between the Heron and the Gull.', '苍鹭号和海鸥号之间只差一秒。'),
              both('The regatta · two', '赛船会 · 二'))],
];
local films(language, suffix) = [
  video.film('%s/video/regatta_level0%d_%s.mp4' % [folder, i + 1, suffix], language, chapterCards[i],
             music=sound.music('bright', 4, i * 2))
  for i in std.range(0, 1)
];

local person(title, names) = { PersonTitleTag: '', InputPersonTitle: title, LstPersonName: names };
// A role by its key is shown beside its first name only.
local crew(key, names) = { PersonTitleTag: key, InputPersonTitle: '', LstPersonName: names };
local credits(language) =
  local pick(en, zh) = if language == 'en' then en else zh;
  {
    ShowCredits: true, ShowCast: true, ShowThanks: true, ShowSpecial: false,
    LstCreditsData: [person(pick('Story', '故事'), [pick('The Quietorium team', 'Quietorium 团队')]),
                     person(pick('Sound and music', '声音与音乐'), [pick('The Quietorium team', 'Quietorium 团队')])],
    LstCastData: [crew('RegattaCredits_Gull', [pick('Tobin, who rows', '划桨的托宾'), pick('Pip, who steers', '掌舵的皮普')]),
                  crew('RegattaCredits_Heron', [pick('Nell, who rows', '划桨的内尔'), pick('Odile, who steers', '掌舵的奥黛尔')]),
                  crew('RegattaCredits_Bank', [pick('Vesna, the timekeeper', '计时员维斯娜'), pick('Hollis, the judge', '裁判霍利斯')])],
    LstThanksData: [person(pick('Thanks', '鸣谢'), [pick('Everyone who listened to the race', '每一位聆听这场比赛的人')])],
    LstSpecialData: [],
  };

[
  // A card with the set's name, then its first chapter.
  s.bundledScene('StreamingAssets/' + folder + '/scenes', 'RegattaTransition', [
    s.object('Main Camera', [{ type: 'Camera', background: ui.colors.ground }], more={ tag: 'MainCamera' }),
    s.object('Music', [{ type: 'BankLoader', bank: 'RegattaSet' },
                       { type: 'EventSound', event: 'Play_RegattaTitle', begin_on: 'Start', end_on: 'Destroy', fade: 1 }]),
    ui.canvas('Canvas', [
      said('Heading', 'RegattaTransition_Heading', 150, 30, ui.colors.amber),
      said('Title', 'RegattaSet', 40, 80, ui.colors.text, true),
      said('Line', 'RegattaTransition_Line', -80, 34, ui.colors.dim),
    ], ground=true),
    s.object('Graph', [g.graph({ Start: [g.wait(4), g.node('GotoLevelByName', ['RegattaLevel01'])] })]),
  ]),
  sound.bank('RegattaSet', { RegattaTitle: sound.score(sound.music('bright', 3, 2)) { volume: -4 } }),
  s.bundled('StreamingAssets/' + folder + '/credits', 'Credits.asset', credits('zh')) +
  s.bundled('StreamingAssets/' + folder + '/credits', 'Credits_EN.asset', credits('en')),
  {
    texts: {
      RegattaTransition_Heading: both('A free chapter set', '免费章节集'),
      RegattaTransition_Line: both('Saltmere, the morning of the race.', '盐沼镇，比赛当天的早晨。'),
      RegattaCredits_Gull: both('The Gull', '海鸥号'),
      RegattaCredits_Heron: both('The Heron', '苍鹭号'),
      RegattaCredits_Bank: both('On the bank', '岸上'),
      RegattaLevel01Name: both('The boathouse', '船库'),
      RegattaLevel02Name: both('The finish line', '终点线'),
    },
  },
] + films('en', 'en') + films('zh', 'cn')
