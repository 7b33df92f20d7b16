// What the lighthouse set (2102) makes of a chapter: its scene, story and forced timelines in the set's own bundles,
// the tabbed special answer panel, room music, the flow of the set's fixed steps, and the burn at dawn.
local s = import 'scene.libsonnet';
local g = import 'graph.libsonnet';
local t = import 'timeline.libsonnet';
local sound = import 'sound.libsonnet';
local ui = import 'ui.libsonnet';
local chapter = import 'chapter.libsonnet';
local screen = import 'level_screen.libsonnet';
local special = import 'special_panels.libsonnet';

local id = 2102;
local tag = '_DLC%d_' % id;
local home = 'StreamingAssets/AssetBundles/dlc%d/' % id;
local scenes = home + 'scenes', resources = home + 'resources';
local timelines = 'StreamingAssets/AssetBundles/timelinebundle';

local capital(name) = std.asciiUpper(name[0]) + name[1:];
local two(n) = if n < 10 then '0' + n else '' + n;
local keyed(stem, q) = stem + tag + '1' + two(q + 1);
local field(n) = two(n);
local centre(rect) = [rect[0] + rect[2] / 2, 0.5, rect[1] + rect[3] / 2];

// Room music: a slow tune in each of these rooms while the listener is there and the story runs.
local tunes = {
  lamp: sound.music([[45, 52, 60, 64], [41, 48, 57, 65], [43, 50, 59, 62], [40, 47, 55, 64]], 5),
  kitchen: sound.music('calm', 4, -3),
};

// The flow of the set's steps through this scene. Step 1 is the story with its answers; steps 2 and 4 replay the
// scene with a forced timeline, whose name in the player's language is the text of the step's own name.
local step = g.node('GetCurrentFlowStatusLogic');
local flow(play) = {
  FlowStatus_AnswerSuccess: g.when(g.node('GotoNextFlowStatus'),
                                   g.node('GotoLevelByName', [g.get(g.node('GetCurrentFlowStatusLogic'), 'strSenceName')])),
  FlowStatus_GameStart: g.when(g.eq(g.get(step, 'StatusType'), 1), [
    // The listener is put in its place as soon as this returns, so the place is chosen first: the kitchen at the end
    // of the night, the boathouse at dawn.
    g.when(g.eq(g.get('$GlobalManager', 'CurrentFlowStatusLogicIndex'), 2),
           g.node('PrepareNextViedo'),
           g.set(g.find('ForceTimelinePlayerPos'), 'SceneObject.position', centre(play.rooms.boathouse.rect))),
    g.wait(1),
    g.node('PlayTimeline', [g.node('GetTextByTag', [g.get(g.node('GetCurrentFlowStatusLogic'), 'strParam1')])]),
  ]),
};

// The night's picture over the plan, which burns away into the dawn's at the end of the last forced timeline.
local burnSeconds = 6;
local pictures(play) =
  local size = [play.plan[2] + 8, play.plan[3] + 8];
  local middle = [play.plan[0] + play.plan[2] / 2, 2, play.plan[1] + play.plan[3] / 2];
  s.object('Burn', [], [
    s.object('Dawn', [s.component('SpriteRenderer', { size: size, color: '#f4d9a8', sorting_layer: 'Effect', sorting_order: 20 })],
             more={ position: middle, rotation: [90, 0, 0], active: false }),
    s.object('Night', [s.component('SpriteRenderer', { size: size, color: '#0d1b2e', sorting_layer: 'Effect', sorting_order: 21,
                                                       materials: ['Materials/Burn'] })],
             more={ position: middle, rotation: [90, 0, 0], active: false }),
  ]);
local burnTrack(start) = t.track('Burn', '/Burn', [
  t.clip('SecondDLCEndingLogicAsset', start, burnSeconds, { ExposedNormalImageGo: '/Burn/Night', ExposedBurnedImageGo: '/Burn/Dawn' }),
]);

// The scene's objects, changed for the set. Its own objects come first, so that the graph finds them as it is read.
local setScene(play, kinds, objects) = [
  // Where the listener stands while the forced timelines play.
  s.object('ForceTimelinePlayerPos', more={ position: centre(play.rooms.kitchen.rect) }),
  pictures(play),
] + [
  if o.name == 'Level' then o { components: [if c.type == 'GameMgr' then c { DlcVersionTag: id } else c for c in o.components] }
  else if o.name == 'UIRoot' then o {
    components: [if c.type == 'UIRoot' then c { AnswerPanel: './SpecialAnswerPanel', SpecialAnswerPanel: './SpecialAnswerPanel' } else c
                 for c in o.components],
    children+: [special.frame(kinds)],
  }
  else if o.name == 'Rooms' then o {
    children: [
      if std.objectHas(tunes, std.asciiLower(r.name)) then r {
        children: [if c.name == 'Trigger' then c { components+: [s.component('DLCRoomMusicController', {
          PlayAMBEvent: 'Play_Music_' + r.name, StopAMBEvent: 'Stop_Music_' + r.name,
        })] } else c for c in r.children],
      } else r
      for r in o.children
    ],
  }
  else o
  for o in objects
];

