// The first-person walk of the hub: a lamp-lit store room with a notice board and a ledger. The radio's recording
// plays from the signal monitor while the listener stands in the collector; the board opens the brain panels; the
// ledger's picture unlocks the keyword "ledger", whose word floats up, and closing it brings the room back. The radio's
// monitor and the map wait put away until Tab brings them out, and Escape puts them away again; the map in the corner
// shows, once asked, where the listener and the radio stand in the room. The view stays upright, its pitch bounded. On the right stands a model van:
// taken in hand, its boot opens, and turned round it gives the keyword "boot". Each visit starts with a wake-up: the
// view widens and the head turns left and right, and the frame on the back wall shows the ticket's picture kept in
// the back room. The office clock on the left turns once clicked; the photograph beside it is held up while looked at.
//
// The radio's recording: the receiver in hand is raised to work the monitor, whose Play lowers it again and starts the
// recording. While it plays, its source drifts from the middle left of the room to the front right, and a marker shows
// over it to a listener who walks in after the first seconds; close by, a click on it shows the channel it was sent
// on, until the right button is held. Halfway through, the recording gives the keyword "fifteen", whose word floats
// until the board's panel takes it in. A note by the right wall asks to be read once the recording has played a while.
// The board's panel lists the memories: the radio call replays on its own timeline, with the room's map; the harbour
// office leads back into the harbour.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', t = import 'lib/timeline.libsonnet';
local sound = import 'lib/sound.libsonnet', a = import 'lib/animation.libsonnet', g = import 'lib/graph.libsonnet';
local said = ui.said, keyed = ui.labelled;

// This walk leads back into itself, by its place in the build list.
local selfIndex = std.find('HubWalk', import 'build_order.libsonnet')[0];

local block(name, position, scale, colour, components=[], more={}) =
  s.object(name, [s.component('MeshRenderer', { shape: 'Cube', color: colour }), s.component('BoxCollider')] + components,
           more={ position: position, scale: scale } + more);

local notify(name, x, fields) = block(name, [x, 1.7, 3], [1.6, 1, 0.1], '#c9b99a',
                                      [s.component('InteractObjectNotifyComponent', { KeyItemID: 1, NoShowInteractingString: true } + fields)],
                                      { layer: 'ClickableLayer' });

// A memory list: a heading, and rows stacked under Viewport/Content as the list view fills them.
local list(name, controller, row, title, y) =
  s.object(name, [ui.at(-560, y, 400, 300), s.component(controller, { listItem: './Row' }), s.component('CommonListView')], [
    said(ui.label('Heading', '', ui.at(0, 0, 380, 40, 'top'), size=24, color=ui.colors.dim), title),
    s.object('Viewport', [ui.fill([0, 0, 0, 48])], [
      s.object('Content', [ui.fill(), { type: 'StackLayout', spacing: 8, stretch_children: true }]),
    ]),
    s.object('Row', [{ type: 'Frame', size_delta: [380, 52] }, ui.item(52),
                     { type: 'Image', sprite: 'Pictures/UI/Panel', color: '#1d3150' },
                     s.component(row, { NormalImage: 'Pictures/UI/Panel', SelectedImage: 'Pictures/UI/Outline' })],
             [ui.label('Text', '', ui.fill([16, 0, 16, 0]), size=24)], more={ active: false }),
  ]);

// The audio memory's replay: its timeline, a small map of where the sounds stand, and its buttons.
// The panel shows Play again when the replay ends; Play, Pause and Go on hand over to each other.
local panelPath = '/CanvasEx/SystemBrainUI/AudioTimelinePanel';
local replayButton(name, key, x, method, next=null, active=true) =
  local handOver = if next == null then [] else s.call(panelPath + '/' + name, 'SceneObject.SetActive', false) +
                                                s.call(panelPath + '/' + next, 'SceneObject.SetActive', true);
  keyed(ui.button(name, '', ui.at(x, 30, 150, 56, 'bottom'), s.call(panelPath, 'AudioTimelinePanel.' + method) + handOver, size=22), key) +
  { active: active };
