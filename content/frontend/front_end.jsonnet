// The front end's films, texts and scenes: logos, the videos between chapters and of the endings, the video chain's
// manager, the movie scene and the credits.
// These scenes travel with the chapters' scenes, in the bundle that the start-up opens.
local levelScenes = 'StreamingAssets/AssetBundles/scenebundle';
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet',
      video = import 'lib/video.libsonnet', frontend = import 'lib/frontend.libsonnet', t = import 'lib/timeline.libsonnet';

local both(en, zh) = { en: en, zh: zh };

// The story's videos, by chapter: they play once the chapter is solved, on the way back to the trial room, so each
// looks back on what the listener has heard.
local chapterCards = [
  [video.card(both('The harbour', '港口'), both('Somebody was on the quay before dawn, and now you know who.', '天亮前有人在码头上，如今你知道是谁了。'),
              both('Chapter one · solved', '第一章 · 已解开'))],
  [video.card(both('The printshop', '印刷坊'), both('The press ran all night, and now you know who set the type.', '印刷机整夜在转，如今你知道是谁排的字了。'),
              both('Chapter two · solved', '第二章 · 已解开'))],
  [video.card(both('The ferry', '渡轮'), both('Three passengers boarded, two came ashore, and you know why.', '三位乘客上船，两位上岸，你知道了缘由。'),
              both('Chapter three · solved', '第三章 · 已解开'))],
  [video.card(both('The bakery', '面包房'), both('The ovens were warm before the baker came, and you know who lit them.', '面包师来之前炉子早已热了，你知道是谁生的火。'),
              both('Chapter four · solved', '第四章 · 已解开'))],
];

local films(language, suffix) = [
  video.film('video/level0' + (i + 1) + '_' + suffix + '.mp4', language, chapterCards[i], music=sound.music('calm', 4, i))
  for i in std.range(0, 3)
] + [
  video.film('video/game_logo_' + suffix + '.mp4', language,
             [video.card('Quietorium', both('Listen before you name.', '先听，再命名。'), seconds=2)], music=null),
  video.film('video/ending_' + suffix + '.mp4', language,
             [video.card(both('The last room', '最后的房间'), both('The medicine was never taken.', '那瓶药从未被服下。'), both('Ending', '结局'))],
             music=sound.music('curious', 4)),
  video.film('video/before_credits_' + suffix + '.mp4', language,
             [video.card('Quietorium', both('Thank you for listening.', '感谢聆听。'), seconds=3)], music=sound.music('calm', 4, 2)),
  // The credits play over the credits music, so the film has no sound of its own.
  video.film('video/credits_' + suffix + '.mp4', language,
             [video.card('Quietorium', both('A story heard through walls', '隔墙听见的故事'), both('Credits', '制作人员'), seconds=3),
              video.card(both('Story and sound', '故事与声音'), both('The Quietorium team', 'Quietorium 团队'), seconds=3)], music=null),
];

