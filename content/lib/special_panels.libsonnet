// The tabbed answer panel of a DLC chapter: a tab and a special panel for each question. A chapter puts
// `frame(kinds)` under its screen root, beside the answer panel, and lists `templates` once among its units.
//   kinds: one number from 1 to 6 for each question, the kind of special panel that asks it.
local s = import 'scene.libsonnet', ui = import 'ui.libsonnet';
local c = ui.colors;

local dir = 'Templates/SpecialAnswer/';
local said(name, key, frame, size=26, align='Left', color=c.text, bold=false) =
  ui.localized(name, key, frame, size, align, color, bold, fit=true);
local labelled = ui.labelled;
// A small square button whose mark takes its whole face: the kit's margins would squeeze it to nothing.
local small(name, text, frame, clicked) = ui.button(name, text, frame, clicked, size=28) + {
  active: false,
  children: [if c.name == 'Label' then c { components: [ui.fill()] + super.components[1:] } else c for c in super.children],
};
local outside(anchor, pivot, x) = { type: 'Frame', anchor_min: anchor, anchor_max: anchor, pivot: pivot,
                                    anchored_position: [x, 0], size_delta: [40, 40] };

// Slots and their arrows hang from the panel's top left corner, so the panel's layout values are from there.
local corner(x, y, width, height) = ui.at(x, y, width, height, 'top_left');

local slotWidth = 360, slotHeight = 64, panelWidth = 840, panelHeight = 580;
// The frame holds the tabs' rail and, 12 to its right, the panels, and no more: it stands in the middle of the
// screen, and the name chooser, 380 wide, stands 12 right of it.
local railWidth = 224, frameX = 0, frameWidth = railWidth + 12 + panelWidth;
// The left slot of a row starts at `fStartX` and the right one ends 10 past the panel's middle less that, so the two
// leave this much between them; the dash between them stands in its middle.
local rowStartX = 40, rowGap = panelWidth / 2 - rowStartX / 2 - 10 - slotWidth;

local nameFrame = s.object('NameFrame', [
  corner(0, 0, slotWidth, slotHeight),
  { type: 'Image', color: c.clear },
  { type: 'NameFrameUI', SelectedBKG: './Selected', UnSelectedBKG: './Normal', ClearBtn: './ClearBtn', NameText: './Name',
    AddBtn: './AddBtn', DeleteBtn: './DeleteBtn' },
  { type: 'MouseCursorUI', EnterCursorType: 'CursorType_UI' },
], [
  s.object('Normal', [ui.fill(), { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.ground, takes_hits: false }],
           [ui.rim(c.faint)]),
  s.object('Selected', [ui.fill(), { type: 'Image', sprite: 'Pictures/UI/Outline', color: c.amber, takes_hits: false }],
           more={ active: false }),
  ui.label('Name', '', ui.fill([20, 0, 60, 0]), 26, 'Left', c.text, fit=true),
  small('ClearBtn', '×', ui.at(-8, 0, 40, 40, 'right'), s.call('..', 'OnClickClearBtn')),
  // The slot moves these two to x 31 and -226 as it first shows: just right of its right edge, and just left of its
  // left edge, counted from its middle.
  small('AddBtn', '+', outside([1, 0.5], [0, 0.5], 31), s.call('..', 'OnClickAddBtn')),
  small('DeleteBtn', '−', outside([0.5, 0.5], [0.5, 0.5], -226), s.call('..', 'OnClickDeleteBtn')),
]);

// A short stroke down from one slot of a chain to the next, and a dash between the two slots of a row.
local arrow = s.object('Arrow', [corner(0, 0, 40, 28)], [ui.image('Stroke', ui.at(0, 0, 3, 24), c.amber)]);
// The code sets the dash's 40 wide frame with its middle 8 right of the panel's; the dash stands from there in the
// middle of the room between the slots.
local dashX = rowStartX + slotWidth + rowGap / 2 - (panelWidth / 2 + 8);
local connect = s.object('ConnectText', [corner(0, 0, 40, slotHeight)],
                         [ui.image('Dash', ui.at(dashX, 0, rowGap - 10, 3), c.amber)]);

local tab(q) = ui.toggle('Tab' + q, '', corner(0, 0, 200, 64)) +
               { children+: [said('Number', 'SpecialAnswer_Tab' + (q + 1), ui.fill([56, 0, 8, 0]), 26)] };

