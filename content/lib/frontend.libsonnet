// The objects of the start-up screen: the first-start setting panel, the logos and notices, and the start menu with its
// options, level select, confirm dialog and agreement. They join the global manager in "BeforeGameSetting".
local s = import 'scene.libsonnet', ui = import 'ui.libsonnet', dlcMenu = import 'dlc_menu.libsonnet';

local menuPath = '/StartScreen/Mainmenu';

// A menu slot: the group fills its action and label.
local slot(i, x, y, w=520) =
  ui.button('Button' + i, '', ui.at(x, y, w, 76, 'top_left')) + {
    components+: [{ type: 'UIMainMenuButton', TxtButton: './Label', CrNormalTextColor: ui.colors.text,
                    CrSelectedTextColor: ui.colors.amber }],
    children: [c + (if c.name == 'Label' then { components+: [{ type: 'UITextLocalizationComponent' }] } else {})
               for c in super.children],
  };

// A language's name stays in that language; other labels follow the language by `key`.
local tick(name, text, x, y, clicked, key='') =
  s.object(name, [ui.at(x, y, 420, 56, 'top_left'), { type: 'Image', color: ui.colors.clear },
                  { type: 'Button', clicked: clicked, navigable: true },
                  { type: 'UIMainMenuOptionButton', CheckObject: './Box/Mark' }],
           [s.object('Box', [ui.at(18, 0, 36, 36, 'left'), { type: 'Image', sprite: 'Pictures/UI/Outline', color: ui.colors.line }],
                     [ui.image('Mark', ui.at(0, 0, 18, 18), ui.colors.amber, 'Pictures/UI/Dot')]),
            ui.label('Label', text, ui.fill([56, 0, 0, 0]), 26, 'Left') +
            (if key == '' then {} else { components+: [{ type: 'LocalizationUIText', key: key, RegisteLocalizationMgr: true }] })]);

local localized(name, key, frame, size=28, align='Left', color=ui.colors.text, bold=false) =
  ui.label(name, '', frame, size, align, color, bold) + { components+: [{ type: 'LocalizationUIText', key: key, RegisteLocalizationMgr: true }] };

// A button whose label follows the language.
local said(key, button) =
  button + { children: [c + (if c.name == 'Label' then {
                               components+: [{ type: 'LocalizationUIText', key: key, RegisteLocalizationMgr: true }],
                             } else {}) for c in super.children] };

local videoScreen(name) =
  s.object(name, [ui.fill(), { type: 'RawImage', color: '#ffffffff', enabled: false }, { type: 'MoviePlayer' },
                  { type: 'UIVideoPlayerComponent', WaitForPlayingTime: 0.1 }]);

local options =
  ui.panel('Options', ui.at(0, 0, 1100, 760), [
    localized('Title', 'Options_Title', ui.at(48, -40, 900, 60, 'top_left'), 40, bold=true),
    tick('ButtonCH', '中文', 60, -140, s.call('..', 'OnClickChinese')),
    tick('ButtonEG', 'English', 520, -140, s.call('..', 'OnClickEnglish')),
    tick('Stereo', 'Stereo', 60, -230, s.call('..', 'OnClickStereoAndSurround'), 'Options_Stereo'),
    tick('Surround', 'Surround', 520, -230, s.call('..', 'OnClickStereoAndSurround'), 'Options_Surround'),
    s.object('ButtonAudio', [ui.at(60, -340, 980, 64, 'top_left'), { type: 'Image', color: ui.colors.clear }],
             [localized('Label', 'Options_Volume', ui.at(0, 0, 260, 64, 'left'), 26),
              ui.slider('ScrollbarAudio', ui.at(-10, 0, 680, 48, 'right')) +
              { components+: [{ type: 'UIMainMenuAudioScroll', SoundDBInterval: 60, MainMenuOption: '../..' }] }]),
    said('Options_OK', ui.button('ConfirmBtn', 'OK', ui.at(-60, 60, 260, 76, 'bottom_right'), s.call('..', 'ApplyModify'), primary=true)),
    said('Menu_Back', ui.button('BtnBackToStartMenu', 'Back', ui.at(60, 60, 260, 76, 'bottom_left'), s.call('../..', 'BackToStartMenu'))),
    ui.label('Version', '', ui.at(-48, -48, 400, 40, 'top_right'), 22, 'Right', ui.colors.dim),
    said('Options_ResetData', ui.button('ResetData', 'Reset all data', ui.at(0, 60, 300, 76, 'bottom'), s.call('../..', 'OnClickConfirmResetData'))),
  ]) + {
    active: false,
    components+: [{ type: 'UIMainMenuOption', MainMenuCom: '..',
                    BtnLanguageCHN: './ButtonCH', BtnLanguageEN: './ButtonEG', BtnStereo: './Stereo', BtnSurround: './Surround',
                    AudioScroll: './ButtonAudio/ScrollbarAudio', TxtVersion: './Version', CountsOfStoreVersion: 4, EachHeightOfRedLineSeg: 0.25 }],
  };

