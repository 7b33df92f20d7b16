// The first-person walk of the hub: a lamp-lit store room with a notice board and a ledger. The radio's recording
// plays from the signal monitor while the listener stands in the collector; the board opens the brain panels; the
// ledger's picture unlocks the keyword "ledger", whose word floats up, and closing it brings the room back. The map in
// the corner shows, once asked, where the listener and the radio stand in the room. On the right stands a model van:
// taken in hand, its boot opens, and turned round it gives the keyword "boot". Each visit starts with a wake-up: the
// view widens and the head turns left and right, and the frame on the back wall shows the ticket's picture kept in
// the back room. The office clock on the left turns once clicked.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', t = import 'lib/timeline.libsonnet';

// This walk leads back into itself, by its place in the build list.
local selfIndex = std.find('HubWalk', import 'build_order.libsonnet')[0];

local block(name, position, scale, colour, components=[], more={}) =
  s.object(name, [s.component('MeshRenderer', { shape: 'Cube', color: colour }), s.component('BoxCollider')] + components,
           more={ position: position, scale: scale } + more);

local notify(name, x, fields) = block(name, [x, 1.7, 3], [1.6, 1, 0.1], '#c9b99a',
                                      [s.component('InteractObjectNotifyComponent', { KeyItemID: 1, NoShowInteractingString: true } + fields)],
                                      { layer: 'ClickableLayer' });

local list(name, controller, y) =
  s.object(name, [ui.at(-560, y, 400, 300), s.component(controller, { listItem: './Row' }), s.component('CommonListView')], [
    s.object('Viewport', [ui.fill()], [s.object('Content', [ui.fill()])]),
    ui.label('Row', '', ui.at(0, 0, 380, 40)) + { active: false, components+: [s.component(if controller == 'AudioMemoryPieceUIController' then 'AMPListItem' else 'LMPListItem')] },
  ]);

local brain = s.object('SystemBrainUI', [ui.fill(), s.component('Image', { color: '#0b1626e6' }),
                                         s.component('BrainSystemUIController', { PlayerFPSPerson: '/Player' })], [
  ui.title('BrainTitle', 'What the room remembers', ui.at(96, -80, 900, 60, 'top_left')),
  s.object('KeyWordsPanel', [ui.at(200, 0, 700, 500), s.component('KeyWordsUIController')], [
    s.object('Point1', [ui.at(0, 0, 260, 60), s.component('Image', { color: '#f2a950' }), s.component('KeyWordItem', { KeyWordID: 1 })],
             [ui.label('Word', '', ui.fill(), align='Center', color='#1a1206')]),
    s.object('Point2', [ui.at(0, -100, 260, 60), s.component('Image', { color: '#f2a950' }), s.component('KeyWordItem', { KeyWordID: 2 })],
             [ui.label('Word', '', ui.fill(), align='Center', color='#1a1206')]),
  ]),
  list('AudioMemoryPieceList', 'AudioMemoryPieceUIController', 160),
  list('LevelMemoryPieceList', 'LevelMemoryPieceUIController', -200),
  s.object('AudioTimelinePanel', [ui.at(200, 0, 700, 500), s.component('AudioTimelinePanel')], more={ active: false }),
  s.object('LevelTimelinePanel', [ui.at(200, 0, 700, 500), s.component('LevelTimelinePanel')], more={ active: false }),
  ui.label('BrainHint', 'Esc closes', ui.at(-96, 60, 400, 40, 'bottom_right'), align='Right', color='#93a4b8'),
], more={ active: false });

