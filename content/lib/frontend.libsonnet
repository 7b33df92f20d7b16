// The objects of the start-up screen: the first-start setting panel, the logos and notices, and the start menu with its
// options, level select, confirm dialog and agreement. They join the global manager in "BeforeGameSetting".
local s = import 'scene.libsonnet', ui = import 'ui.libsonnet', dlcMenu = import 'dlc_menu.libsonnet';

local menuPath = '/StartScreen/Mainmenu';

// The menus' button list, the whole screen. On a phone it is scaled by 1.5 about its pivot and then moved right by 0.8
// and up by 1.2 times the screen; the pivot lies where that leaves the title's top left corner at (-1100, `title_top`)
// from the middle of a 2340x1080 screen.
local menuFrame(title_top) =
  local moved = [0.8 * 2340, 1.2 * 1080], wanted = [-1100, title_top], corner = [-1050, 390];
  local pivot = [2 * (moved[0] - (wanted[0] - 1.5 * corner[0])), 2 * (moved[1] - (wanted[1] - 1.5 * corner[1]))];
  { type: 'Frame', anchor_min: [0, 0], anchor_max: [1, 1], anchored_position: [0, 0], size_delta: [0, 0],
    pivot: [(pivot[0] + 1170) / 2340, (pivot[1] + 540) / 1080] };
local menuRoot(children, title_top) = s.object('MenuRoot', [menuFrame(title_top)], children);

// A menu slot: the group fills its action and label.
local slot(i, x, y, w=520) =
  ui.button('Button' + i, '', ui.at(x, y, w, 76, 'top_left')) + {
    components+: [{ type: 'UIMainMenuButton', TxtButton: './Label', CrNormalTextColor: ui.colors.text,
                    CrSelectedTextColor: ui.colors.amber }],
    children: [c + (if c.name == 'Label' then { components+: [{ type: 'UITextLocalizationComponent' }] } else {})
               for c in super.children],
  };

// A language's name stays in that language; other labels follow the language by `key`. `anchor` names a point of the
// parent, or is the whole frame.
local tick(name, text, x, y, clicked, anchor='top_left', key='') =
  s.object(name, [if std.isString(anchor) then ui.at(x, y, 420, 56, anchor) else anchor, { type: 'Image', color: ui.colors.clear },
                  { type: 'Button', clicked: clicked, navigable: true },
                  { type: 'UIMainMenuOptionButton', CheckObject: './Box/Mark' }],
           [s.object('Box', [ui.at(18, 0, 36, 36, 'left'), { type: 'Image', sprite: 'Pictures/UI/Outline', color: ui.colors.line }],
                     [ui.image('Mark', ui.at(0, 0, 18, 18), ui.colors.amber, 'Pictures/UI/Dot')]),
            ui.label('Label', text, ui.fill([72, 0, 0, 0]), 26, 'Left') +
            (if key == '' then {} else { components+: [{ type: 'LocalizationUIText', key: key, RegisteLocalizationMgr: true }] })]);

local localized = ui.localized;

// A button whose label follows the language.
local said(key, button) = ui.labelled(button, key);

local videoScreen(name) =
  s.object(name, [ui.fill(), { type: 'RawImage', color: '#ffffffff', enabled: false }, { type: 'MoviePlayer' },
                  { type: 'UIVideoPlayerComponent', WaitForPlayingTime: 0.1 }]);

