// Every widget of the kit, in both languages, over a small lit 3D scene with an image effect. Scripts in
// tests/system drive it with every pointer, key and pad step.
local s = import 'lib/scene.libsonnet';
local ui = import 'lib/ui.libsonnet';
local c = ui.colors;

local status(text) = s.call('/Screen/Status', 'Text.SetText', text);

local row(i) = s.object('Row %d' % i, [{ type: 'Frame', size_delta: [0, 56] }, ui.item(56),
                                       { type: 'Image', sprite: 'Pictures/UI/Panel', color: c.raised },
                                       { type: 'Button', clicked: status('Row %d' % i) }],
                        [ui.label('Label', if i % 2 == 0 then 'Room %d: the study' % i else '房间 %d：书房' % i,
                                  ui.fill([16, 0, 16, 0]), 24, 'Left')]);

local world = [
  s.object('Eye', [{ type: 'Camera', orthographic: false, field_of_view: 50, background: c.ground, depth: 0 },
                   { type: 'ImageEffect', effect_material: 'Materials/Vignette' }],
           more={ tag: 'MainCamera', position: [0, 1.6, -6], rotation: [10, 0, 0] }),
  s.object('Sun', [{ type: 'Light', kind: 'Directional', color: '#ffe2b8', intensity: 1.1 }], more={ rotation: [50, -30, 0] }),
  s.object('Sky', [{ type: 'Light', kind: 'Ambient', color: '#34507a', intensity: 0.6 }]),
  s.object('Cube', [{ type: 'MeshRenderer', shape: 'Cube', color: '#c8d5e2' }, { type: 'BoxCollider' }],
           more={ position: [0.2, 0.5, 0], rotation: [0, 30, 0] }),
  s.object('Ball', [{ type: 'MeshRenderer', shape: 'Sphere', color: c.amber }], more={ position: [1.3, 0.4, -1.2] }),
  s.object('Floor', [{ type: 'MeshRenderer', shape: 'Plane', color: '#1d3350' }], more={ scale: [2, 1, 2] }),
];

local screen = ui.canvas('Screen', [
  ui.title('Title', 'Gallery · 展厅', ui.at(64, -48, 900, 64, 'top_left')),
  ui.label('Status', 'Nothing yet', ui.at(-64, -56, 520, 48, 'top_right'), 28, 'Right', c.amber),
  ui.line('Rule', { type: 'Frame', anchor_min: [0, 1], anchor_max: [1, 1], pivot: [0.5, 1],
                    anchored_position: [0, -128], size_delta: [-128, 2] }),

  ui.panel('Controls', ui.at(64, -160, 820, 820, 'top_left'), [
    ui.button('PlayBtn', 'Play', ui.at(32, -32, 360, 72, 'top_left'), status('Play'), primary=true),
    ui.button('ChineseBtn', '继续游戏', ui.at(-32, -32, 360, 72, 'top_right'), status('继续')),
    ui.button('DisabledBtn', 'Not yet', ui.at(32, -124, 360, 72, 'top_left'), status('Disabled')) +
    { components: [super.components[0], super.components[1], super.components[2] + { interactable: false }, super.components[3]] },
    ui.field('NameField', 'Type a name · 输入名字', ui.at(-32, -124, 360, 72, 'top_right'), limit=24,
             submitted=status('Named')),
    ui.toggleGroup('Modes', [
      ui.toggle('Walk', 'Walk', ui.at(32, -232, 240, 48, 'top_left'), true, '..', status('Walk')),
      ui.toggle('Listen', '聆听', ui.at(280, -232, 200, 48, 'top_left'), false, '..', status('Listen')),
    ]),
    ui.toggle('Subtitles', 'Subtitles · 字幕', ui.at(500, -232, 290, 48, 'top_left'), false, null, status('Subtitles')),
    ui.label('VolumeLabel', 'Volume', ui.at(32, -308, 200, 48, 'top_left'), 26),
    ui.slider('Volume', ui.at(232, -308, 556, 48, 'top_left'), 5, 0, 10, true, status('Volume')),
    ui.label('Story', 'A long text wraps inside its frame: <b>bold</b> and <color=#f2a950>amber</color> words ' +
                      'stay sharp. 长的中文句子按照正确的规则换行，标点不会出现在行首。',
             ui.at(32, -380, 756, 150, 'top_left'), 26),
    ui.label('RoomLabel', 'Room · 房间', ui.at(32, -560, 200, 52, 'top_left'), 26),
    ui.dropDown('RoomChoice', ['Hall', 'Study · 书房', 'Attic'], ui.at(232, -560, 556, 52, 'top_left'), 0,
                status('Room')),
    ui.image('Dial', ui.at(32, 48, 120, 120, 'bottom_left'), c.amber, 'Pictures/UI/Dot') +
    { components: [super.components[0], super.components[1] + { fill: 'Clockwise', fill_amount: 0.7 }] },
    ui.label('BestFit', 'Best fit shrinks a text that would not fit', ui.at(180, 48, 300, 96, 'bottom_left'), 40,
             fit=true),
    s.object('Picture', [ui.at(-32, 48, 256, 144, 'bottom_right'), { type: 'RawImage', texture: 'Textures/Eye' }],
             [ui.rim(c.line)]),
  ]),

  ui.scrollList('Rooms', ui.at(-64, -160, 560, 600, 'top_right'), [row(i) for i in std.range(1, 14)]),
]);

local second = s.object('PictureEye', [{ type: 'Camera', orthographic: true, orthographic_size: 2, background: '#1a2c45',
                                         target: 'Textures/Eye', depth: -1 }],
                        more={ position: [0, 1, -5] });

[
  ui.pictures,
  s.file('settings.json', { scenes: ['Gallery', 'Crowd'], layers: ['Default', 'UI'] }),
  s.file('Resources/Shaders/Effects/Vignette.glsl', |||
    uniform float _Amount;

    vec4 Shade() {
      vec4 surface = Surface();
      vec2 centered = uv - 0.5;
      float shade = 1.0 - _Amount * dot(centered, centered) * 1.6;
      return vec4(surface.rgb * shade, surface.a);
    }
  |||),
  s.file('Resources/Materials/Vignette.material', { shader: 'Shaders/Effects/Vignette', floats: { _Amount: 0.7 } }),
  s.file('Resources/Textures/Eye.rendertexture', { width: 512, height: 288 }),
  s.scene('Gallery', world + [second, screen]),
  // 300 widgets on one screen, to measure drawing.
  s.scene('Crowd', [
    s.object('Eye', [{ type: 'Camera', background: c.ground }], more={ tag: 'MainCamera' }),
    ui.canvas('Screen', [
      ui.button('B%d' % i, 'Room %d' % i, ui.at(16 + (i % 20) * 95, -16 - std.floor(i / 20) * 70, 88, 62, 'top_left'),
                primary=i % 7 == 0, size=18)
      for i in std.range(0, 299)
    ]),
  ]),
]