local replay = s.object('AudioTimelinePanel', [ui.at(200, 0, 700, 500), s.component('Image', { color: '#112036' }),
                                               t.director(null), s.component('OneTimeline'),
                                               s.component('AudioTimelinePanel', {
                                                 VoicePointTemplate: './Map/Point', UIGroundTransform: './Map', UIRectTrans: './Map',
                                                 TimeProgress: './Progress', TimeText: './Time', TotalTimeText: './Total',
                                               })], [
  said(ui.title('ReplayTitle', '', ui.at(24, -16, 600, 56, 'top_left'), size=34), 'HubWalkReplayTitle'),
  s.object('Map', [ui.at(0, 40, 300, 240), s.component('Image', { color: '#0b1626' })], [
    ui.image('Point', ui.at(0, 0, 14, 14), '#f2a950', 'Pictures/UI/Dot') + { active: false },
  ]),
  ui.slider('Progress', ui.at(0, 110, 600, 40, 'bottom'), value=0),
  ui.label('Time', '00:00', ui.at(50, 150, 200, 36, 'bottom_left'), size=24),
  ui.label('Total', '00:00', ui.at(-50, 150, 200, 36, 'bottom_right'), size=24, align='Right'),
  replayButton('PlayBtn', 'HubWalkPlay', -160, 'OnClickPlay', 'PauseBtn'),
  replayButton('PauseBtn', 'HubWalkPause', 0, 'OnClickPause', 'ResumeBtn', false),
  replayButton('ResumeBtn', 'HubWalkResume', 160, 'OnClickResume', 'PauseBtn', false),
], more={ active: false });

local brain = s.object('SystemBrainUI', [ui.fill(), s.component('Image', { color: '#0b1626e6' }),
                                         s.component('BrainSystemUIController', { PlayerFPSPerson: '/Player' })], [
  said(ui.title('BrainTitle', '', ui.at(96, -80, 900, 60, 'top_left')), 'HubWalkBrainTitle'),
  s.object('KeyWordsPanel', [ui.at(200, 0, 700, 500), s.component('KeyWordsUIController')], [
    // Drawn once both of its keywords are unlocked.
    s.object('Line12', [ui.at(0, -50, 6, 100), s.component('Image', { color: '#f2a95080' }),
                        s.component('KeyWordLine', { StartKeyWordID: 1, EndKeyWordID: 2 })]),
    s.object('Point1', [ui.at(0, 0, 260, 60), s.component('Image', { color: '#f2a950' }), s.component('KeyWordItem', { KeyWordID: 1 })],
             [ui.label('Word', '', ui.fill(), align='Center', color='#1a1206')]),
    s.object('Point2', [ui.at(0, -100, 260, 60), s.component('Image', { color: '#f2a950' }), s.component('KeyWordItem', { KeyWordID: 2 })],
             [ui.label('Word', '', ui.fill(), align='Center', color='#1a1206')]),
    // Its word floats in from the recording and flies here; the memory's icon then flies on to the audio memories.
    s.object('Point3', [ui.at(0, 100, 260, 60), s.component('Image', { color: '#f2a950' }),
                        s.component('KeyWordItem', { KeyWordID: 3, MPFlyTemplate: '/CanvasEx/Templates/MemoryIcon',
                                                     DestAMPTrans: '/CanvasEx/SystemBrainUI/AudioMemoryPieceList' })],
             [ui.label('Word', '', ui.fill(), align='Center', color='#1a1206')]),
    s.object('Point4', [ui.at(0, -200, 260, 60), s.component('Image', { color: '#f2a950' }), s.component('KeyWordItem', { KeyWordID: 4 })],
             [ui.label('Word', '', ui.fill(), align='Center', color='#1a1206')]),
  ]),
  list('AudioMemoryPieceList', 'AudioMemoryPieceUIController', 'AMPListItem', 'HubWalkAudioMemories', 160),
  list('LevelMemoryPieceList', 'LevelMemoryPieceUIController', 'LMPListItem', 'HubWalkLevelMemories', -200),
  replay,
  s.object('LevelTimelinePanel', [ui.at(200, 0, 700, 500), s.component('LevelTimelinePanel')], more={ active: false }),
  keyed(ui.button('Keywords', '', ui.at(-96, -80, 260, 56, 'top_right'), s.call('$KeyWordsSystem', 'OpenKeyWordsPanel'), size=22),
        'HubWalkKeywords'),
  said(ui.label('BrainHint', '', ui.at(-96, -150, 760, 40, 'top_right'), align='Right', color='#93a4b8'), 'HubWalkEscCloses'),
], more={ active: false });

