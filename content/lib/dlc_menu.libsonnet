// The start menu's page of chapter sets: the poster carousel, the set's name and line, four slots that the menu fills
// by the set's progress, the page buttons and the tutorial-or-chapter chooser. It lies beside the menu's other panels.
local s = import 'scene.libsonnet', ui = import 'ui.libsonnet', a = import 'animation.libsonnet';

local localized = ui.localized, labelled = ui.labelled;

// The page stands in the middle of the screen, with even margins: the poster on show on the left, the set's card on
// the right, and between them room for the next set's poster to peek out from behind, with its page button on it.
// The previous set's poster peeks out on the left as far, with its button. Places are from the screen's middle.
local posterWidth = 520, posterHeight = 680, cardWidth = 568, between = 144, middleY = 30;
local pageLeft = -(posterWidth + between + cardWidth) / 2;
local posterX = pageLeft + posterWidth / 2, cardX = pageLeft + posterWidth + between + cardWidth / 2;
// A waiting poster stands this far from the one on show, at 0.6 of its size, and so peeks out by `peek`.
local waiting = 224, peek = waiting + 0.6 * posterWidth / 2 - posterWidth / 2;
// The card is as high as the poster; the set's name, its line and the buttons go down its left side, the buttons from
// `buttonsTop` below its top.
local cardTop = middleY + posterHeight / 2, inset = 24, cardLeft = cardX - cardWidth / 2, buttonsTop = 240;
// The page's parts hang from the middle of the screen's right edge, 960 units in: on the 1920 units of a 16:9 or a
// 4:3 screen that is its middle, while a wider one keeps the page as far from its right edge, so that the Back button,
// which a phone sets larger at the left, stays clear of the posters.
local onPage(x, y, width, height) = ui.at(x, y, width, height) + { anchor_min: [1, 0.5], anchor_max: [1, 0.5],
                                                                   anchored_position: [x - 960, y] };
local onCard(top, width, height) = onPage(cardLeft + inset + width / 2, cardTop - top - height / 2, width, height);

// A slot of the set's buttons; the menu gives it its action and its label.
local slot(i) =
  ui.button('Slot' + i, '', ui.at(inset, -(buttonsTop + i * 92), 440, 76, 'top_left')) + {
    children: [c + (if c.name == 'Label' then { components+: [{ type: 'LocalizationUIText', RegisteLocalizationMgr: true }] } else {})
               for c in super.children],
    components+: [{ type: 'UIButtonAndText', TxtOfButton: './Label' }],
  };

// Where a poster stands: waiting on the left, on show, waiting on the right.
local place(x, size, alpha) = [a.track('', 'anchored_position', [[0, [x, 0]]]), a.scale('', [[0, size]]),
                               a.alpha('', [[0, alpha]])];
local slide(from, to) = [a.track('', 'anchored_position', [[0, [from[0], 0]], [0.35, [to[0], 0], 'InOutQuad']]),
                         a.scale('', [[0, from[1]], [0.35, to[1], 'InOutQuad']]),
                         a.alpha('', [[0, from[2]], [0.35, to[2]]])];
local left = [-waiting, 0.6, 0.35], middle = [0, 1, 1], right = [waiting, 0.6, 0.35];

// The poster's states follow its four bools; only the slide out to the left ends by itself.
local posterAnimator = a.animator(
  [
    a.clip('RightIdle', place(right[0], right[1], right[2]), { seconds: 0.1 }),
    a.clip('Middle', place(middle[0], middle[1], middle[2]), { seconds: 0.1 }),
    a.clip('LeftIdle', place(left[0], left[1], left[2]), { seconds: 0.1 }),
    a.clip('PlayIn', slide(right, middle)),
    a.clip('PlayOut', slide(middle, left)),
    a.clip('ReversePlayIn', slide(middle, right)),
    a.clip('ReversePlayOut', slide(left, middle)),
  ],
  [
    a.transition('RightIdle', 'Middle', [a.is('middle'), a.is('play', false)]),
    a.transition('RightIdle', 'PlayIn', [a.is('play'), a.is('in'), a.is('reverse', false)]),
    a.transition('RightIdle', 'PlayOut', [a.is('play'), a.is('in', false), a.is('reverse', false), a.is('middle', false)]),
    a.transition('PlayIn', 'Middle', [a.is('middle'), a.is('play', false)]),
    a.transition('Middle', 'PlayOut', [a.is('play'), a.is('in', false), a.is('reverse', false)]),
    a.transition('Middle', 'ReversePlayIn', [a.is('play'), a.is('in'), a.is('reverse')]),
    a.transition('PlayOut', 'LeftIdle', [], { exit_time: 1 }),
    a.transition('LeftIdle', 'ReversePlayOut', [a.is('play'), a.is('reverse'), a.is('in', false)]),
    a.transition('LeftIdle', 'Middle', [a.is('middle'), a.is('play', false)]),
    a.transition('ReversePlayOut', 'Middle', [a.is('middle'), a.is('play', false)]),
    a.transition('ReversePlayIn', 'RightIdle', [a.is('play', false), a.is('middle', false)]),
  ],
);

