// What the DLC menu shows of the two chapter sets: their names, lines and posters, and the words of its chooser.
local s = import 'lib/scene.libsonnet', dlcMenu = import 'lib/dlc_menu.libsonnet';

local both(en, zh) = { en: en, zh: zh };

// A poster in the look of the plan: ink-blue ground, pale lines, one amber mark. It holds no words: the menu writes
// the set's name beside it in the player's language.
local poster(mark) =
  '<svg xmlns="http://www.w3.org/2000/svg" width="520" height="680">' +
  '<rect width="520" height="680" fill="#0d1b2e"/>' +
  '<rect x="24" y="24" width="472" height="632" fill="none" stroke="#c8d3e0" stroke-opacity="0.5" stroke-width="2"/>' +
  '<path d="' + mark + '" fill="none" stroke="#f2a33a" stroke-width="4" stroke-linecap="round"/>' +
  '</svg>';

// Sails on the water, and a lighthouse's beam.
local sails = 'M150 380 L260 180 L260 380 Z M280 380 L360 230 L360 380 Z M110 420 Q260 450 410 420';
local beam = 'M260 420 L260 220 M230 220 L290 220 L280 180 L240 180 Z M290 200 L440 150 M290 200 L440 250 M200 420 L320 420';

[
  dlcMenu.posterTemplate,
  s.bundled('StreamingAssets/AssetBundles/dlc2101/resources', 'RegattaSetPoster.png', poster(sails)),
  s.bundled('StreamingAssets/AssetBundles/dlc2102/resources', 'LighthouseSetPoster.png', poster(beam)),
  {
    texts: {
      RegattaSet: both('The Regatta', '赛船会'),
      RegattaSetLine: both('Two short chapters on the day of the race. Free.', '比赛当天的两个短章节。免费。'),
      LighthouseSet: both('The Lighthouse', '灯塔'),
      LighthouseSetLine: both('One chapter, one night, one lamp that went out.', '一个章节，一个夜晚，一盏熄灭的灯。'),
      Dlc_Credits: both('Credits', '制作名单'),
      Dlc_Back: both('Back', '返回'),
      Dlc_CheckQuestion: both('You have not played the first chapter yet. Learn to listen first, or go straight in?',
                              '您还没有玩过第一章。先学习如何聆听，还是直接开始？'),
      Dlc_BtnTutorial: both('First chapter', '第一章'),
      Dlc_BtnDLC: both('Go straight in', '直接开始'),
      Dlc_BtnCancel: both('Cancel', '取消'),
    },
  },
]
