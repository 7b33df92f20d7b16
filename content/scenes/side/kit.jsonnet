// Playgrounds for the two walkers: the character kit seen from above, and its props.
local s = import 'lib/scene.libsonnet', ui = import 'lib/ui.libsonnet', sound = import 'lib/sound.libsonnet';

local menu = s.object('Menu', [s.component('SideSceneMenu')]);
local done = ui.button('BackBtn', 'Done', ui.at(80, 80, 260, 70, 'bottom_left'), s.call('/Menu', 'Open', 'SideScenes'));

[
  ui.pictures,
  s.file('Resources/Sounds/SideKit/Step.wav', sound.step('wood')),
  s.file('Resources/Sounds/SideKit/Knock.wav', sound.knock),
  s.file('Resources/Sounds/SideKit/Open.wav', sound.doorOpen),
  s.file('Resources/Sounds/SideKit/Shut.wav', sound.doorClose),
  s.scene('KitPlayground', [
    s.object('Main Camera', [{ type: 'Camera', background: '#0b1626' },
                             s.component('CameraController', { Targets: ['/Hero'], FollowingStyle: 'Loose', Offset: [0.5, 10, -6] })],
             more={ tag: 'MainCamera', position: [0.5, 10, -6], rotation: [55, 0, 0] }),
    menu,
    s.object('Floor', [{ type: 'BoxCollider', size: [40, 0.1, 40] }, { type: 'MeshRenderer', shape: 'Plane', color: '#17304d' }],
             more={ position: [0, -0.05, 0], scale: [2, 1, 2] }),
    s.object('Hero', [s.component('Subject', { Stats: { Health: { Max: 100, Actual: 100 } } }),
                      s.component('PlayerController'), { type: 'AudioSource' },
                      s.component('StepSound', { StepAudioClip: 'Sounds/SideKit/Step', AS: '.' }),
                      { type: 'MeshRenderer', shape: 'Capsule', color: '#f2a950' }], more={ position: [0, 1, 0] }),
    s.object('Door', [{ type: 'AudioSource' }, s.component('DoorSoundController', {
      keyKnockOn: 'K', keyOpen: 'O', KnockSound: 'Sounds/SideKit/Knock', OpenSound: 'Sounds/SideKit/Open', ShutSound: 'Sounds/SideKit/Shut',
    }), { type: 'MeshRenderer', shape: 'Cube', color: '#c8d5e2' }], more={ position: [3, 1, 3], scale: [1, 2, 0.2] }),
    s.object('Button', [{ type: 'BoxCollider', is_trigger: true, size: [1, 2, 1] }, s.component('ButtonScript'),
                        { type: 'MeshRenderer', shape: 'Cylinder', color: '#93a4b8' }], more={ position: [-3, 0.2, 3], scale: [0.6, 0.2, 0.6] }),
    s.object('Screen', [{ type: 'MeshRenderer' }, s.component('ComputerChangeMaterialComponent', { MaterialIndex: 0 })],
             more={ position: [0, 1, 5] }),
    s.object('Box', [{ type: 'BoxCollider', size: [1, 1, 1] }, { type: 'MeshRenderer', enabled: false }, s.component('ClickEmpty', { Options: '/Box/Options' })],
             [s.object('Options', [{ type: 'WorldText', text: 'Options', size: 0.4 }])], more={ position: [-3, 0.5, -2] }),
    ui.canvas('Canvas', [
      ui.label('Hint', 'W A S D walk and the camera follows. At the door K knocks and O opens; E presses the button.', ui.at(80, -60, 1500, 50, 'top_left')),
      ui.button('Look', 'Swap the screen', ui.at(-80, -80, 320, 70, 'top_right'), s.call('/Screen', 'ChangeIDMaterial')),
      done,
    ]),
  ]),
  s.scene('WalkerPlayground', [
    s.object('Main Camera', [{ type: 'Camera', background: '#0b1626' }],
             more={ tag: 'MainCamera', position: [0, 12, -8], rotation: [55, 0, 0] }),
    menu,
    s.object('Walkable', [s.component('NavMesh', { floors: [[-8, -8, 16, 16]] })]),
    s.object('Floor', [{ type: 'BoxCollider', size: [40, 0.1, 40] }, { type: 'MeshRenderer', shape: 'Plane', color: '#17304d' }],
             more={ position: [0, -0.05, 0], scale: [2, 1, 2] }),
    s.object('Walker', [{ type: 'CapsuleCollider', radius: 0.3, height: 1.6, center: [0, 0.8, 0] },
                        { type: 'Body', use_gravity: false },
                        s.component('NavAgent', { speed: 2.4, stopping_distance: 0.3, update_rotation: false }),
                        s.component('ThirdPersonCharacterEx'), s.component('ThirdPersonUseController'),
                        { type: 'MeshRenderer', shape: 'Capsule', color: '#f2a950' }]),
    ui.canvas('Canvas', [
      ui.label('Hint', 'The walker goes where it is sent.', ui.at(80, -60, 1200, 50, 'top_left')),
      ui.button('Send', 'Send it to the corner', ui.at(-80, -80, 420, 70, 'top_right'), s.call('/Walker', 'OnClickMove', [4, 0, 4])),
      done,
    ]),
  ]),
]
