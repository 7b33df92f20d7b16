// The cards between scenes: the notices, the title, the two intro cards and the card between two levels.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet';

local camera = s.object('Main Camera', [{ type: 'Camera', background: '#0b1626', orthographic: true, orthographic_size: 5 }],
                        more={ tag: 'MainCamera', position: [0, 0, -10] });
local bank = s.object('Bank', [s.component('SoundBankLoader', { Bank_Name_EN: 'SideCards', Bank_Name_CN: 'SideCards' })]);
local big(name, text, y=0, size=56) = ui.label(name, text, ui.at(0, y, 1500, 120), size, 'Center');
// A card's line in the player's language, by its key in `texts` below.
local bigSaid(name, key, y=0, size=56) = ui.said(big(name, '', y, size), key);

[
  ui.pictures,
  {
    texts: {
      SideTitleLevel1: { en: 'The harbour', zh: '港口' },
      SideTitleLevel2: { en: 'The printshop', zh: '印刷坊' },
      SideTitleLevel3: { en: 'The ferry', zh: '渡轮' },
      SideTitleLevel4: { en: 'The bakery', zh: '面包房' },
      SideTitleLevel5: { en: 'The observatory', zh: '天文台' },
      SideContentLevel1: { en: 'Somebody was on the quay before dawn.', zh: '天亮前有人在码头上。' },
      SideContentLevel2: { en: 'The press ran all night.', zh: '印刷机整夜在转。' },
      SideContentLevel3: { en: 'Three boarded; two came ashore.', zh: '三人上船，两人上岸。' },
      SideContentLevel4: { en: 'The ovens were warm too early.', zh: '炉子热得太早了。' },
      SideContentLevel5: { en: 'The lens was turned to the sea.', zh: '镜头转向了大海。' },
      SideIntroVoice: { en: 'Listen. Every room keeps its own time.', zh: '听。每个房间都有自己的时间。' },
      SideNoticeRest: { en: 'Play in moderation. Rest your ears.', zh: '适度游戏，让耳朵休息。' },
      SideNoticeStarting: { en: 'Starting on this computer.', zh: '正在这台电脑上启动。' },
      SideTitleTip: { en: 'Press any key', zh: '按任意键' },
      SideIntroOne: { en: 'You hear your room, and rooms joined by open doors.', zh: '你听得见自己的房间，和开着的门连通的房间。' },
      SideIntroTwo: { en: 'Name the voices. Then say who did what.', zh: '为声音命名，再说出谁做了什么。' },
    },
  },
  sound.bank('SideCards', { Dial_First: sound.ui(sound.chime([72, 79])), Dial_Second: sound.ui(sound.chime([67, 74])) }),

  s.scene('AntiEnthrallment', [
    camera,
    s.object('Notice', [s.component('AntiEnthrallment', { TimeForTransitionToNextScene: 3 })]),
    ui.canvas('Canvas', [
      // In the mainland edition the notice stands on a red-rimmed plate with a seal beside it.
      ui.image('Plate', ui.at(0, 0, 1500, 220), '#17304d', 'Pictures/UI/Panel') + {
        components+: [{ type: 'VersionUISpriteComponent', VersionSp: 'Pictures/UI/Outline', OnlyChineseVersionChange: true,
                        isChangeColor: true, selfColor: '#c0392b' }],
      },
      s.object('Seal', [ui.at(0, -200, 90, 90), { type: 'RawImage', texture: 'Pictures/UI/Panel', color: '#c0392b80' },
                        { type: 'VersionUItTextureComponent', VersionTex: 'Pictures/UI/Outline', OnlyChineseVersionChange: true }]),
      bigSaid('Text', 'SideNoticeRest'),
    ], ground=true),
  ]),
  s.scene('LoginPlatformChoose', [
    camera,
    s.object('Notice', [s.component('LoginPlatformChooseComponent', { TimeForTransitionToNextScene: 2 })]),
    ui.canvas('Canvas', [bigSaid('Text', 'SideNoticeStarting')], ground=true),
  ]),
  s.scene('Title', [
    camera,
    s.object('Title', [s.component('Title', { LogoGo: '/Canvas/Logo', TipGo: '/Canvas/Tip', NextSceneName: 'TransitionTitle',
                                              StartLevelID: 0, FadeOutTime: 2 })]),
    ui.canvas('Canvas', [
      big('Logo', 'Quietorium', 100, 120),
      bigSaid('Tip', 'SideTitleTip', -200, 32),
    ], ground=true),
  ]),
  s.scene('TitleIntro', [
    camera,
    bank,
    s.object('Intro', [s.component('TitleIntro', { LogoGo: '/Canvas/Logo', GroupOne: '/Canvas/One', GroupTwo: '/Canvas/Two',
                                                   GapTimeWithStage: 1, FadeOutTime: 1, Scene3dIndex: 1,
                                                   evtFirstDial: 'Play_Dial_First', evtSecondDial: 'Play_Dial_Second' })]),
    ui.canvas('Canvas', [
      big('Logo', 'Quietorium', 300, 80),
      s.object('One', [ui.fill()], [bigSaid('Text', 'SideIntroOne')]),
      s.object('Two', [ui.fill()], [bigSaid('Text', 'SideIntroTwo')], more={ active: false }),
    ], ground=true),
  ]),
  s.scene('TitleIntroTimed', [
    camera,
    bank,
    s.object('Intro', [s.component('TitleIntro_v2', { evtFirstDial: 'Play_Dial_First', TimeToPlayVoice: 0.5, TimeToEndScene: 1.5,
                                                      TxtVoiceContext: '/Canvas/Voice', FadeOutTime: 0.5, Scene3dIndex: 1,
                                                      TagVoiceContext: 'SideIntroVoice' })]),
    ui.canvas('Canvas', [big('Voice', '', 0, 44) + { active: false }], ground=true),
  ]),
  s.scene('TransitionTitle', [
    camera,
    s.object('Card', [s.component('TransitionTitleController', {
      TitleList: ['SideTitleLevel' + i for i in std.range(1, 5)], ContentList: ['SideContentLevel' + i for i in std.range(1, 5)],
      TransitionTime: 1.5, TitleText: '/Canvas/Title', ContentText: '/Canvas/Content',
    })]),
    ui.canvas('Canvas', [big('Title', '', 80, 72), big('Content', '', -60, 36)], ground=true),
  ]),
]