// On a phone the options panel is scaled by 1.5 about its pivot and its upper right corner is drawn in to (-244, -113)
// from the middle of the screen, which leaves only its lower left corner where it was and makes it 493 lower. So
// everything in it hangs from that corner, and a thing that hangs from a point `lift` of the way up the panel comes
// out `lift` x 493 lower on a phone: the backing shrinks to 700, the rows above the buttons close up under it, and the
// pivot lies where the scaled panel comes out in the middle of the screen, its 1050 rows clear of both edges.
local optionsSize = [1100, 760], optionsPivot = [550 / 306, 380 / 267 - 90 / 267];
local optionsAt = [(optionsPivot[0] - 0.5) * optionsSize[0], (optionsPivot[1] - 0.5) * optionsSize[1]];
local phoneDrop = optionsSize[1] / 2 + 113;
local corner(x, y, width, height) = ui.at(x, y, width, height, 'bottom_left');
// A place `drop` lower on a phone than (x, y) on a desktop.
local hung(x, y, width, height, drop) =
  local lift = drop / phoneDrop;
  corner(x, y - lift * optionsSize[1], width, height) + { anchor_min: [0, lift], anchor_max: [0, lift] };
// The phone layout places OK's pivot at (100, 283.7) and Back's at (552, 313.7) from the corner. Their pivots lie
// where that leaves them in the row of the reset button, as on a desktop, level with it and with each other.
local bottomButton(x, width, phonePivot) =
  corner(phonePivot[0], phonePivot[1], width, 76) +
  { pivot: [(phonePivot[0] - x) / width, (phonePivot[1] - 60) / 76] };
local options =
  s.object('Options', [{ type: 'Frame', anchor_min: [0.5, 0.5], anchor_max: [0.5, 0.5], pivot: optionsPivot,
                         anchored_position: optionsAt, size_delta: optionsSize }], [
    ui.panel('Backing', corner(0, 0, optionsSize[0], optionsSize[1]) +
                        { anchor_max: [0, 60 / phoneDrop], size_delta: [optionsSize[0], optionsSize[1] * (1 - 60 / phoneDrop)] }),
    localized('Title', 'Options_Title', hung(48, 660, 900, 60, 50), 40, bold=true),
    tick('ButtonCH', '中文', 60, 564, s.call('..', 'OnClickChinese'), hung(60, 564, 420, 56, 50)),
    tick('ButtonEG', 'English', 520, 564, s.call('..', 'OnClickEnglish'), hung(520, 564, 420, 56, 50)),
    tick('Stereo', 'Stereo', 60, 474, s.call('..', 'OnClickStereoAndSurround'), hung(60, 474, 420, 56, 50), 'Options_Stereo'),
    tick('Surround', 'Surround', 520, 474, s.call('..', 'OnClickStereoAndSurround'), hung(520, 474, 420, 56, 50), 'Options_Surround'),
    s.object('ButtonAudio', [hung(60, 356, 980, 64, 36), { type: 'Image', color: ui.colors.clear }],
             [localized('Label', 'Options_Volume', ui.at(0, 0, 260, 64, 'left'), 26),
              ui.slider('ScrollbarAudio', ui.at(-10, 0, 680, 48, 'right')) +
              { components+: [{ type: 'UIMainMenuAudioScroll', SoundDBInterval: 60, MainMenuOption: '../..' }] }]),
    said('Options_OK', ui.button('ConfirmBtn', 'OK', bottomButton(780, 260, [100, 283.7]), s.call('..', 'ApplyModify'), primary=true)),
    said('Menu_Back', ui.button('BtnBackToStartMenu', 'Back', bottomButton(60, 260, [552, 313.7]), s.call('../..', 'BackToStartMenu'))),
    ui.label('Version', '', hung(652, 672, 400, 40, 50), 22, 'Right', ui.colors.dim),
    said('Options_ResetData', ui.button('ResetData', 'Reset all data', corner(400, 60, 300, 76), s.call('../..', 'OnClickConfirmResetData'))),
  ]) + {
    active: false,
    // Where its frame puts it, for the phone layout, which reads the place before the panel is first shown.
    position: optionsAt + [0],
    components+: [{ type: 'UIMainMenuOption', MainMenuCom: '..',
                    BtnLanguageCHN: './ButtonCH', BtnLanguageEN: './ButtonEG', BtnStereo: './Stereo', BtnSurround: './Surround',
                    AudioScroll: './ButtonAudio/ScrollbarAudio', TxtVersion: './Version', CountsOfStoreVersion: 4, EachHeightOfRedLineSeg: 0.25 }],
  };