// What Tab brings out and Escape puts away. Putting them away lowers the receiver and gives the pointer back to the
// view, unless a clue picture or a model in hand still holds them.
local panels = ['/CanvasEx/Monitor', '/CanvasEx/Radar', '/CanvasEx/MapToggle'];
local bringOut = std.flattenArrays([s.call(p, 'SceneObject.SetActive', true) for p in panels]) +
                 s.call('/CanvasEx/PanelsHint', 'SceneObject.SetActive', false) + s.call('/Player', 'FirstPersonController.ChangeCursor', true);
local putAway = std.flattenArrays([s.call(p, 'SceneObject.SetActive', false) for p in panels]) +
                s.call('/CanvasEx/PanelsHint', 'SceneObject.SetActive', true) + s.call('/CanvasEx', 'RadarCanvasController.GiveViewBack');

local canvas = ui.canvas('CanvasEx', [
  ui.label('Prompt', '', ui.at(0, 120, 900, 48, 'bottom'), align='Center'),
  ui.image('Crosshair', ui.at(0, 0, 8, 8), sprite='Pictures/UI/Dot'),
  // Where floating words gather, up on the right; anchored at the middle as the words are, which move to its place.
  s.object('WordSpot', [ui.at(620, 400, 10, 10)]),
  // The channel that the source sent on, shown by a click on its marker; holding the right button puts it away.
  s.object('SignalCard', [ui.at(0, 0, 560, 420), s.component('Image', { color: '#0b1626' })], [
    ui.image('Channel', ui.at(0, 20, 560, 360), color='#ffffff', sprite='Pictures/Hub/Channel'),
    said(ui.label('ChannelHint', '', ui.at(0, 8, 540, 36, 'bottom'), size=22, align='Center', color='#93a4b8'), 'HubWalkChannelHint'),
  ], more={ active: false }),
  // The photograph held up while the listener looks at it.
  ui.image('Photo', ui.at(0, 60, 640, 420), color='#ffffff') + { active: false },
  // The note by the right wall, once the recording has played a while.
  s.object('NotePrompt', [{ type: 'Canvas', mode: 'Screen', sorting_layer: 'UI', sorting_order: 1 }], [
    said(ui.label('NoteText', '', ui.at(0, 200, 900, 48, 'bottom'), align='Center', color='#f2a950'), 'HubWalkNotePrompt'),
  ], more={ active: false }),
  // The memory's icon that flies from a revealed keyword to the audio memories; its copies are shown.
  s.object('Templates', [ui.fill()], [ui.image('MemoryIcon', ui.at(0, 0, 28, 28), '#f2a950', 'Pictures/UI/Dot')], more={ active: false }),
  ui.image('Clue', ui.at(0, 0, 720, 480), color='#ffffff') + { active: false },
  // Closes a clue picture or puts back a model in hand: under the clue, and visible without it.
  s.object('ClueFrame', [ui.at(0, 0, 720, 480)], [
    keyed(ui.button('Close', '', ui.at(0, 40, 200, 60, 'bottom'), s.call('/CanvasEx', 'RadarCanvasController.CloseUIInteract'), primary=true),
          'HubWalkClose') + { active: false },
  ]),
  s.object('Word', [ui.at(0, 0, 300, 50), s.component('FloatingWordsComponentMgr', {
    ParticleTemplate: './Particle', TxtSource: './Text', GeneratingWordsTime: 0.15, ControlSpeed: 1.5, DestroyTime: 0.8,
    RangeAddAlpha: -0.4, LerpFloat: 0.06,
  })], [
    ui.label('Text', '', ui.fill(), size=34, align='Center', color='#f2a950', bold=true),
    ui.label('Particle', '', ui.at(0, 0, 300, 50), size=34, align='Center', color='#f2a950') + { active: false, components+: [s.component('FloatingWordsComponent')] },
  ], more={ active: false }),
  brain,
  // Tab brings out the radio's monitor and the map, and frees the pointer to work them; Escape puts them away and
  // gives the pointer back to the view. They stay above the brain panels, so that the pointer that the panels free
  // can work them too.
  said(ui.label('PanelsHint', '', ui.at(40, 40, 600, 36, 'bottom_left'), size=22, color=ui.colors.dim), 'HubWalkPanelsHint'),
  s.object('Monitor', [ui.at(40, 40, 520, 200, 'bottom_left'), s.component('Image', { color: '#112036' }),
                       s.component('KeyShortcut', { Key: 'Escape', Released: putAway }),
                       s.component('SignalMonitorComponent', {
                         BarTemplate: './Bar', TransTwoSideGroup: './Bars', TargetTransform: '/RoomSound/Signal', PlayerPosition: '/Player',
                         ColliderPlane: '/Floor', m_rcSignal: './Scope/Source', SignalSelfTransform: './Scope/You',
                         SignalTargetTransform: './Scope/Source',
                       })], [
    said(ui.label('MonitorTitle', '', ui.at(16, -8, 200, 36, 'top_left'), size=22), 'HubWalkRadio'),
    // Where the source stands from the listener: the marker moves by shares of the room, which the scope's scale
    // turns into its own size.
    s.object('Scope', [ui.at(-70, 10, 1, 1, 'right')], [
      ui.image('You', ui.at(0, 0, 0.12, 0.12), '#e9eef3', 'Pictures/UI/Dot'),
      ui.image('Source', ui.at(0, 0, 0.12, 0.12), '#f2a950', 'Pictures/UI/Dot'),
    ], more={ scale: [100, 100, 1] }),
    // Follows the recording; dragged, it seeks, through the radar canvas.
    ui.slider('Seek', ui.at(16, 56, 340, 36, 'bottom_left'), value=0,
              changed=s.call('/CanvasEx', 'RadarCanvasController.OnTimelineProgressChanged')),
    s.object('Bars', [ui.at(0, 16, 480, 24, 'bottom')]),
    s.object('Bar', [ui.at(0, 0, 480, 24, 'bottom_left'), s.component('Image', { color: '#f2a950', fill: 'FromLeft' }),
                     s.component('ImageFillTwoSide', { image: '.', rectangle: '../Bars' })], more={ active: false }),
    // Raising the receiver holds the view still, to work the monitor; Play lowers it again.
    keyed(ui.button('Raise', '', ui.at(-150, -8, 120, 44, 'top_right'), s.call('/Player/Eye/Receiver', 'SignalCollectorController.ToggleInteract'), size=22),
          'HubWalkRaise'),
    keyed(ui.button('SignalPlay', '', ui.at(-16, -8, 120, 44, 'top_right'), s.call('/CanvasEx/Monitor', 'OnClickPlayButton'), size=22),
          'HubWalkPlay'),
  ], more={ active: false }),
  s.object('Radar', [ui.at(-40, 40, 300, 300, 'bottom_right'), s.component('Image', { color: '#112036' }),
                     s.component('RadarMonitorComponent', { ImagePlayer: './Ground/You', UIRectTrans: '.', UIGroundTransform: './Ground',
                                                            VoicePointTemplate: './Ground/Point', FirstEnable: true,
                                                            CanvasCtrl: '/CanvasEx' })], [
    said(ui.label('RadarTitle', '', ui.at(16, -8, 200, 36, 'top_left'), size=22), 'HubWalkMap'),
    // How far the recording has played; only the monitor's slider seeks.
    ui.slider('Progress', ui.at(0, 60, 268, 24, 'bottom'), value=0) +
    { components: [if c.type == 'Slider' then c + { interactable: false } else c for c in super.components] },
    s.object('Ground', [ui.fill()], [
      ui.image('You', ui.at(0, 0, 16, 16), '#f2a950', 'Pictures/UI/Dot'),
      ui.image('Point', ui.at(0, 0, 12, 12), '#e9eef3', 'Pictures/UI/Dot') + { active: false },
    ]),
    keyed(ui.button('RadarPlay', '', ui.at(-16, -8, 120, 44, 'top_right'), s.call('/CanvasEx', 'RadarCanvasController.PlaySound'), size=22),
          'HubWalkShow'),
    // The recording again from its start, or once more where it stands.
    keyed(ui.button('RadarReplay', '', ui.at(16, 8, 130, 44, 'bottom_left'), s.call('/CanvasEx/Radar', 'RadarMonitorComponent.OnClickReplayButton'), size=22),
          'HubWalkReplay'),
    keyed(ui.button('RadarAgain', '', ui.at(-16, 8, 130, 44, 'bottom_right'), s.call('/CanvasEx/Radar', 'RadarMonitorComponent.OnClickPlayButton'), size=22),
          'HubWalkAgain'),
  ], more={ active: false }),
  // Puts the map away and brings it back while the radio is out; the map brought back would give the pointer back to
  // the view, which keeps it. It says which of the two it will do, apart from the map's own name below it.
  ui.button('MapToggle', '', ui.at(-40, 350, 140, 44, 'bottom_right'),
            s.call('/CanvasEx', 'RadarCanvasController.ToggleMonitor') + s.call('/Player', 'FirstPersonController.ChangeCursor', true), size=22) + {
    active: false,
    children: [if c.name == 'Label' then c { components+: [s.component('LocalizationShownText', {
      Target: '/CanvasEx/Radar', KeyShown: 'HubWalkHideMap', KeyHidden: 'HubWalkShowMap',
    })] } else c for c in super.children],
  },
]) + { components+: [
  s.component('RadarCanvasController', { LstRaderMonitor: ['./Radar'], ImgInteract: './Clue', CloseBtn: './ClueFrame/Close', PlayerFPSPerson: '/Player',
                                         NeedTimeToOpen: 0.2, TimeToShowCloseBtn: 1, TimeToChangeScene: 1.5, IndexOfNextScene: selfIndex }),
  s.component('RadarCanvasFloatingWordTrigger', { FloatingWordTemplate: './Word', FloatToDestination: './WordSpot',
                                                  // A word that the recording gives rises from the recording's source.
                                                  DefaultStartFloatingTrans: '/RoomSound/Signal', m_MainCamera: '/Player/Eye', FlyBackTime: 1 }),
] };