local posterTemplate =
  s.object('PosterTemplate', [ui.at(0, 0, posterWidth, posterHeight), { type: 'Image', color: '#ffffffff', enabled: false },
                              posterAnimator,
                              { type: 'UIMainMenuDlcPosterElement',
                                NameOfAnimationRightIdle: 'RightIdle', NameOfAnimationMiddle: 'Middle',
                                NameOfAnimationLeftIdle: 'LeftIdle', NameOfPlayIn: 'PlayIn', NameOfPlayOut: 'PlayOut',
                                NameOfReversePlayIn: 'ReversePlayIn', NameOfReversePlayOut: 'ReversePlayOut' }],
          );

{
  // List it once beside the start menu.
  posterTemplate: s.template('Templates/DlcPoster', posterTemplate),
  // `menu` is the start menu's path, whose level select, confirm dialog and credits the page uses.
  panel(menu)::
    s.object('DLCMenu', [ui.fill(), { type: 'Image', color: ui.colors.ground },
                         { type: 'UIMainMenuDLCMenu', DLCSN: './Line', DLCName: './Name', MainMenu: menu,
                           MenuSelect: menu + '/LevelSelect', DoubleCheckCom: menu + '/DoubleCheck',
                           TagNewGameDesc: 'Menu_NewGameQuestion', SubObjectGroup: './SubGroup', DlcMenuCloseBtn: './CloseBtn',
                           LstBtns: ['./SubGroup/Slot' + i for i in std.range(0, 3)],
                           TagNewGameText: 'Menu_NewGame', TagContinueText: 'Menu_Continue',
                           TagSelectText: 'Menu_SelectLevel', TagCreditsText: 'Dlc_Credits',
                           CreditCom: menu + '/Credits', BtnBackMenu: './CloseBtn',
                           LeftPageButton: './Left', RightPageButton: './Right', MenuDlcAnim: './Posters',
                           DlcCheckbox: './Checkbox', ImageButtons: './SubGroup/Backing' }],
             [
               s.object('Posters', [onPage(posterX, middleY, posterWidth + 2 * peek, posterHeight),
                                    { type: 'UIMainMenuDlcAnimation', PosterTemplate: '@Templates/DlcPoster', TransGeneratePos: '.' }]),
               // Second, where the phone layout looks for it. A phone moves the page by a tenth of the screen to the
               // lower left and places this button 683 left of its anchor, which lies where that brings it to the lower
               // left corner; a 1920 wide screen shows it where it always was.
               labelled(ui.button('CloseBtn', '', { type: 'Frame', anchor_min: [0.4004, 0], anchor_max: [0.4004, 0], pivot: [0, 0],
                                                    anchored_position: [60 - 0.4004 * 1920, 60], size_delta: [240, 76] },
                                  s.call('..', 'OnClickBackToMenu')), 'Dlc_Back'),
               s.object('SubGroup', [onPage(cardX, middleY, cardWidth, posterHeight)],
                        // A card behind the set's name, its line and its buttons, so that one button alone does not float.
                        [s.object('Backing', [ui.fill(), { type: 'Image', sprite: 'Pictures/UI/Panel',
                                                           color: ui.colors.panel, enabled: false, takes_hits: false }])]
                        + [slot(i) for i in std.range(0, 3)]),
               ui.label('Name', '', onCard(inset, 520, 70), 44, bold=true),
               ui.label('Line', '', onCard(inset + 80, 520, 120), 26, 'Left', ui.colors.dim),
               // Each on the middle of what its poster shows beside the one on show.
               ui.button('Left', '‹', onPage(posterX - posterWidth / 2 - peek / 2, middleY, 80, 120),
                         s.call('..', 'PlayLeftButtonPlayable') + s.call('..', 'OnClickLeftBtn'), size=48),
               ui.button('Right', '›', onPage(posterX + posterWidth / 2 + peek / 2, middleY, 80, 120),
                         s.call('..', 'PlayRightButtonPlayable') + s.call('..', 'OnClickRightBtn'), size=48),
               ui.panel('Checkbox', ui.at(0, 0, 1000, 420), [
                 localized('Question', 'Dlc_CheckQuestion', ui.at(0, -50, 900, 140, 'top'), 30, 'Center'),
                 ui.button('BtnTutorial', '', ui.at(-300, 70, 280, 76, 'bottom'), s.call('..', 'OnClickTutorial')),
                 ui.button('BtnDLC', '', ui.at(0, 70, 280, 76, 'bottom'), s.call('..', 'OnClickDlc'), primary=true),
                 ui.button('BtnCancel', '', ui.at(300, 70, 280, 76, 'bottom'), s.call('..', 'OnClickCancel')),
               ]) + {
                 active: false,
                 components+: [{ type: 'UIMainMenuDlcCheckbox', DlcMenu: '..', MainMenuCom: menu }],
                 children: [c + (if std.member(['BtnTutorial', 'BtnDLC', 'BtnCancel'], c.name) then {
                              children: [l + (if l.name == 'Label' then { components+: [{ type: 'LocalizationUIText', key: 'Dlc_' + c.name, RegisteLocalizationMgr: true }] } else {})
                                         for l in c.children],
                            } else {}) for c in super.children],
               },
             ],
             more={ active: false }),
}