local units(list) = if std.isArray(list) then std.flatMap(units, list) else [list];

// A unit of the chapter's own, moved into the set's bundles.
local intoSet(play, kinds, unit) =
  local sceneFile = 'Resources/Scenes/' + play.name + '.scene';
  (if std.objectHas(unit, 'files') then
     local rest = { [p]: unit.files[p] for p in std.objectFields(unit.files) if p != sceneFile };
     (if std.length(std.objectFields(rest)) > 0 then { files: rest } else {}) +
     (if std.objectHas(unit.files, sceneFile) then
        s.bundled(scenes, play.name + '.scene', { objects: setScene(play, kinds, unit.files[sceneFile].objects) })
      else {})
   else {}) +
  (if std.objectHas(unit, 'bundles') then
     { bundles: { [if b == timelines then resources else b]: unit.bundles[b] for b in std.objectFields(unit.bundles) } }
   else {}) +
  { [k]: unit[k] for k in std.objectFields(unit) if k != 'files' && k != 'bundles' };

// The sounds and timelines of a forced part, joined to the chapter's banks and put in the set's resources.
local forcedPart(play, part, last) =
  local bank(name) = std.strReplace(name, part.name, play.name);
  std.flatMap(function(unit)
    (if std.objectHas(unit, 'sounds') then [{ sounds: { [bank(b)]: unit.sounds[b] for b in std.objectFields(unit.sounds) } }] else []) +
    (if std.objectHas(unit, 'bundles') && std.objectHas(unit.bundles, timelines) then [{ bundles: { [resources]: {
      [e]: local tl = unit.bundles[timelines][e];
           local end = std.foldl(std.max, [c.start + c.duration for k in tl.tracks for c in std.get(k, 'clips', [])], 0);
           if last then tl { tracks+: [burnTrack(std.max(1, end - burnSeconds))] } else tl
      for e in std.objectFields(unit.bundles[timelines])
    } } }] else []),
    units(chapter.level(part)));

{
  tag:: tag,

  // play: the chapter as lib/chapter.libsonnet reads it. Each question has a special panel `kind` (4 to 6) and its
  // expected `key` as call-sign numbers, kind 6 its `captions`, and any its panel's fuller wording in `asked`.
  // forced: the plays of its forced timelines, in the order of the set's steps, each with the `flowName` of its step.
  // callSigns: the aliases, { en:, zh: }, in the chooser's order.
  chapter(play, forced, callSigns)::
    local kinds = [q.kind for q in play.questions];
    local level = screen.fromChapter(play { tag: tag, notes: true });
    local own = units(chapter.level(play { screen: screen.objects(level), graph: flow(play) }));
    local screenTexts = screen.unit(level).texts;
    local captions = std.flattenArrays([std.get(q, 'captions', []) for q in play.questions]);
    [intoSet(play, kinds, u) for u in own] +
    // The special panels compare with their own keys, so the answer panel's keys are left out.
    // The date and time under the time bar go by the set's id instead of "Base".
    [{ texts: { [std.strReplace(k, 'Base_', 'DLC%d_' % id)]: screenTexts[k] for k in std.objectFields(screenTexts)
                if !std.startsWith(k, 'CorrectKey') && !std.startsWith(k, 'QuestionType') } }] +
    std.flattenArrays([forcedPart(play, forced[i], i == std.length(forced) - 1) for i in std.range(0, std.length(forced) - 1)]) +
    [
      special.templates,
      { texts: special.texts + {
        [keyed('QuestionEx', q)]: std.get(play.questions[q], 'asked', play.questions[q].text) for q in std.range(0, std.length(play.questions) - 1)
      } + {
        [keyed('CorrectKey', q)]: local text = std.join('', [field(k) for k in play.questions[q].key]); { en: text, zh: text }
        for q in std.range(0, std.length(play.questions) - 1)
      } + {
        [keyed('Alias', a)]: callSigns[a] for a in std.range(0, std.length(callSigns) - 1)
      } + {
        [keyed('Special', c)]: captions[c] for c in std.range(0, std.length(captions) - 1)
      } + {
        [forced[i].flowName]: { en: forced[i].name + '_en', zh: forced[i].name + '_zh' } for i in std.range(0, std.length(forced) - 1)
      } + {
        // The last panel's Next leads back to the first.
        ui26: { en: 'First question', zh: '回到第一题' },
      } },
      sound.bank(play.name + '_Common', { ['Music_' + capital(r)]: sound.score(tunes[r]) + { volume: -9 } for r in std.objectFields(tunes) }, {
        ['Stop_Music_' + capital(r)]: [{ action: 'stop', sound: 'Music_' + capital(r), fade: 1.2 }] for r in std.objectFields(tunes)
      }),
      s.file('Resources/Materials/Burn.material', { shader: 'Shaders/Effects/Burn' }),
    ],
}