// The kinds that build rows, and the chains.
local fixed = [1, 4, 6], chains = [2, 3, 5];
local panel(kind) =
  local name = 'AnswerPanelDLC' + kind;
  ui.panel(name, ui.at(0, 0, panelWidth, panelHeight), [
    s.object('QuestionText', [corner(40, -28, panelWidth - 80, 60),
                              { type: 'Text', font_size: 28, bold: true, color: c.text, wrap: true, takes_hits: false },
                              { type: 'LocalizationUIText', RegisteLocalizationMgr: true }]),
    labelled(ui.button('CancelBtn', '', ui.at(40, 28, 200, 64, 'bottom_left'), s.call('..', 'OnClickCancelBtn')), 'LevelScreen_Close'),
  ] + (if kind == 3 then [] else [
    // The third kind goes on to no next question.
    labelled(ui.button('NextBtn', '', ui.at(0, 28, 220, 64, 'bottom'), s.call('..', 'OnClickNextBtn')), 'SpecialAnswer_Next'),
  ]) + [
    labelled(ui.button('SubmitBtn', '', ui.at(-40, 28, 220, 64, 'bottom_right'), s.call('..', 'OnClickSubmitBtn'), primary=true),
             'LevelScreen_HandIn'),
  ] + (if kind == 6 then [said('TextList', 'SpecialAnswer_TextList', corner(40, -96, panelWidth - 80, 40), 22, 'Left', c.dim)] else []),
           raised=true) + {
    components+: [{
      type: 'SpAnswerPanelDLC' + kind,
      QuestionText: './QuestionText', SubmitBtn: './SubmitBtn', CancelBtn: './CancelBtn',
      [if kind != 3 then 'NextQuestionBtn']: './NextBtn',
      NameFramePrefab: '@' + dir + 'NameFrame',
      fStartX: rowStartX, fStartY: if kind == 6 then -150 else -110, fGapY: if std.member(chains, kind) then 28 else 16,
    } + (if std.member(fixed, kind) then { ConnectTextPrefab: '@' + dir + 'ConnectText' }
         // Kind 5's chain never grows in play, so it answers in one slot.
         else { ArrowPrefab: '@' + dir + 'Arrow', MaxCount: if kind == 5 then 1 else 4 })],
  };

{
  templates: s.template(dir + 'NameFrame', nameFrame) + s.template(dir + 'Arrow', arrow) +
             s.template(dir + 'ConnectText', connect) +
             std.foldl(function(all, kind) all + s.template(dir + 'AnswerPanelDLC' + kind, panel(kind)), std.range(1, 6), {}) +
             std.foldl(function(all, q) all + s.template(dir + 'Tab' + q, tab(q)), std.range(0, 5), {}),

  frame(kinds)::
    // In the middle, the tabs beside the panel; the name chooser, which the code places by the frame, stands on the
    // panel's other side. As high as the panels, so that the tabs' rail and the name chooser, which the code sets by
    // the frame's top, stand level with the panel.
    s.object('SpecialAnswerPanel', [ui.at(frameX, 20, frameWidth, panelHeight), { type: 'Image', color: c.clear },
                                    { type: 'Animator', states: [{ clip: { name: 'Shown' } }] },
                                    { type: 'SpecialAnswerPanelController',
                                      PanelPrefabList: ['@' + dir + 'AnswerPanelDLC' + kind for kind in kinds],
                                      TabTogglerefabList: ['@' + dir + 'Tab' + q for q in std.range(0, std.length(kinds) - 1)],
                                      TabToggleParent: './Tabs', PanelParent: './Panels', TabStartX: 12, TabStartY: -20, TabGapY: 12 }],
             [s.object('Tabs', [corner(0, 0, railWidth, panelHeight), { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.panel },
                                { type: 'ToggleGroup' }], [ui.rim()]),
              s.object('Panels', [ui.at(0, 0, panelWidth, panelHeight, 'right')])],
             more={ active: false }),

  // The chooser's share of the frame's width that puts it 12 right of the frame (its place counts the frame's x 0.6).
  chooserScale: (frameX * 0.4 + frameWidth / 2 + 12 + 380 / 2) * 2 / frameWidth,

  texts: {
    SpecialAnswer_Next: { en: 'Next question', zh: '下一题' },
    SpecialAnswer_TextList: { en: 'Pair each happening with the one who did it.', zh: '把每件事和做这件事的人对应起来。' },
  } + { ['SpecialAnswer_Tab' + (q + 1)]: { en: 'Question ' + (q + 1), zh: '问题' + (q + 1) } for q in std.range(0, 5) },
}