local levelSelect =
  ui.panel('LevelSelect', ui.at(0, 0, 1100, 760), [
    localized('Title', 'LevelSelect_Title', ui.at(48, -40, 900, 60, 'top_left'), 40, bold=true),
  ] + [slot(i, 60, -130 - i * 100, 980) for i in std.range(0, 4)] + [
    said('Menu_Back', ui.button('CloseBtn', 'Back', ui.at(60, 40, 260, 76, 'bottom_left'), s.call('..', 'OnClickClose'))),
    said('LevelSelect_BackToList', ui.button('DoubleCheckClose', 'Back to the list', ui.at(-60, 40, 340, 76, 'bottom_right'),
              s.call('..', 'OnClickLevelDoubleCheckCloseBtn'))) + { active: false },
  ]) + {
    active: false,
    components+: [
      { type: 'UIButtonGroupComponent', LstButtonGroup: ['./Button' + i for i in std.range(0, 4)] },
      { type: 'UIMainMenuSelectLevel', MainMenu: '..', DoubleCheckCom: '../DoubleCheck',
        BtnDoubleCheckClose: './DoubleCheckClose', SelectDoubleCheckText: 'LevelSelect_Question',
        TagLevelName01: 'Level01Name', TagLevelName02: 'Level02Name', TagLevelName03: 'Level03Name',
        TagLevelName04: 'Level04Name', TagLevelName05: 'Level05Name' },
    ],
  };

local dialog =
  ui.panel('DoubleCheck', ui.at(0, 0, 900, 380), [
    ui.label('Question', '', ui.at(0, -60, 780, 160, 'top'), 30, 'Center'),
    said('Dialog_Yes', ui.button('ConfirmBtn', 'Yes', ui.at(-60, 50, 340, 76, 'bottom_right'), s.call('..', 'OnClickConfirm'), primary=true)),
    said('Dialog_No', ui.button('CloseBtn', 'No', ui.at(60, 50, 340, 76, 'bottom_left'), s.call('..', 'OnClickCancel'))),
  ], raised=true) + {
    active: false,
    components+: [{ type: 'UIMainMenuDoubleCheck', m_txtDesc: './Question', MainMenuObject: '..' }],
  };

local license =
  ui.panel('UserLicense', ui.at(0, 0, 1200, 820), [
    ui.scrollList('Scroll', ui.at(0, 40, 1100, 560), [
      localized('Part1', 'License_Part1', { type: 'Frame', size_delta: [0, 120] }, 24) + { components+: [ui.item(120)] },
      localized('Part2', 'License_Part2', { type: 'Frame', size_delta: [0, 120] }, 24) + { components+: [ui.item(120)] },
      localized('Part3', 'License_Part3', { type: 'Frame', size_delta: [0, 120] }, 24) + { components+: [ui.item(120)] },
    ]),
    said('License_Agree', ui.button('Agree', 'Agree', ui.at(-60, 40, 260, 76, 'bottom_right'), s.call('/StartScreen/UserLicense', 'OnClickAgree'), primary=true)),
    said('License_Disagree', ui.button('Disagree', 'Disagree', ui.at(60, 40, 260, 76, 'bottom_left'), s.call('/StartScreen/UserLicense', 'OnClickDisagree'))),
    said('Menu_Close', ui.button('BtnClose', 'Close', ui.at(0, 40, 260, 76, 'bottom'), s.call('/StartScreen/UserLicense', 'OnClickClose'))) + { active: false },
    ui.panel('Notify', ui.at(0, 0, 700, 300), [
      localized('Text', 'License_Disagreed', ui.at(0, -40, 620, 140, 'top'), 26, 'Center'),
      said('Menu_Quit', ui.button('Quit', 'Quit', ui.at(0, 40, 260, 76, 'bottom'), s.call('/StartScreen/UserLicense', 'OnClickCloseNotify'))),
    ], raised=true) + { active: false },
  ]) + {
    active: false,
    components+: [{ type: 'StartMenuUserLicense', BtnAgree: './Agree', BtnDisagree: './Disagree', BtnCloseBtn: './BtnClose',
                    NotifyObject: './Notify', StartMenuComponent: '/StartScreen',
                    TxtPart1License: 'Scroll/Viewport/Content/Part1', TxtPart2License: 'Scroll/Viewport/Content/Part2',
                    TxtPart3License: 'Scroll/Viewport/Content/Part3', rctTrans: 'Scroll/Viewport/Content' }],
  };

