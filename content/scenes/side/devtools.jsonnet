// The developer tools, each in a small scene of its own: the replay tool, the microphone test, the overlays, the
// command table, the quiz prototype and the save test screen, which also opens the hub's desk from a known record.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet';

local camera = s.object('Main Camera', [{ type: 'Camera', background: '#0b1626', orthographic: true, orthographic_size: 5 }],
                        more={ tag: 'MainCamera', position: [0, 0, -10] });
local heading(text) = ui.title('Heading', text, ui.at(80, -60, 1200, 70, 'top_left'));
local button(name, text, x, y, target, method, arg=null) =
  ui.button(name, text, ui.at(x, y, 300, 80, 'top_left'), s.call(target, method, arg));
local menu = s.object('Menu', [s.component('SideSceneMenu')]);
local done = button('BackBtn', 'Done', 80, -960, '/Menu', 'Open', 'SideScenes');

// A recorded actor: a group tagged for the recorder, with two members that it moves.
local actor(name, x) = s.template('Prefabs/Actor/' + name, s.object(name, [
  s.component('ReplayParentObject', { mTemplateName: name, entityType: 'Player' }),
], [
  s.object('Body', [], [s.object('Skin', [{ type: 'MeshRenderer' }])]),
  s.object('Hand', [s.component('ReplayObject', { entityType: 'Player' }), { type: 'WorldText', text: name, size: 0.5 }],
           more={ position: [0, 0, 0] }),
  s.object('Foot', [s.component('ReplayObject')], more={ position: [0, -1, 0] }),
], more={ tag: 'ReplayObjectParent', position: [x, 0, 0] }));