// The radio call, in each language; the room sound and the audio memory's replay both post it from the source.
local call = {
  [l]: sound.speech('HubRadioCall', l, {
    en: 'Harbour office to the night ferry. Crate fifteen is not aboard. Repeat: crate fifteen.',
    zh: '港务室呼叫夜班渡轮。十五号木箱不在船上。重复：十五号木箱。',
  }[l], sound.voices.bass)
  for l in ['en', 'zh']
};
local callSeconds = std.max(sound.seconds(call.en), sound.seconds(call.zh));
local recordingSeconds = 20;
local radioCall = 'Radio call · 无线电呼叫';
// What the things that name themselves say when looked at, in the English the scene carries; a Chinese visit gives
// them their Chinese at its start. They are roots of their own, so the graph finds them as it runs.
local prompts = {
  Photo: { en: 'The quay at dawn', zh: '黎明的码头' },
  Radio: { en: 'Radio', zh: '无线电' },
  Clock: { en: 'The office clock, stopped at six', zh: '港务室的钟，停在六点' },
};
local promptsInLanguage = s.object('Prompts', [g.graph({ Start: g.when(g.ne(g.node('GetCurrentLanguage'), 1), [
  g.set(g.find('/' + thing), 'InteractObjectComponent.TextForInteracting', prompts[thing].zh) for thing in std.objectFields(prompts)
]) })]);
local radioTracks(from) = [
  t.track('Hiss', from, [t.sound(0, recordingSeconds, 'Play_HubRadioHiss')], 'SoundTrack'),
  t.track('Call', from, [t.sound(1, callSeconds, 'Play_HubRadioCall')], 'SoundTrack'),
];