// One group of the credits: a title over a column of entries made from the group's template.
local creditGroup(name, title) =
  s.object(name, [{ type: 'Frame', size_delta: [1200, 200] }, ui.item(200),
                  { type: 'UICreditGroupComponent', ElementTemplate: './Template', LayoutTrans: './Layout' }],
           [ui.label('Title', title, ui.at(0, 0, 1200, 60, 'top'), 34, 'Center', ui.colors.amber, true),
            ui.column('Layout', ui.at(0, -70, 1200, 100, 'top'), [], spacing=8),
            s.object('Template', [{ type: 'Frame', size_delta: [1200, 48] }, ui.item(48),
                                  { type: 'UICreditElementComponent', TxtName: './NameOfPerson', TxtTitle: './TitleOfPerson' }],
                     [ui.label('TitleOfPerson', '', ui.at(-20, 0, 500, 48, 'right') + { anchor_min: [0.5, 0.5], anchor_max: [0.5, 0.5], pivot: [1, 0.5] },
                               26, 'Right', ui.colors.dim),
                      ui.label('NameOfPerson', '', ui.at(20, 0, 500, 48, 'left') + { anchor_min: [0.5, 0.5], anchor_max: [0.5, 0.5], pivot: [0, 0.5] },
                               26, 'Left')],
                     more={ active: false })]);

// The scrolling credits of a chapter set. `menu` puts them in the DLC menu's panel, whose close button ends them.
local credits(menu) =
  s.object('CreditView', [{ type: 'Frame', anchor_min: [0.5, 1], anchor_max: [0.5, 1], pivot: [0.5, 1], size_delta: [1200, 800] },
                          { type: 'StackLayout', spacing: 60, stretch_children: false },
                          { type: 'UICreditViewComponent', CreditGroup: './CreditGroup', CastGroup: './CastGroup',
                            ThanksGroup: './ThanksGroup', SpanOfTitle: 80, RestartYPosition: -1100, MaxDistanceDelta: 180,
                            AutoPlay: true, IsMenuDlc: menu, Music_Control_Credit_Group: 'Credits',
                            Music_Control_Credit_StartState: 'Start', Music_Control_Credit_EndState: 'End' }],
           [creditGroup('CreditGroup', 'Credits'), creditGroup('CastGroup', 'Cast'), creditGroup('ThanksGroup', 'Thanks')]);

