// The kit that every screen is made of: a surveyor's plan by lamplight. Deep ink-blue ground, thin pale lines, one
// warm amber accent for the main action. See docs/ui.md.
local s = import 'lib/scene.libsonnet';

local colors = {
  ground: '#0b1626',
  panel: '#112036',
  raised: '#17304d',
  line: '#c8d5e2',
  faint: '#c8d5e259',
  text: '#e9eef3',
  dim: '#93a4b8',
  amber: '#f2a950',
  amberText: '#1a1206',
  clear: '#00000000',
};

// A rounded frame at twice its size: the corners keep their shape when it stretches.
local framePicture(fill, stroke, width) =
  local inset = std.toString(width / 2), side = std.toString(48 - width);
  '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48"><rect x="' + inset + '" y="' + inset +
  '" width="' + side + '" height="' + side + '" rx="10" fill="' + fill + '" stroke="' + stroke +
  '" stroke-width="' + std.toString(width) + '"/></svg>';

local sliced = { density: 2, border: [12, 12, 12, 12] };

{
  colors: colors,

  // The pictures of the kit, as a unit. List it once with the screens that use them.
  pictures: s.file('Resources/Pictures/UI/Panel.png', framePicture('#ffffff', '#ffffff', 0)) +
            s.file('Resources/Pictures/UI/Panel.json', sliced) +
            s.file('Resources/Pictures/UI/Outline.png', framePicture('none', '#ffffff', 3)) +
            s.file('Resources/Pictures/UI/Outline.json', sliced) +
            s.file('Resources/Pictures/UI/Dot.png',
                   '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><circle cx="16" cy="16" r="15" fill="#fff"/></svg>') +
            s.file('Resources/Pictures/UI/Dot.json', { density: 2 }),

  // Where a thing lies in its parent. `anchor` names the parent's point it clings to (and its own pivot); x and y go
  // from there, up and to the right, in units of the 1920x1080 reference screen.
  at(x, y, width, height, anchor='center'):: {
    local points = {
      center: [0.5, 0.5], top: [0.5, 1], bottom: [0.5, 0], left: [0, 0.5], right: [1, 0.5],
      top_left: [0, 1], top_right: [1, 1], bottom_left: [0, 0], bottom_right: [1, 0],
    },
    local point = points[anchor],
    type: 'Frame', anchor_min: point, anchor_max: point, pivot: point,
    anchored_position: [x, y], size_delta: [width, height],
  },
  // Fills the parent but for a margin: left, bottom, right, top.
  fill(margins=[0, 0, 0, 0]):: {
    type: 'Frame', anchor_min: [0, 0], anchor_max: [1, 1], pivot: [0.5, 0.5],
    anchored_position: [(margins[0] - margins[2]) / 2, (margins[1] - margins[3]) / 2],
    size_delta: [-(margins[0] + margins[2]), -(margins[1] + margins[3])],
  },

  // The root of a screen: over everything, scaled from the reference screen.
  canvas(name, children, order=0, ground=false)::
    s.object(name, [{ type: 'Canvas', mode: 'Screen', sorting_layer: 'UI', sorting_order: order }] +
                   (if ground then [{ type: 'Image', color: colors.ground }] else []), children),

  image(name, frame, color=colors.text, sprite=null, hits=false)::
    s.object(name, [frame, { type: 'Image', color: color, takes_hits: hits } +
                           (if sprite != null then { sprite: sprite } else {})]),

  // A filled panel with a thin pale rim.
  panel(name, frame, children=[], raised=false)::
    s.object(name, [frame, { type: 'Image', sprite: 'Pictures/UI/Panel', color: if raised then colors.raised else colors.panel }],
             [$.rim()] + children),
  rim(color=colors.faint)::
    s.object('Rim', [$.fill(), { type: 'Image', sprite: 'Pictures/UI/Outline', color: color, takes_hits: false },
                     { type: 'LayoutItem', ignored: true }]),
  // A thin pale line across its frame.
  line(name, frame, color=colors.faint):: $.image(name, frame, color),

  label(name, text, frame, size=28, align='Left', color=colors.text, bold=false, wrap=true, fit=false)::
    s.object(name, [frame, { type: 'Text', text: text, font_size: size, alignment: align, color: color, bold: bold,
                             wrap: wrap, best_fit: fit, takes_hits: false }]),
  title(name, text, frame, size=44, align='Left', color=colors.text):: $.label(name, text, frame, size, align, color, true),
  // A label whose text is the language's text of `key`: one made so, one given so, and an object whose child
  // "Label" (a kit button's) is given so.
  said(label, key):: label { components+: [{ type: 'LocalizationUIText', key: key, RegisteLocalizationMgr: true }] },
  localized(name, key, frame, size=28, align='Left', color=colors.text, bold=false, fit=false)::
    $.said($.label(name, '', frame, size, align, color, bold, fit=fit), key),
  labelled(object, key):: object { children: [if child.name == 'Label' then $.said(child, key) else child for child in object.children] },

  // `primary` gives it the amber of the main action. `clicked` is a bound event (scene.call).
  button(name, text, frame, clicked=[], primary=false, size=28)::
    s.object(name, [frame,
                    { type: 'Image', sprite: 'Pictures/UI/Panel', color: if primary then colors.amber else colors.raised },
                    { type: 'Button', clicked: clicked, navigable: true, disabled_alpha: 0.45,
                      tints: { normal: '#ffffff', hovered: '#ffffff', pressed: '#c9c9c9', selected: '#ffffff',
                               disabled: '#8a8a8a80' } },
                    { type: 'EventTrigger', enter: s.call('./Hover', 'Image.enabled', true),
                      exit: s.call('./Hover', 'Image.enabled', false) }],
             [if primary then $.rim('#00000000') else $.rim(colors.faint),
              $.label('Label', text, $.fill([16, 4, 16, 4]), size, 'Center',
                      if primary then colors.amberText else colors.text, primary, fit=true),
              s.object('Hover', [$.fill(), { type: 'Image', sprite: 'Pictures/UI/Outline',
                                             color: if primary then '#fff3e0' else colors.amber, takes_hits: false,
                                             enabled: false }])]),

  toggle(name, text, frame, on=false, group=null, changed=[])::
    s.object(name, [frame, { type: 'Image', color: colors.clear },
                    { type: 'Toggle', is_on: on, mark: './Box/Mark', value_changed: changed, navigable: true } +
                    (if group != null then { group: group } else {})],
             // Two filled shapes rather than an outline, which would thin away on a small screen.
             [s.object('Box', [$.at(0, 0, 36, 36, 'left'), { type: 'Image', sprite: 'Pictures/UI/Panel', color: colors.line }],
                       [$.image('Inside', $.fill([2, 2, 2, 2]), colors.ground, 'Pictures/UI/Panel'),
                        $.image('Mark', $.at(0, 0, 18, 18), colors.amber, 'Pictures/UI/Dot')]),
              $.label('Label', text, $.fill([52, 0, 0, 0]), 26, 'Left')]),
  toggleGroup(name, children, allowNone=false)::
    s.object(name, [{ type: 'ToggleGroup', allow_none: allowNone }, $.fill()], children),

  slider(name, frame, value=0.5, min=0, max=1, whole=false, changed=[])::
    s.object(name, [frame, { type: 'Image', color: colors.clear },
                    { type: 'Slider', min: min, max: max, whole_numbers: whole, value: value,
                      fill: './Track/Fill', handle: './Track/Handle', value_changed: changed, navigable: true }],
             [s.object('Track', [$.fill([14, 0, 14, 0])],
                       [$.image('Rail', { type: 'Frame', anchor_min: [0, 0.5], anchor_max: [1, 0.5], size_delta: [0, 2] },
                                colors.faint),
                        $.image('Fill', { type: 'Frame', anchor_min: [0, 0.5], anchor_max: [0.5, 0.5], size_delta: [0, 4] },
                                colors.amber),
                        $.image('Handle', { type: 'Frame', anchor_min: [0.5, 0], anchor_max: [0.5, 1], size_delta: [28, -8] },
                                colors.text, 'Pictures/UI/Dot')])]),

  // A column of rows that scrolls. The rows go in `rows`; give them LayoutItem heights or frames.
  scrollList(name, frame, rows, spacing=12)::
    s.object(name, [frame, { type: 'Image', sprite: 'Pictures/UI/Panel', color: colors.panel },
                    { type: 'ScrollView', content: './Viewport/Content', vertical_bar: './Bar' }],
             [$.rim(),
              s.object('Viewport', [$.fill([16, 16, 40, 16]), { type: 'Image', color: colors.clear }, { type: 'ClipArea' }],
                       [s.object('Content', [{ type: 'Frame', anchor_min: [0, 1], anchor_max: [1, 1], pivot: [0.5, 1],
                                               size_delta: [0, 0] },
                                             { type: 'StackLayout', spacing: spacing, stretch_children: true },
                                             { type: 'SizeFitter', fit_height: true }], rows)]),
              s.object('Bar', [{ type: 'Frame', anchor_min: [1, 0], anchor_max: [1, 1], pivot: [1, 0.5],
                                 anchored_position: [-12, 0], size_delta: [8, -32] },
                               { type: 'Image', color: colors.clear },
                               { type: 'ScrollBar', direction: 'BottomToTop', handle: './Slide/Handle' }],
                       [s.object('Slide', [$.fill()],
                                 [$.image('Handle', $.fill(), colors.faint, 'Pictures/UI/Panel')])])]),

  field(name, placeholder, frame, text='', limit=0, submitted=[])::
    s.object(name, [frame, { type: 'Image', sprite: 'Pictures/UI/Panel', color: colors.ground },
                    { type: 'TextField', label: './Text', placeholder: './Placeholder', text: text,
                      character_limit: limit, submitted: submitted, navigable: true }, { type: 'ClipArea' }],
             [$.rim(colors.line),
              $.label('Placeholder', placeholder, $.fill([18, 6, 18, 6]), 26, 'Left', colors.dim, wrap=false),
              $.label('Text', text, $.fill([18, 6, 18, 6]), 26, 'Left', colors.text, wrap=false)]),

  // A button that shows the choice and opens the list of all of them below itself.
  dropDown(name, options, frame, value=0, changed=[])::
    local rowHeight = 52;
    s.object(name, [frame, { type: 'Image', sprite: 'Pictures/UI/Panel', color: colors.raised },
                    { type: 'DropDown', options: options, value: value, caption: './Caption',
                      list_template: './Template', value_changed: changed, navigable: true }],
             [$.rim(),
              $.label('Caption', '', $.fill([18, 0, 56, 0]), 26, 'Left'),
              $.image('Arrow', $.at(-24, 0, 14, 14, 'right'), colors.amber, 'Pictures/UI/Dot'),
              s.object('Template', [{ type: 'Frame', anchor_min: [0, 0], anchor_max: [1, 0], pivot: [0.5, 1],
                                      anchored_position: [0, -6],
                                      size_delta: [0, std.length(options) * (rowHeight + 4) + 12] },
                                    { type: 'Image', sprite: 'Pictures/UI/Panel', color: colors.panel },
                                    { type: 'StackLayout', spacing: 4, padding: [6, 6, 6, 6], stretch_children: true }],
                       [$.rim(colors.line),
                        s.object('Item', [{ type: 'Frame', size_delta: [0, rowHeight] }, $.item(rowHeight),
                                          { type: 'Image', sprite: 'Pictures/UI/Panel', color: colors.raised },
                                          { type: 'Button' }],
                                 [$.label('Label', '', $.fill([16, 0, 16, 0]), 24, 'Left')])],
                       more={ active: false })]),

  column(name, frame, children, spacing=16, padding=[0, 0, 0, 0])::
    s.object(name, [frame, { type: 'StackLayout', spacing: spacing, padding: padding, stretch_children: true }], children),
  row(name, frame, children, spacing=16)::
    s.object(name, [frame, { type: 'StackLayout', horizontal: true, spacing: spacing, alignment: 'Left' }], children),
  // Height in a column.
  item(height):: { type: 'LayoutItem', preferred: [-1, height] },
}