// On a phone the level select is scaled by (1.1, 0.93) about its pivot and its pivot is placed at (230, 309) from the
// middle of the screen: the pivot lies where that brings the list back to the middle. Its back button is placed at
// (-1565.9, 225.6) from its anchor and its button back to the list 3 widths right of -1920, so both hang from the
// panel's lower right corner and come out to the left of the list.
local levelsSize = [1100, 760], levelsPivot = [0.5 + 230 / (1.1 * 1100), 0.5 + 309 / (0.93 * 760)];
local levelSelect =
  s.object('LevelSelect', [{ type: 'Frame', anchor_min: [0.5, 0.5], anchor_max: [0.5, 0.5], pivot: levelsPivot,
                             anchored_position: [(levelsPivot[0] - 0.5) * levelsSize[0], (levelsPivot[1] - 0.5) * levelsSize[1]],
                             size_delta: levelsSize }], [
    ui.panel('Backing', ui.fill()),
    localized('Title', 'LevelSelect_Title', ui.at(48, -40, 900, 60, 'top_left'), 40, bold=true),
  ] + [slot(i, 60, -130 - i * 100, 980) for i in std.range(0, 4)] + [
    said('Menu_Back', ui.button('CloseBtn', 'Back', { type: 'Frame', anchor_min: [1, 0], anchor_max: [1, 0], pivot: [0, 0],
                                                      anchored_position: [60 - levelsSize[0], 40], size_delta: [260, 76] },
                                s.call('..', 'OnClickClose'))),
    // It stands beside the confirm dialog, which comes later and masks the whole screen: a canvas of its own sorts it
    // over the dialog, so that it is drawn and takes the pointer there.
    said('LevelSelect_BackToList', ui.button('DoubleCheckClose', 'Back to the list', ui.at(-60, 40, 340, 76, 'bottom_right'),
              s.call('..', 'OnClickLevelDoubleCheckCloseBtn'))) + {
      active: false,
      components+: [{ type: 'Canvas', mode: 'Screen', sorting_layer: 'UI', sorting_order: 1 }],
    },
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

// The menus' confirm dialog. Its anchor lies past the right edge, so that on a screen wider than 1920 (a phone's, where
// the level select's button back to the list lies left of the middle) it stands right of the middle; on 16:9 and 4:3
// screens, which are 1920 wide, it stands in the middle.
// Like the level's dialogs it dims what lies behind it and keeps its clicks: the mask reaches past every edge of any
// screen from wherever the dialog stands, and the backing is drawn over it.
local dialogAnchor = 1.107;
local dialog =
  s.object('DoubleCheck', [{ type: 'Frame', anchor_min: [dialogAnchor, 0.5], anchor_max: [dialogAnchor, 0.5], pivot: [0.5, 0.5],
                             anchored_position: [-(dialogAnchor - 0.5) * 1920, 0], size_delta: [900, 380] }], [
    ui.image('Mask', ui.at(0, 0, 4 * 1920, 4 * 1080), '#0b1626b0', hits=true),
    ui.panel('Backing', ui.fill(), raised=true),
    ui.label('Question', '', ui.at(0, -60, 780, 160, 'top'), 30, 'Center'),
    said('Dialog_Yes', ui.button('ConfirmBtn', 'Yes', ui.at(-60, 50, 340, 76, 'bottom_right'), s.call('..', 'OnClickConfirm'), primary=true)),
    said('Dialog_No', ui.button('CloseBtn', 'No', ui.at(60, 50, 340, 76, 'bottom_left'), s.call('..', 'OnClickCancel'))),
  ]) + {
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
           [ui.label('Title', title, ui.at(0, 0, 1200, 60, 'top'), 34, 'Center', ui.colors.amber, true) +
            { components+: [{ type: 'LocalizationUIText', key: 'Credits_' + name, RegisteLocalizationMgr: true }] },
            ui.column('Layout', ui.at(0, -70, 1200, 100, 'top'), [], spacing=8),
            s.object('Template', [{ type: 'Frame', size_delta: [1200, 48] }, ui.item(48),
                                  { type: 'UICreditElementComponent', TxtName: './NameOfPerson', TxtTitle: './TitleOfPerson' }],
                     [ui.label('TitleOfPerson', '', ui.at(-20, 0, 500, 48, 'right') + { anchor_min: [0.5, 0.5], anchor_max: [0.5, 0.5], pivot: [1, 0.5] },
                               26, 'Right', ui.colors.dim),
                      ui.label('NameOfPerson', '', ui.at(20, 0, 500, 48, 'left') + { anchor_min: [0.5, 0.5], anchor_max: [0.5, 0.5], pivot: [0, 0.5] },
                               26, 'Left')],
                     more={ active: false })]);

// The scrolling credits of a chapter set. `menu` puts them in the DLC menu's panel, whose close button ends them.
// `skip` is the path of their skip hint (`creditSkip`), which stands still beside them: for a player who has seen the
// set's ending, any key but Escape ends them, and the hint says so.
local credits(menu, skip) =
  s.object('CreditView', [{ type: 'Frame', anchor_min: [0.5, 1], anchor_max: [0.5, 1], pivot: [0.5, 1], size_delta: [1200, 800] },
                          // The view takes the screen's width when it is built: the groups stay in its middle.
                          { type: 'StackLayout', spacing: 60, stretch_children: false, alignment: 'Top' },
                          { type: 'UICreditViewComponent', CreditGroup: './CreditGroup', CastGroup: './CastGroup',
                            ThanksGroup: './ThanksGroup', SpanOfTitle: 80, RestartYPosition: -1100, MaxDistanceDelta: 180,
                            AutoPlay: true, IsMenuDlc: menu, CreditSkip: skip, Music_Control_Credit_Group: 'Credits',
                            Music_Control_Credit_StartState: 'Start', Music_Control_Credit_EndState: 'End' }],
           [creditGroup('CreditGroup', 'Credits'), creditGroup('CastGroup', 'Cast'), creditGroup('ThanksGroup', 'Thanks')]);

local creditSkip =
  ui.label('SkipHint', '', ui.at(-60, 50, 700, 50, 'bottom_right'), 24, 'Right', ui.colors.dim) +
  { components+: [{ type: 'LocalizationUIText', key: 'Movie_Skip', RegisteLocalizationMgr: true }, { type: 'UICreditSkip' }] };

// The bar's places, 80 above the bottom: `x` is where the pivot's side lies on a screen 1920 wide (16:9 and 4:3), and
// each wider unit moves it `slope` units right. The links and Quit all keep to the right edge, so that they stand in
// one row in the same place on every screen, and clear of the phone's bigger list, which reaches down to the bar at
// the left.
local linkSlope = 1, quitSlope = 1;
local barAt(x, width, height, slope, pivot=0) = {
  type: 'Frame', anchor_min: [slope, 0], anchor_max: [slope, 0], pivot: [pivot, 0],
  anchored_position: [x - slope * 1920, 80], size_delta: [width, height],
};

// A panel that the start menu opens in place of its list also hides the bar under the list, beneath a cover of the
// ground's colour that reaches past every edge of any screen. Its own backing is a child drawn over the cover.
local startMenuPanel(panel) = panel + {
  children: [ui.image('Cover', ui.at(0, 0, 4 * 1920, 4 * 1080), ui.colors.ground, hits=true)] + super.children,
};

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
             // Past the top and bottom, so that it still covers the screen when a phone squeezes it to 0.92.
             ui.image('Background', ui.fill([0, -50, 0, -50]), ui.colors.ground),
             menuRoot([
               ui.title('Title', 'Quietorium', ui.at(140, -150, 900, 90, 'top_left'), 72),
               localized('Tagline', 'Menu_Tagline', ui.at(144, -240, 1000, 50, 'top_left'), 28, color=ui.colors.dim),
               ui.line('RedLine', ui.at(120, -320, 3, 520, 'top_left'), ui.colors.amber),
             ] + [slot(i, 150, -320 - i * 96) for i in std.range(0, 4)], title_top=505),
             // The bar under the list stands apart from it, so that a phone's relayout, which scales and moves the list,
             // leaves it at the bottom of the screen. The panels that the list gives way to cover it. It has the list's
             // frame, so that it comes out on the same pixels.
             s.object('MenuBar', [menuFrame(505)], [
               said('Menu_Quit', ui.button('QuitGame', 'Quit', barAt(1920 - 80, 220, 76, quitSlope, 1), s.call(menuPath, 'OnClickQuitGameFromStartMenu'))),
               // The agreement read again, with only its close button.
               said('License_Read', ui.button('ReadAgreement', 'Read the agreement', barAt(1020, 340, 60, linkSlope),
                         s.call('/StartScreen/UserLicense', 'AfterFirstTimeOpen') + s.call('/StartScreen/UserLicense', 'SceneObject.SetActive', true),
                         size=22)),
               said('License_Privacy', ui.button('Privacy', 'Privacy', barAt(1380, 220, 60, linkSlope), s.call('/StartScreen', 'OnClickSecretLicense'), size=22)),
               // The link's label comes first and its underline second.
               s.object('Agreement', [barAt(680, 320, 60, linkSlope), { type: 'Image', color: ui.colors.clear },
                                      { type: 'Button', clicked: s.call('/StartScreen', 'OnClickUserLicense'), navigable: true }],
                        [localized('Label', 'Menu_Agreement', ui.fill(), 22, 'Center', ui.colors.dim),
                         ui.label('Underline', '', ui.at(0, -14, 380, 40, 'center'), 34, 'Center', ui.colors.dim)]),
             ]),
             startMenuPanel(options),
             dlcMenu.panel(menuPath),
             startMenuPanel(levelSelect),
             dialog,
             // Showing the credits marks the game finished, so they wait until they are opened.
             ui.panel('Credits', ui.fill([120, 80, 120, 80]), [
               s.object('Viewport', [ui.fill([0, 0, 0, 0]), { type: 'ClipArea' }], [credits(true, menuPath + '/Credits/SkipHint')]),
               creditSkip,
               // On a phone it is placed 1320 left of its anchor, which lies past the panel's right edge where that
               // brings the button back to the panel's upper right corner, clear of the names.
               local closeAnchor = (2060 + 1320) / 2100;
               said('Menu_Close', ui.button('CloseBtn', 'Close', { type: 'Frame', anchor_min: [closeAnchor, 1], anchor_max: [closeAnchor, 1],
                                                                   pivot: [1, 1], anchored_position: [1640 - closeAnchor * 1680, -40],
                                                                   size_delta: [200, 70] }, s.call('..', 'BackToMainMenu'))),
             ]) + { active: false, components+: [{ type: 'UICreditComponent', ObjCloseButton: './CloseBtn', CreditViewCom: './Viewport/CreditView' }] },
             localized('DataReset', 'Options_DataWasReset', ui.at(0, 120, 900, 60, 'bottom'), 28, 'Center', ui.colors.amber) + { active: false },
             // Shown while the bundles load on a later visit of the start menu.
             s.object('LoadABMask', [ui.fill(), { type: 'Image', color: '#0b1626ff', enabled: false }],
                      [localized('Text', 'Menu_Loading', ui.at(0, 0, 800, 60), 30, 'Center')], more={ active: false }),
           ]);