[
  ui.pictures,
  // Keywords, memories and the looked-at objects' prompts are shown as they stand, so they carry both languages.
  s.asset('Data/KeyWordData', { KeyWordDataList: [{ m_ID: 1, m_Word: 'ledger · 账簿', UnlockType: 'KeyWordUnlockType_Item', NeedFloat: false },
                                                   { m_ID: 2, m_Word: 'boot · 后备箱', UnlockType: 'KeyWordUnlockType_Item', NeedFloat: false },
                                                   { m_ID: 3, m_Word: 'fifteen · 十五', UnlockType: 'KeyWordUnlockType_Subtitle' },
                                                   // Given when the harbour, the first chapter, is solved without a fault.
                                                   { m_ID: 4, m_Word: 'harbour · 港口', UnlockType: 'KeyWordUnlockType_Level', ConditionParam: 1,
                                                     NeedFloat: false }] }),
  // An audio memory's name is its timeline's.
  s.asset('Data/LevelMemoryPieceData', { LevelMemoryPieceDataList: [{ m_Name: 'Harbour office · 港务室', m_UnlockData: [{ id: 1 }] }] }),
  s.asset('Data/AudioMemoryPieceData', { AudioMemoryPieceDataList: [{ m_Name: radioCall, m_UnlockData: [{ id: 1 }] }] }),
  s.asset('Data/InteractItemData', { ItemList: [{ m_ID: 1, m_Name: 'Store room', m_IsUnlocked: true }] }),
  // The recording: hiss and the call from the source, which stands ahead on the left and drifts to the front right;
  // halfway, the word "fifteen" floats up.
  s.file('Resources/Hub/RoomSound.playable', t.timeline(radioTracks('./Signal') + [
    t.track('Drift', './Signal', [
      t.clip('TransformTweenClip', 0, 0.1, { startLocation: './Marks/SignalA', endLocation: './Marks/SignalA' }),
      t.clip('TransformTweenClip', 12, 6, { startLocation: './Marks/SignalA', endLocation: './Marks/SignalB',
                                            template: { tweenRotation: false, tweenType: 'Harmonic' } }),
    ], 'TransformTweenTrack'),
    t.track('Words', '', [t.clip('UnLockKeyWordBehaviour', 8, 0.3, { KeyWordId: 3 })]),
  ], seconds=recordingSeconds)),
  // The audio memory of the radio call replays by its name, from the panel that plays it.
  s.bundled('StreamingAssets/AssetBundles/timelinebundle', radioCall + '.playable', t.timeline(radioTracks('.'), seconds=recordingSeconds)),
  sound.bank('HubWalk', {
    HubRadioHiss: sound.ambience(sound.tone('wind', 3)) { volume: -6 },
    HubRadioCrackle: sound.effect({ seconds: 0.8, rms: -20, seed: 7, layers: [{ noise: [800, 5000], decay: 0.25, sway: [9, 0.8] }] }),
  }),
] + [
  sound.bank('HubWalk' + { en: '_ENG', zh: '_CHS' }[l], { HubRadioCall: sound.voice(call[l]) })
  for l in ['en', 'zh']
] + [
  { texts: {
    HubWalkBrainTitle: { en: 'What the room remembers', zh: '房间记得的事' },
    HubWalkEscCloses: { en: 'Esc closes. Tab brings out the radio and the map.', zh: '按 Esc 关闭，按 Tab 拿出无线电和地图。' },
    HubWalkPanelsHint: { en: 'Tab: the radio and the map · Esc puts them away', zh: 'Tab：无线电和地图 · Esc 收起' },
    HubWalkKeywords: { en: 'Keywords', zh: '关键词' },
    HubWalkAudioMemories: { en: 'Heard', zh: '听过的' },
    HubWalkLevelMemories: { en: 'Been there', zh: '去过的' },
    HubWalkReplayTitle: { en: 'The radio call', zh: '无线电呼叫' },
    HubWalkPlay: { en: 'Play', zh: '播放' },
    HubWalkPause: { en: 'Pause', zh: '暂停' },
    HubWalkResume: { en: 'Go on', zh: '继续' },
    HubWalkRadio: { en: 'Radio', zh: '无线电' },
    HubWalkRaise: { en: 'Raise', zh: '举起' },
    HubWalkMap: { en: 'Map', zh: '地图' },
    HubWalkHideMap: { en: 'Hide map', zh: '收起地图' },
    HubWalkShowMap: { en: 'Show map', zh: '打开地图' },
    HubWalkShow: { en: 'Show', zh: '显示' },
    HubWalkReplay: { en: 'From start', zh: '从头' },
    HubWalkAgain: { en: 'Once more', zh: '再放一次' },
    HubWalkClose: { en: 'Close', zh: '关闭' },
    HubWalkChannelHint: { en: 'Channel 15. Hold the right button to put it away.', zh: '十五频道。按住右键收起。' },
    HubWalkNotePrompt: { en: 'A note is taped to the crate. Click to read it.', zh: '木箱上贴着一张字条。点击阅读。' },
  } },
  s.scene('HubWalk', [
    s.object('Brain', [s.component('KeyWordsSystem')]),
    s.object('Keys', [s.component('KeyShortcut', { Key: 'Tab', Released: bringOut })]),
    s.object('Sun', [s.component('Light', { kind: 'Directional', intensity: 1.1 })], more={ rotation: [50, 30, 0] }),
    s.object('Fill', [s.component('Light', { kind: 'Ambient', intensity: 0.35 })]),
    s.object('Banks', [s.component('BankLoader', { bank: 'HubWalk' }),
                       s.component('SoundBankLoader', { Bank_Name_EN: 'HubWalk_ENG', Bank_Name_CN: 'HubWalk_CHS' })]),
    block('Floor', [0, -0.5, 0], [12, 1, 12], '#2b3a4f', [s.component('SoundRoomComponent'), s.component('MovableRoomPlane')]),
    // A crate by the right wall with a note on it, which asks to be read once the recording has played ten seconds.
    s.object('Note', [s.component('BoxCollider', { is_trigger: true, size: [2, 3, 2] }),
                      s.component('InteractObjectNotifyComponent', {
                        TriggerEnterShowObject: true, VoiceTimeDuration: 10, KeyItemID: 1, NoShowInteractingString: true,
                        SpPicture: 'Pictures/Hub/CrateFifteen', InteractionObjectUnlockKeywordID: 3, SelfCanvas: '/CanvasEx/NotePrompt',
                      })], [
      block('Crate', [0, -0.6, 0.6], [0.8, 0.8, 0.8], '#5a4a35'),
    ], more={ position: [3.8, 1, -1.5] }),
    // A photograph of the quay on the left, held up while looked at; looking away and back puts it down.
    block('Photo', [-4, 1.7, 3], [0.5, 0.35, 0.05], '#e9e1cf', [
      s.component('InteractObjectComponent', { TextForInteracting: prompts.Photo.en, AngleToTurn: 0 }),
      s.component('InteractUIObjectComponent', { ImageOFUI: '/CanvasEx/Photo', SpImage: 'Pictures/Hub/Quay' }),
    ], { layer: 'ClickableLayer' }),
    // The radio, a sound source that the map shows. It is heard from anywhere in the room: R makes it crackle.
    block('Radio', [3.5, 0.3, 3.8], [0.6, 0.4, 0.3], '#93a4b8', [
      s.component('InteractObjectComponent', { TextForInteracting: prompts.Radio.en }),
      s.component('EventSound', { event: 'Play_HubRadioCrackle', begin_on: 'Never', end_on: 'Destroy' }),
      s.component('OutRoomSounder'),
    ]),
    block('BackWall', [0, 2, 4.5], [12, 5, 0.2], '#3d4d63'),
    notify('Board', -2.5, {}),
    notify('Ledger', 2.5, { SpPicture: 'Pictures/Hub/Ledger', InteractionObjectUnlockKeywordID: 1 }),
    // The office clock on the left, stopped at six: a click sets it turning.
    block('Clock', [-5, 1.7, 3], [0.7, 0.7, 0.1], '#e9e1cf', [s.component('InteractObjectComponent', {
      TextForInteracting: prompts.Clock.en, AngleToTurn: 2,
    })], { layer: 'ClickableLayer' }),
    // The model van: a click takes it in hand and opens its boot; turned round, it gives its keyword.
    s.object('ModelVan', [s.component('BoxCollider', { size: [1.2, 0.8, 0.6] }),
                          s.component('InteractObjectNotifyComponent', {
                            KeyItemID: 1, NoShowInteractingString: true, InteractionObjectUnlockKeywordID: 2,
                            EventCallBack: s.call('/ModelVan', 'CarModInteraction.OpenCarModInteraction'),
                            EventCallBackClose: s.call('/ModelVan', 'CarModInteraction.CloseCarModInteraction'),
                          }),
                          s.component('CarModInteraction', { TransformCarMod: './Van', SpeedOfRotate: 6, TimeForInteObjMove: 0.6, LerpOfMove: 0.2,
                                                             CarModEulerStand: [0, 180, 0], CarModEulerDiff: [180, 150, 180] })], [
      s.object('Van', [s.component('CarTrunkRotate', { TransTrunk: './Boot', InteractionTime: 0.6, LerpToRotate: 0.2, AngleToAdd: -70 })], [
        block('Body', [0, 0, 0], [1, 0.45, 0.5], '#8c2a1c'),
        s.object('Boot', [s.component('MeshRenderer', { shape: 'Cube', color: '#5a1a12' })], more={ position: [-0.5, 0.2, 0], scale: [0.1, 0.3, 0.48] }),
      ]),
    ], more={ position: [5, 1.7, 3], layer: 'ClickableLayer' }),
    // The frame that the wake-up fills with the ticket's picture, when the back room kept one.
    s.object('TicketFrame', [s.component('SpriteRenderer', { size: [1.2, 0.68] })], more={ position: [0, 2.7, 4.35] }),
    s.object('Wake', [s.component('ScreenShotLoader', { StrScreenShotFileName: 'HubTicket' }),
                      s.component('PlayerRecoverComponent', {
                        SprRender: '/TicketFrame', CameraIns: '/Player/Eye', TransPlayer: '/Player', SoundObject: '/Player',
                        TimeToWaitingForTransition: 0.3, StartFovValue: 40, EndFovValue: 60, LerpOfFovTransition: 0.2,
                        TimeOfFovTransition: 0.4, EulerVectorLeft: [0, -30, 0], EulerVectorRight: [0, 30, 0],
                        TimeForRotatingToLeft: 0.4, TimeForRotatingToRight: 0.4, TimeForRotatingToOriginal: 0.4, LerpForRotate: 0.3,
                      })]),
    s.object('Collector', [s.component('BoxCollider', { is_trigger: true, size: [3, 3, 3] }),
                           s.component('SignalCollectorComponent', { SignalMonitor: '/CanvasEx/Monitor' })], more={ position: [0, 1, 0] }),
    // The recording, with its source and the marks that it drifts between.
    s.object('RoomSound', [s.component('MovableRoomSoundComponent', {
                             BigTimeProgress: '/CanvasEx/Monitor/Seek', SmallTimeProgress: '/CanvasEx/Radar/Progress',
                           }), s.component('MovableTimeLine'),
                           t.director('Hub/RoomSound')], [
      s.object('Marks', [], [s.object('SignalA', more={ position: [-0.8, 1, 2.2] }), s.object('SignalB', more={ position: [3.8, 1, -4.5] })]),
      // The source of the recording: its marker shows to a listener who walks in once the recording has played a
      // while, and pulses while the listener stands close by.
      s.object('Signal', [s.component('BoxCollider', { is_trigger: true, size: [3, 3, 3.4] }),
                          s.component('SignalPlayerComponent', { SoundTriggerTime: 2, DistanceOfPlayerAndSelf: 2, AnimationSignal: './Marker',
                                                                 UIInteract: '/CanvasEx/SignalCard' })], [
        s.object('Marker', [s.component('MeshRenderer', { shape: 'Sphere', color: '#f2a950' }),
                            a.animator([a.loop('Pulse', [a.scale('', [[0, 0.25], [0.5, 0.4], [1, 0.25]])])]),
                            s.component('SignalTriggerAnimation', { transPlayer: '/Player' })], more={ position: [0, 0.9, 0], scale: [0.25, 0.25, 0.25] }),
      ], more={ position: [-0.8, 1, 2.2] }),
    ]),
    s.object('Player', [s.component('CharacterMover', { radius: 0.3, height: 1.8 }),
                        s.component('FirstPersonController', { ViewCamera: './Eye', MaxPitch: 60 }),
                        s.component('PlayerRaycastComponent', { LayerMaskToCheck: ['ClickableLayer'], MaxRaycastDistance: 8,
                                                                TextInteract: '/CanvasEx/Prompt', InteractionObjectPoint: '/Player/Eye/Hand' }),
                        s.component('PlayerInRoom', { SounderList: ['/Radio'] })],
             [s.object('Eye', [s.component('Camera', { background: '#0b1626' })], [
               s.object('Hand', more={ position: [0, -0.2, 1.4] }),
               // The receiver in hand, low on the right.
               s.object('Receiver', [s.component('MeshRenderer', { shape: 'Cube', color: '#112036' }),
                                     s.component('SignalCollectorController', { ControllerTrans: '.', PlayerFPSPerson: '/Player' })],
                        more={ position: [0.45, -0.35, 0.8], scale: [0.16, 0.1, 0.05] }),
             ],
                       more={ tag: 'MainCamera', position: [0, 0.7, 0] })],
             more={ tag: 'PlayerInRoom', position: [0, 1, 0] }),
    canvas,
    promptsInLanguage,
  ]),
]