[
  ui.pictures,
  actor('Ozrin', -3),
  actor('Quenby', 0),
  actor('Harvold', 3),
  s.scene('ReplayTool', [
    camera,
    menu,
    s.object('Tool', [s.component('ReplayManager', { txtTimePosition: '/Canvas/Tick', txtReplaySystemMsg: '/Canvas/Status' }),
                      s.component('ReplayRecordController'), s.component('ReplayPlayController')]),
    s.object('Stage', [s.component('AnimationStage')]),
    s.object('Level', [s.component('GameMgr')]),
    ui.canvas('Canvas', [
      heading('Replay tool'),
      button('RecordBtn', 'Record', 80, -160, '/Tool', 'StartRecording'),
      button('SaveBtn', 'Save', 400, -160, '/Tool', 'SaveRecordToFile'),
      button('ReplayBtn', 'Replay', 720, -160, '/Tool', 'LoadRecordFromFile'),
      button('PlayBtn', 'Start level', 1040, -160, '/Level', 'StartGame'),
      ui.label('Tick', '0', ui.at(80, -280, 400, 50, 'top_left')),
      ui.label('Status', '', ui.at(80, -340, 1600, 50, 'top_left')),
      done,
    ]),
  ]),

  s.scene('Test', [
    camera,
    menu,
    s.object('Microphone', [s.component('MicrophoneManager', { RECORD_TIME: 3 })]),
    ui.canvas('Canvas', [
      heading('Microphone test'),
      s.object('Screen', [ui.fill(), s.component('Test', {
        RecordProgress: '/Canvas/Screen/RecordingPanel/RecordProgress', PlayProgress: '/Canvas/Screen/RecordingPanel/PlayProgress',
        PlayBtn: '/Canvas/Screen/RecordingPanel/PlayRecordBtn', TimeText: '/Canvas/Screen/RecordingPanel/Time',
        RecordingPanel: '/Canvas/Screen/RecordingPanel', GameUI: '/Canvas/Screen/GameUI',
      })], [
        s.object('RecordingPanel', [ui.fill()], [
          button('RecordBtn', 'Record', 80, -160, '/Canvas/Screen', 'StartRecord'),
          button('PlayRecordBtn', 'Play', 400, -160, '/Canvas/Screen', 'PlayRecord'),
          button('UseBtn', 'Use in story', 720, -160, '/Canvas/Screen', 'FindUGCAsset'),
          ui.slider('RecordProgress', ui.at(80, -300, 600, 40, 'top_left'), 0),
          ui.slider('PlayProgress', ui.at(80, -360, 600, 40, 'top_left'), 0),
          ui.label('Time', '0.00/3.00', ui.at(80, -420, 400, 50, 'top_left')),
        ]),
        s.object('GameUI', [ui.fill()], [ui.label('Done', 'The recording is in the story.', ui.at(80, -500, 900, 50, 'top_left'))],
                 more={ active: false }),
      ]),
      done,
    ]),
  ]),

  s.scene('DevOverlays', [
    camera,
    menu,
    s.object('Room', [s.component('RoomInfoLog')], [s.object('Covers_1', [], [s.object('Lid', more={ position: [1, 0, 0] })])]),
    s.object('Points', [], [s.object('P' + i, more={ position: [std.cos(i) * 3, std.sin(i) * 3, 0] }) for i in std.range(0, 6)]),
    s.object('Lines', [{ type: 'LineRenderer', width: 4 },
                       s.component('TestLines', { PointTransformList: ['/Points/P' + i for i in std.range(0, 6)] })]),
    s.object('Console', [s.component('DebugCommandRunner')]),
    // The frame-rate marker that `ShowFPS::Instance` finds here instead of making one.
    s.object('Fps', [s.component('ShowFPS')]),
    ui.canvas('Canvas', [
      heading('Overlays and commands'),
      ui.label('Memory', '', ui.at(80, -160, 1400, 260, 'top_left'), 26) + { components+: [s.component('MemoryCheck', { TxtMemory: '.' })] },
      button('StepOff', 'step 0', 80, -480, '/Console', 'Run', 'step 0'),
      button('BadGoto', 'goto x', 400, -480, '/Console', 'Run', 'goto x'),
      done,
    ]),
  ]),

  s.scene('proto', [
    camera,
    menu,
    s.object('Report', [s.component('ReportManager')]),
    s.object('Sentences', [s.component('TextManager')], [
      s.object('S' + i, [{ type: 'WorldText', text: t, size: 0.4 }], more={ active: false, position: [0, 3 - i, 0] })
      for i in std.range(0, 2)
      for t in [['The night was quiet.', 'The ferry left at six.', 'Nobody came back.'][i]]
    ]),
    s.object('Restart', [s.component('RestartManager')], [
      s.object('Panel', [{ type: 'WorldText', text: 'Wrong. Press restart.', size: 0.4 }], more={ active: false, position: [0, -3, 0] }),
    ]),
    s.object('Options', [], [
      s.object('Right', [{ type: 'WorldText', text: 'At six', size: 0.5 }, { type: 'BoxCollider2D', size: [2, 0.8] },
                         s.component('OptionClick', { Correct: true })],
               [s.object('Reply', [{ type: 'WorldText', text: 'Yes.', size: 0.3 }], more={ active: false, position: [0, -0.6, 0] })],
               more={ position: [-3, 0, 0] }),
      s.object('Wrong', [{ type: 'WorldText', text: 'At nine', size: 0.5 }, { type: 'BoxCollider2D', size: [2, 0.8] },
                         s.component('OptionClick', { Correct: false })],
               [s.object('Reply', [{ type: 'WorldText', text: 'No.', size: 0.3 }], more={ active: false, position: [0, -0.6, 0] })],
               more={ position: [3, 0, 0] }),
    ]),
    ui.canvas('Canvas', [
      button('RestartBtn', 'Restart', 80, -960, '/Report', 'restartgame'),
      button('BackBtn', 'Done', 400, -960, '/Menu', 'Open', 'SideScenes'),
    ]),
  ]),

  s.scene('ProtoStart', [
    camera,
    menu,
    s.object('Start', [s.component('StartSceneController')]),
    ui.canvas('Canvas', [heading('Quiz prototype'), ui.label('Hint', 'Press Space to begin.', ui.at(80, -160, 900, 50, 'top_left'))]),
  ]),
  s.scene('SaveProcessTest', [
    camera,
    menu,
    s.object('Watcher', [s.component('DebugEnableComponent')]),
    ui.canvas('Canvas', [
      heading('Save steps'),
      s.object('Screen', [ui.fill(), s.component('GameSaveProcessTest', {
        BtnNewGame: '/Canvas/Screen/NewBtn', BtnLoadGame: '/Canvas/Screen/LoadBtn', BtnSelectLevel: '/Canvas/Screen/SelectBtn',
        BtnOutFinished: '/Canvas/Screen/OutBtn', BtnLevelFinished: '/Canvas/Screen/LevelBtn',
        BtnEstimationFinished: '/Canvas/Screen/EstimationBtn', inputFieldSelectLevel: '/Canvas/Screen/Level',
        TxtInfoEvent: '/Canvas/Screen/Info', StrSceneNameOfEstimation: 'SideScenes',
      })], [
        ui.button('NewBtn', 'New game', ui.at(80, -160, 300, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickNewGame')) + { active: false },
        ui.button('LoadBtn', 'Load game', ui.at(400, -160, 300, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickLoadGame')) + { active: false },
        ui.button('SelectBtn', 'Select level', ui.at(720, -160, 300, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickSelectLevel')) + { active: false },
        ui.button('OutBtn', 'Front finished', ui.at(80, -260, 300, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickOutFinished')),
        ui.button('LevelBtn', 'Level finished', ui.at(400, -260, 300, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickLevelFinished')),
        ui.button('EstimationBtn', 'Estimation finished', ui.at(720, -260, 300, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickEstimationFinished')),
        ui.field('Level', 'Level number', ui.at(80, -360, 300, 70, 'top_left'), '2'),
        ui.button('SaveBtn', 'Save at level', ui.at(400, -360, 300, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickSaveGame')),
        ui.label('Info', '', ui.at(80, -460, 900, 50, 'top_left')),
      ]),
      ui.button('EstimateBtn', 'Go to the estimation', ui.at(80, -960, 400, 80, 'top_left'), s.call('/Canvas/Screen', 'OnClickGotoEstimation')),
      ui.button('DeskBtn', 'The desk after the harbour', ui.at(520, -960, 480, 80, 'top_left'), s.call('/HubTest', 'FinishScene')),
    ]),
    // The hub from a known record: the harbour just finished, its opening log heard.
    s.object('HubKeeper', [s.component('GameSaveAndLoadComponent')]),
    s.object('HubTest', [s.component('KestrumSceneTest', {
      SaveLoadCom: '/HubKeeper', SceneName: 'New_room',
      SaveData: { HallFirst: true, LevelChooseListened: true, JustFinished: true, LevelFirstAudio: true },
    })]),
  ]),
  // A picture of a desktop for the backdrop, in the content folder's root where the backdrop looks for it.
  s.file('desktop.png', '<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540"><rect width="960" height="540" fill="#17304d"/>' +
                        '<rect x="40" y="40" width="120" height="90" rx="8" fill="#c8d5e2"/><rect x="40" y="160" width="120" height="90" rx="8" fill="#93a4b8"/>' +
                        '<rect x="0" y="500" width="960" height="40" fill="#0b1626"/></svg>'),
  s.scene('DesktopBackdrop', [
    camera,
    menu,
    ui.canvas('Canvas', [
      s.object('Backdrop', [ui.fill(), { type: 'Image', color: '#ffffff00' }]),
      s.object('Shot', [s.component('DesktopScreenShot', { BackgroundImage: '/Canvas/Backdrop', ABtnGo: '/Canvas/GoBtn', UIRoot: '/Canvas' })]),
      ui.button('GoBtn', 'To the microphone test', ui.at(0, 120, 460, 80, 'bottom'), s.call('/Canvas/Shot', 'GotoNextScene')) +
        { components+: [{ type: 'CanvasGroup', alpha: 0 }] },
    ]),
  ]),
]