// The pause menu of a scene other than the start-up one, at `path`. Esc asks whether to go back to the start menu,
// with the game held. Outside a chapter its menu button asks the same, and a Back button beside it shows the list; in
// a `chapter` the menu button alone stands `top` below the upper right corner, inside the chapter's top bar, and opens
// the list over the story, which it pauses when it plays and the list's Resume goes on with. The list's Back to the
// start asks the question; the options' own Back returns to the list.
local pauseMenu(path, top=-40, chapter=false) =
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
             ui.image('Background', ui.fill([0, -50, 0, -50]), '#0b1626e6') + { active: false },
             menuRoot([
               ui.title('Title', 'Quietorium', ui.at(140, -150, 900, 90, 'top_left'), 60),
               ui.line('RedLine', ui.at(120, -260, 3, 420, 'top_left'), ui.colors.amber),
             // Shown at load, so that its frame knows its size for the phone layout; the menu hides it on its first frame.
             // Its title stands lower than the start menu's, so that on a phone it clears a chapter's top bar.
             ] + [slot(i, 150, -260 - i * 96) for i in std.range(0, 3)], title_top=430),
           ] + (if !chapter then [
             // Outside the start-up scene the menu's escape asks whether to go back to the start menu, so the button
             // says where it leads.
             // It stands left of the menu button, which keeps the corner, as in a chapter, when a visit hides this one.
             said('Menu_StartMenu', ui.button('MenuButton', 'Start menu', ui.at(-220, top, 200, 70, 'top_right'), s.call(path, 'OnEscButton'), size=24)),
             // Opens the menu's list, and steps back through the panels that the menu opened.
             said('Menu_Menu', ui.button('Back', 'Menu', ui.at(-40, top, 160, 70, 'top_right'), s.call(path, 'BackToStartMenu'), size=24)),
           ] else [
             said('Menu_Menu', ui.button('MenuButton', 'Menu', ui.at(-40, top, 160, 70, 'top_right'), s.call(path, 'OnClickMenu'), size=24)),
           ]) + [
             options,
             dialog,
           ]);