local mainMenu =
  s.object('Mainmenu', [ui.fill(),
                         { type: 'UIMainMenuComponent', IsStartMenu: true, ButtonLstObject: './MenuRoot', MainMenuTitle: './MenuRoot',
                           Background: './Background', MainMenuOption: './Options', LevelSelectObject: './LevelSelect',
                           DoubleCheckCom: './DoubleCheck', StartMenu: '/StartScreen', StrStartMenuScene: 'BeforeGameSetting',
                           TrialRoomSceneName: 'TrialRoom', TagNewGameDesc: 'Menu_NewGameQuestion',
                           TagQuitGameDescStartMenu: 'Menu_QuitQuestion', TagQuitGameDesc: 'Menu_QuitQuestion',
                           TagBackToStartMenu: 'Menu_BackQuestion', TagResumeText: 'Menu_Continue',
                           TagNewGameText: 'Menu_NewGame', TagOptionText: 'Menu_Options', TagSelectLevelText: 'Menu_SelectLevel',
                           TagBackToStartMenuText: 'Menu_BackToStart', TagDLCText: 'Menu_Chapters', DLCMenu: './DLCMenu',
                           ABLoadingMask: './LoadABMask', ABLoadingText: './LoadABMask/Text', TimeToHideInitDataSuccess: 1.5,
                           TxtInitDataSuccess: './DataReset', RedLineTrans: './MenuRoot/RedLine', EachHeightOfRedLineSeg: 0.2 },
                         { type: 'UIButtonGroupComponent', LstButtonGroup: ['./MenuRoot/Button' + i for i in std.range(0, 4)] }],
           [
             ui.image('Background', ui.fill(), ui.colors.ground),
             s.object('MenuRoot', [ui.fill()], [
               ui.title('Title', 'Quietorium', ui.at(140, -150, 900, 90, 'top_left'), 72),
               localized('Tagline', 'Menu_Tagline', ui.at(144, -240, 1000, 50, 'top_left'), 28, color=ui.colors.dim),
               ui.line('RedLine', ui.at(120, -320, 3, 520, 'top_left'), ui.colors.amber),
             ] + [slot(i, 150, -320 - i * 96) for i in std.range(0, 4)] + [
               said('Menu_Quit', ui.button('QuitGame', 'Quit', ui.at(-80, 80, 220, 70, 'bottom_right'), s.call(menuPath, 'OnClickQuitGameFromStartMenu'))),
               // The agreement read again, with only its close button.
               said('License_Read', ui.button('ReadAgreement', 'Read the agreement', ui.at(420, 80, 340, 60, 'bottom_left'),
                         s.call('/StartScreen/UserLicense', 'AfterFirstTimeOpen') + s.call('/StartScreen/UserLicense', 'SceneObject.SetActive', true),
                         size=22)),
               said('License_Privacy', ui.button('Privacy', 'Privacy', ui.at(780, 80, 220, 60, 'bottom_left'), s.call('/StartScreen', 'OnClickSecretLicense'), size=22)),
               // The link's label comes first and its underline second.
               s.object('Agreement', [ui.at(80, 80, 320, 60, 'bottom_left'), { type: 'Image', color: ui.colors.clear },
                                      { type: 'Button', clicked: s.call('/StartScreen', 'OnClickUserLicense'), navigable: true }],
                        [localized('Label', 'Menu_Agreement', ui.fill(), 22, 'Center', ui.colors.dim),
                         ui.label('Underline', '', ui.at(0, -18, 320, 30, 'center'), 22, 'Center', ui.colors.dim)]),
             ]),
             options,
             dlcMenu.panel(menuPath),
             levelSelect,
             dialog,
             // Showing the credits marks the game finished, so they wait until they are opened.
             ui.panel('Credits', ui.fill([120, 80, 120, 80]), [
               s.object('Viewport', [ui.fill([0, 0, 0, 0]), { type: 'ClipArea' }], [credits(true)]),
               said('Menu_Close', ui.button('CloseBtn', 'Close', ui.at(-40, -40, 200, 70, 'top_right'), s.call('..', 'BackToMainMenu'))),
             ]) + { active: false, components+: [{ type: 'UICreditComponent', ObjCloseButton: './CloseBtn', CreditViewCom: './Viewport/CreditView' }] },
             localized('DataReset', 'Options_DataWasReset', ui.at(0, 120, 900, 60, 'bottom'), 28, 'Center', ui.colors.amber) + { active: false },
             // Shown while the bundles load on a later visit of the start menu.
             s.object('LoadABMask', [ui.fill(), { type: 'Image', color: '#0b1626ff', enabled: false }],
                      [localized('Text', 'Menu_Loading', ui.at(0, 0, 800, 60), 30, 'Center')], more={ active: false }),
           ]);