local canvas = ui.canvas('CanvasEx', [
  ui.label('Prompt', '', ui.at(0, 120, 900, 48, 'bottom'), align='Center'),
  ui.image('Crosshair', ui.at(0, 0, 8, 8), sprite='Pictures/UI/Dot'),
  s.object('WordSpot', [ui.at(-240, -120, 10, 10, 'top_right')]),
  s.object('Monitor', [ui.at(40, 40, 520, 120, 'bottom_left'), s.component('Image', { color: '#112036' }),
                       s.component('SignalMonitorComponent', { BarTemplate: './Bar', TransTwoSideGroup: './Bars' })], [
    ui.label('MonitorTitle', 'Radio', ui.at(16, -8, 200, 36, 'top_left'), size=22),
    s.object('Bars', [ui.at(0, 16, 480, 24, 'bottom')]),
    s.object('Bar', [ui.at(0, 0, 480, 24, 'bottom_left'), s.component('Image', { color: '#f2a950', fill: 'FromLeft' }),
                     s.component('ImageFillTwoSide', { image: '.', rectangle: '../Bars' })], more={ active: false }),
    ui.button('SignalPlay', 'Play', ui.at(-16, -8, 120, 44, 'top_right'), s.call('/CanvasEx/Monitor', 'OnClickPlayButton'), size=22),
  ]),
  ui.image('Clue', ui.at(0, 0, 720, 480), color='#ffffff') + { active: false },
  // Closes a clue picture or puts back a model in hand: under the clue, and visible without it.
  s.object('ClueFrame', [ui.at(0, 0, 720, 480)], [
    ui.button('Close', 'Close', ui.at(0, 40, 200, 60, 'bottom'), s.call('/CanvasEx', 'RadarCanvasController.CloseUIInteract'), primary=true) + { active: false },
  ]),
  s.object('Word', [ui.at(0, 0, 300, 50), s.component('FloatingWordsComponentMgr', {
    ParticleTemplate: './Particle', TxtSource: './Text', GeneratingWordsTime: 0.15, ControlSpeed: 1.5, DestroyTime: 0.8,
    RangeAddAlpha: -0.4,
  })], [
    ui.label('Text', '', ui.fill(), size=34, align='Center', color='#f2a950', bold=true),
    ui.label('Particle', '', ui.at(0, 0, 300, 50), size=34, align='Center', color='#f2a950') + { active: false, components+: [s.component('FloatingWordsComponent')] },
  ], more={ active: false }),
  s.object('Radar', [ui.at(-40, 40, 300, 300, 'bottom_right'), s.component('Image', { color: '#112036' }),
                     s.component('RadarMonitorComponent', { ImagePlayer: './Ground/You', UIRectTrans: '.', UIGroundTransform: './Ground',
                                                            VoicePointTemplate: './Ground/Point', FirstEnable: true,
                                                            CanvasCtrl: '/CanvasEx' })], [
    ui.label('RadarTitle', 'Map', ui.at(16, -8, 200, 36, 'top_left'), size=22),
    s.object('Ground', [ui.fill()], [
      ui.image('You', ui.at(0, 0, 16, 16), '#f2a950', 'Pictures/UI/Dot'),
      ui.image('Point', ui.at(0, 0, 12, 12), '#e9eef3', 'Pictures/UI/Dot') + { active: false },
    ]),
    ui.button('RadarPlay', 'Show', ui.at(-16, -8, 120, 44, 'top_right'), s.call('/CanvasEx', 'RadarCanvasController.PlaySound'), size=22),
  ]),
  brain,
]) + { components+: [
  s.component('RadarCanvasController', { LstRaderMonitor: ['./Radar'], ImgInteract: './Clue', CloseBtn: './ClueFrame/Close', PlayerFPSPerson: '/Player',
                                         NeedTimeToOpen: 0.2, TimeToShowCloseBtn: 1, TimeToChangeScene: 1.5, IndexOfNextScene: selfIndex }),
  s.component('RadarCanvasFloatingWordTrigger', { FloatingWordTemplate: './Word', FloatToDestination: './WordSpot',
                                                  DefaultStartFloatingTrans: './WordSpot', m_MainCamera: '/Player/Eye' }),
] };

[
  s.asset('Data/KeyWordData', { KeyWordDataList: [{ m_ID: 1, m_Word: 'ledger', UnlockType: 'KeyWordUnlockType_Item', NeedFloat: false },
                                                   { m_ID: 2, m_Word: 'boot', UnlockType: 'KeyWordUnlockType_Item', NeedFloat: false }] }),
  s.asset('Data/LevelMemoryPieceData', { LevelMemoryPieceDataList: [{ m_Name: 'Harbour office', m_UnlockData: [{ id: 1 }] }] }),
  s.asset('Data/AudioMemoryPieceData', { AudioMemoryPieceDataList: [{ m_Name: 'Radio call', m_UnlockData: [{ id: 1 }] }] }),
  s.asset('Data/InteractItemData', { ItemList: [{ m_ID: 1, m_Name: 'Store room', m_IsUnlocked: true }] }),
  s.file('Resources/Hub/RoomSound.playable', t.timeline([], seconds=8)),
  s.scene('HubWalk', [
    s.object('Brain', [s.component('KeyWordsSystem')]),
    s.object('Sun', [s.component('Light', { kind: 'Directional', intensity: 1.1 })], more={ rotation: [50, 30, 0] }),
    s.object('Fill', [s.component('Light', { kind: 'Ambient', intensity: 0.35 })]),
    block('Floor', [0, -0.5, 0], [12, 1, 12], '#2b3a4f', [s.component('SoundRoomComponent')]),
    // The radio, a sound source that the map shows.
    block('Radio', [3.5, 0.3, 3.8], [0.6, 0.4, 0.3], '#93a4b8', [s.component('InteractObjectComponent', { TextForInteracting: 'Radio' })]),
    block('BackWall', [0, 2, 4.5], [12, 5, 0.2], '#3d4d63'),
    notify('Board', -2.5, {}),
    notify('Ledger', 2.5, { SpPicture: 'Pictures/Hub/Ledger', InteractionObjectUnlockKeywordID: 1 }),
    // The office clock on the left, stopped at six: a click sets it turning.
    block('Clock', [-5, 1.7, 3], [0.7, 0.7, 0.1], '#e9e1cf', [s.component('InteractObjectComponent', {
      TextForInteracting: 'The office clock, stopped at six', AngleToTurn: 2,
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
    s.object('RoomSound', [s.component('MovableRoomSoundComponent'), s.component('MovableTimeLine'),
                           t.director('Hub/RoomSound')]),
    s.object('Player', [s.component('CharacterMover', { radius: 0.3, height: 1.8 }),
                        s.component('FirstPersonController', { ViewCamera: './Eye' }),
                        s.component('PlayerRaycastComponent', { LayerMaskToCheck: ['ClickableLayer'], MaxRaycastDistance: 8,
                                                                TextInteract: '/CanvasEx/Prompt', InteractionObjectPoint: '/Player/Eye/Hand' }),
                        s.component('PlayerInRoom')],
             [s.object('Eye', [s.component('Camera', { background: '#0b1626' })], [s.object('Hand', more={ position: [0, -0.2, 1.4] })],
                       more={ tag: 'MainCamera', position: [0, 0.7, 0] })],
             more={ tag: 'PlayerInRoom', position: [0, 1, 0] }),
    canvas,
  ]),
]