{
  menuPath: menuPath,
  credits: credits,
  creditSkip: creditSkip,
  pauseMenu: pauseMenu,
  startScreen: [
    ui.canvas('StartScreen', [
      // Nothing hides the setting panel once it is left, so the opaque cover lies over it.
      ui.panel('SettingPanel', ui.at(0, 0, 900, 560), [
        ui.title('Title', 'Quietorium', ui.at(0, -60, 800, 80, 'top'), 56),
        ui.button('Chinese', '中文', ui.at(-200, 40, 320, 80), s.call('/StartScreen', 'OnClickChinese')),
        ui.button('English', 'English', ui.at(200, 40, 320, 80), s.call('/StartScreen', 'OnClickEnglish')),
        // The mainland edition rims the start button when it is pointed at or pressed.
        said('Start_Start', ui.button('Continue', 'Start', ui.at(0, 60, 360, 80, 'bottom'), s.call('/StartScreen', 'OnClickStart'), primary=true)) + {
          components+: [{ type: 'VersionUIButtonComponent', SourceSP: 'Pictures/UI/Panel', HighLightSP: 'Pictures/UI/Outline',
                          PressedSP: 'Pictures/UI/Outline', OnlyChineseVersionChange: true }],
        },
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
                      StrNextSceneName: 'TrialRoom', StrDlcStartSceneName: 'RegattaTransition', StartLevelID: 0, StartMainMenu: './Mainmenu', HeadPhoneObj: './HeadPhone',
                      LstFadeObjectFirst: ['./SettingPanel'], LstFadeObjectSecond: ['./HeadPhone'], AlphaPos: 0, AlphaNeg: 1,
                      NextVideoComponent: './Logo', GameVideoComponent: './GameLogo', UserLicenseObject: './UserLicense',
                      BtnUserLicense: './Mainmenu/MenuBar/Agreement', TxtAbLoaded: './Loading',
                      NextVideoName: 'studio_logo.webm', GameVideoCNName: 'game_logo_cn.webm', GameVideoENName: 'game_logo_en.webm',
                      TimeToPlayNextVideo: 0, UpdateDelayTime: 0, TxtDisclaimerText: './Disclaimer',
                      SaveDataBrokenText: './SaveBroken' }],
    },
  ],
}