[
  ui.pictures,
  // The studio's film plays before any language is chosen, so it shows the studio's name alone.
  video.film('video/studio_logo.mp4', 'en', [video.card('Corvane', seconds=2)], music=null),
]
+ films('en', 'en') + films('zh', 'cn') + [
  s.template('Templates/GameVideoManager', s.object('GameVideoManager', [
    { type: 'MoviePlayer' },
    { type: 'KestrumVideoPlay' },
    s.component('GameVideoManager', {
      LstSceneToPlayMovie: ['MovieEstimationScene'],
      LstLevelVideoClipName: ['level01_cn.webm', 'level02_cn.webm', 'level03_cn.webm', 'level04_cn.webm'],
      LstLevelVideoClipNameEng: ['level01_en.webm', 'level02_en.webm', 'level03_en.webm', 'level04_en.webm'],
      LevelEndingVideoCNName: 'ending_cn.webm',
      LevelEndingVideoENName: 'ending_en.webm',
      // The trial room's last visit and the endings' scenes give it those of the player's language.
    } + video.creditFilms('en') + {
      Music_Control_Credit_Group: 'Credits',
      Music_Control_Credit_EndState: 'End',
      UIEventCreditStart: 'Play_UI_Credit_Start',
    }),
  ])),
  s.bundledScene(levelScenes, 'MovieEstimationScene', [
    s.object('Main Camera', [{ type: 'Camera', background: '#000000' }], more={ tag: 'MainCamera' }),
    // The medicine ending's achievement, which the video manager raises after the logo film. Each on an object of its
    // own, as a second manager's object gives way to the first.
    s.object('Achievements', [{ type: 'AchievementManager', AchievementManagerInit: true }]),
    s.object('EndingListener', [{ type: 'KestrumGameFinishedListener' }]),
    ui.canvas('Canvas', [
      // The menu's buttons stay off the film, and off the films and credits that follow it here.
      s.object('Screen', [ui.fill(), { type: 'RawImage', color: '#ffffff00' },
                          { type: 'MovieEstimationComponent', ImgForVideo: '.',
                            MenuButtons: ['/Canvas/Mainmenu/MenuButton', '/Canvas/Mainmenu/Back'] }]),
      s.object('Skip', [ui.fill(), { type: 'MovieEstimationCanvas', TxtShowSkip: './Hint' }],
               [ui.label('Hint', '', ui.at(-60, 50, 700, 50, 'bottom_right'), 24, 'Right', ui.colors.dim) +
                { components+: [{ type: 'LocalizationUIText', key: 'Movie_Skip', RegisteLocalizationMgr: true }], active: false }]),
      frontend.pauseMenu('/Canvas/Mainmenu'),
    ], ground=true),
  ]),
  // The credits of a chapter set in a scene of their own, where each set's last step leads.
  s.bundledScene(levelScenes, 'CreditScene', [
    s.object('Main Camera', [{ type: 'Camera', background: '#0b1626' }], more={ tag: 'MainCamera' }),
    ui.canvas('Canvas', [frontend.credits(false, '/Canvas/SkipHint'), frontend.creditSkip], ground=true),
    // The lighthouse set's achievement for reaching its credits. The object that raises the event wakes a moment
    // after the scene has started, so that the listener, which listens from its start, hears it.
    s.object('Achievements', [{ type: 'AchievementManager', AchievementManagerInit: true }]),
    s.object('SecondSetListener', [{ type: 'KestrumDlcLevel2ndListener', DlcID: 2102, AchievementTyp: 'ACHIEVEMENT_DLC_2' }]),
    s.object('Reach', [t.director('Timelines/CreditReach', play=true, wrap='Hold')],
             [s.object('SecondSetReached', [{ type: 'UICreditAchievement' }], more={ active: false })]),
  ]),
  s.file('Resources/Timelines/CreditReach.playable', t.timeline([t.shown('./SecondSetReached', [[0.2, 3600]])])),
  // Each chapter set's credits lie in its own bundle, beside its chapters.
  // The start-up opens the films' bundle with the others; the films themselves lie in the streaming folder.
  s.bundled('StreamingAssets/AssetBundles/moviebundle', 'About.txt', 'The films between the chapters.'),
  // Every chapter set's bundles are opened at start-up, so each must be there even before its chapters are.
  [s.bundled('StreamingAssets/AssetBundles/dlc' + id + '/' + part, 'About.txt', 'The chapter set ' + id + '.')
   for id in ['2101', '2102'] for part in ['scenes', 'resources']],
  {
    texts: {
      Credits_CreditGroup: both('Credits', '制作'),
      Credits_CastGroup: both('Cast', '角色'),
      Credits_ThanksGroup: both('Thanks', '鸣谢'),
      Menu_NewGame: both('New game', '新游戏'),
      Menu_Continue: both('Continue', '继续'),
      Menu_Resume: both('Resume', '继续游戏'),
      Menu_SelectLevel: both('Chapters', '章节'),
      Menu_Chapters: both('More stories', '更多故事'),
      Menu_Options: both('Options', '设置'),
      StartMenu_Btn_language: both('Options', '设置'),
      Menu_BackToStart: both('Back to the start', '返回主菜单'),
      Menu_Agreement: both('Full agreement (web)', '完整协议（网页）'),
      Menu_Tagline: both('A story heard through walls.', '隔墙听见的故事。'),
      Menu_NewGameQuestion: both('Start a new game? Your progress will be lost.', '开始新游戏？当前进度将会丢失。'),
      Menu_QuitQuestion: both('Quit the game?', '退出游戏？'),
      Menu_BackQuestion: both('Go back to the start menu?', '返回主菜单？'),
      Menu_Loading: both('Loading…', '加载中…'),
      Options_Title: both('Options', '设置'),
      Options_Volume: both('Volume', '音量'),
      Options_Stereo: both('Stereo', '立体声'),
      Options_Surround: both('Surround', '环绕声'),
      LevelSelect_Title: both('Chapters', '章节'),
      LevelSelect_Question: both('Clear the names and answers of this chapter before it starts?', '开始前清除本章的命名和回答吗？'),
      Level01Name: both('The harbour', '港口'),
      Level02Name: both('The printshop', '印刷坊'),
      Level03Name: both('The ferry', '渡轮'),
      Level04Name: both('The bakery', '面包房'),
      Level05Name: both('The observatory', '天文台'),
      Start_Disclaimer: both('All the people and places of this story are invented.', '本故事中的人物与地点均为虚构。'),
      Start_SaveBroken: both('The saved game could not be read, so a new one was begun.', '存档无法读取，已开始新的游戏。'),
      Start_SaveNotRead: both('The saved game could not be read. It is left as it is, and nothing is saved this time.',
                              '存档无法读取。它保持原样，这次游戏不会保存进度。'),
      Start_Headphones: both('Put on headphones: the rooms are heard, not seen.', '请戴上耳机：房间是听到的，而不是看到的。'),
      License_Part1: both('This agreement is between you and the makers of Quietorium.', '本协议由您与 Quietorium 的制作者订立。'),
      License_Part2: both('The game keeps your progress on this computer only.', '游戏只在这台电脑上保存您的进度。'),
      License_Part3: both('Nothing you do in the game is sent anywhere.', '您在游戏中的任何操作都不会被发送出去。'),
      License_Disagreed: both('Without the agreement the game cannot start.', '不同意协议将无法开始游戏。'),
      UI_UserLicenseWeb: both('https://example.org/quietorium/agreement', 'https://example.org/quietorium/agreement'),
      UI_PrivacyLicenseWeb: both('https://example.org/quietorium/privacy', 'https://example.org/quietorium/privacy'),
      Movie_Skip: both('Press any key to skip', '按任意键跳过'),
      Menu_Back: both('Back', '返回'),
      Menu_Menu: both('Menu', '菜单'),
      Menu_StartMenu: both('Start menu', '主菜单'),
      Menu_Close: both('Close', '关闭'),
      Menu_Quit: both('Quit', '退出'),
      Options_OK: both('OK', '确定'),
      Options_ResetData: both('Reset all data', '重置所有数据'),
      Options_DataWasReset: both('All data has been reset.', '所有数据已重置。'),
      LevelSelect_BackToList: both('Back to the list', '返回列表'),
      Dialog_Yes: both('Yes', '是'),
      Dialog_No: both('No', '否'),
      License_Agree: both('Agree', '同意'),
      License_Disagree: both('Disagree', '不同意'),
      License_Read: both('The agreement in short', '协议摘要'),
      License_Privacy: both('Privacy', '隐私'),
      Start_Start: both('Start', '开始'),
    },
  },
]