// The pause menu of a scene other than the start-up one, at `path`: Esc or its menu button opens it.
local pauseMenu(path) =
  s.object('Mainmenu', [ui.fill(),
                         { type: 'UIMainMenuComponent', IsStartMenu: false, ButtonLstObject: './MenuRoot', MainMenuTitle: './MenuRoot',
                           Background: './Background', MainMenuOption: './Options', DoubleCheckCom: './DoubleCheck',
                           StrStartMenuScene: 'BeforeGameSetting', TrialRoomSceneName: 'TrialRoom',
                           LstExtraSceneCanOpenMainMenu: ['TrialRoom', 'MovieEstimationScene', 'LevelEnding1', 'LevelEnding2',
                                                          'LevelEnding3', 'RegattaLevel01', 'RegattaLevel02', 'SecondDLCLevel1'],
                           TagNewGameDesc: 'Menu_NewGameQuestion', TagQuitGameDesc: 'Menu_QuitQuestion',
                           TagBackToStartMenu: 'Menu_BackQuestion', TagResumeText: 'Menu_Resume', TagNewGameText: 'Menu_NewGame',
                           TagOptionText: 'Menu_Options', TagBackToStartMenuText: 'Menu_BackToStart',
                           RedLineTrans: './MenuRoot/RedLine' },
                         { type: 'UIButtonGroupComponent', LstButtonGroup: ['./MenuRoot/Button' + i for i in std.range(0, 3)] }],
           [
             ui.image('Background', ui.fill(), '#0b1626e6') + { active: false },
             s.object('MenuRoot', [ui.fill()], [
               ui.title('Title', 'Quietorium', ui.at(140, -150, 900, 90, 'top_left'), 60),
               ui.line('RedLine', ui.at(120, -260, 3, 420, 'top_left'), ui.colors.amber),
             ] + [slot(i, 150, -260 - i * 96) for i in std.range(0, 3)]) + { active: false },
             said('Menu_Menu', ui.button('MenuButton', 'Menu', ui.at(-40, -40, 160, 70, 'top_right'), s.call(path, 'OnEscButton'), size=24)),
             // Steps back through the panels that the menu opened.
             said('Menu_Back', ui.button('Back', 'Back', ui.at(-220, -40, 160, 70, 'top_right'), s.call(path, 'BackToStartMenu'), size=24)),
             options,
             dialog,
           ]);

{
  menuPath: menuPath,
  credits: credits,
  pauseMenu: pauseMenu,
  startScreen: [
    ui.canvas('StartScreen', [
      // Nothing hides the setting panel once it is left, so the opaque cover lies over it.
      ui.panel('SettingPanel', ui.at(0, 0, 900, 560), [
        ui.title('Title', 'Quietorium', ui.at(0, -60, 800, 80, 'top'), 56),
        ui.button('Chinese', '中文', ui.at(-200, 40, 320, 80), s.call('/StartScreen', 'OnClickChinese')),
        ui.button('English', 'English', ui.at(200, 40, 320, 80), s.call('/StartScreen', 'OnClickEnglish')),
        said('Start_Start', ui.button('Continue', 'Start', ui.at(0, 60, 360, 80, 'bottom'), s.call('/StartScreen', 'OnClickStart'), primary=true)),
      ]),
      ui.image('Cover', ui.fill(), '#000000ff'),
      videoScreen('Logo') + { active: false },
      videoScreen('GameLogo') + { active: false },
      localized('Disclaimer', 'Start_Disclaimer', ui.at(0, 0, 1400, 300), 30, 'Center') + { active: false },
      localized('Loading', 'Menu_Loading', ui.at(0, 0, 800, 60), 30, 'Center') + { active: false },
      localized('HeadPhone', 'Start_Headphones', ui.at(0, 0, 1200, 200), 34, 'Center') + { active: false },
      localized('SaveBroken', 'Start_SaveBroken', ui.at(0, 120, 1400, 80, 'bottom'), 28, 'Center', ui.colors.amber) + { active: false },
      mainMenu + { active: false },
      license,
    ]) + {
      components+: [{ type: 'StartMenuSettingComponent', ImageBlack: './Cover', BtnChinese: './SettingPanel/Chinese',
                      BtnEnglish: './SettingPanel/English', BtnContinue: './SettingPanel/Continue',
                      FadeBackgroundTime: 0.4, FadeHeadphoneTime: 1.2, FadeDisclaimerTextTime: 0.6,
                      StrNextSceneName: 'TrialRoom', StartLevelID: 0, StartMainMenu: './Mainmenu', HeadPhoneObj: './HeadPhone',
                      LstFadeObjectFirst: ['./SettingPanel'], LstFadeObjectSecond: ['./HeadPhone'], AlphaPos: 0, AlphaNeg: 1,
                      NextVideoComponent: './Logo', GameVideoComponent: './GameLogo', UserLicenseObject: './UserLicense',
                      BtnUserLicense: './Mainmenu/MenuRoot/Agreement', TxtAbLoaded: './Loading',
                      NextVideoName: 'studio_logo.webm', GameVideoCNName: 'game_logo_cn.webm', GameVideoENName: 'game_logo_en.webm',
                      TimeToPlayNextVideo: 0, UpdateDelayTime: 0, TxtDisclaimerText: './Disclaimer',
                      SaveDataBrokenText: './SaveBroken' }],
    },
  ],
}
