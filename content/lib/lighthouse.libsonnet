// What the lighthouse set (2102) adds to a chapter of a set (lib/chapter.libsonnet): the call signs that its special
// panels answer with, the flow of the set's fixed steps through the scene, the forced timelines that replay it after
// the answers, and the burn at dawn.
local s = import 'scene.libsonnet';
local g = import 'graph.libsonnet';
local t = import 'timeline.libsonnet';
local chapter = import 'chapter.libsonnet';
local screen = import 'level_screen.libsonnet';

local id = 2102;
local tag = '_DLC%d_' % id;
local home = 'StreamingAssets/AssetBundles/dlc%d/' % id;
local scenes = home + 'scenes', resources = home + 'resources';

local two(n) = if n < 10 then '0' + n else '' + n;
// The keys of the set's one chapter, level 1.
local keyed(stem, q) = stem + tag + '1' + two(q + 1);
local centre(rect) = [rect[0] + rect[2] / 2, 0.5, rect[1] + rect[3] / 2];

// Where the listener stands in a forced part: the middle of the room that the part names for it.
local stand(play, part) = centre(play.rooms[part.listener.room].rect);

// The flow of the set's steps through this scene. Step 1 is the story with its answers; steps 2 and 4 replay the
// scene with the two forced parts, whose timeline in the player's language is the text of the step's own name.
local step = g.node('GetCurrentFlowStatusLogic');
local flow(play, forced) = {
  FlowStatus_AnswerSuccess: g.when(g.node('GotoNextFlowStatus'),
                                   g.node('GotoLevelByName', [g.get(g.node('GetCurrentFlowStatusLogic'), 'strSenceName')])),
  FlowStatus_GameStart: g.when(g.eq(g.get(step, 'StatusType'), 1), [
    // The listener is put in its place as soon as this returns, so the place of the step's part is chosen first.
    g.when(g.eq(g.get('$GlobalManager', 'CurrentFlowStatusLogicIndex'), 2),
           g.node('PrepareNextViedo'),
           g.set(g.find('ForceTimelinePlayerPos'), 'SceneObject.position', stand(play, forced[1]))),
    // The level manager hides the screen's panels, but not the tabs under the questions.
    g.call(g.find('RightModePanel'), 'SceneObject.SetActive', [false]),
    g.wait(1),
    g.node('PlayTimeline', [g.node('GetTextByTag', [g.get(g.node('GetCurrentFlowStatusLogic'), 'strParam1')])]),
  ]),
};

// A veil of night over the plan, which burns away into the paler blue of dawn at the end of the last forced timeline.
local burnSeconds = 6;
local pictures(play) =
  local size = [play.plan[2] + 24, play.plan[3] + 16];
  local middle = [play.plan[0] + play.plan[2] / 2, 2, play.plan[1] + play.plan[3] / 2];
  s.object('Burn', [], [
    s.object('Dawn', [s.component('SpriteRenderer', { size: size, color: '#3d5f8f70', sorting_layer: 'Effect', sorting_order: 20 })],
             more={ position: middle, rotation: [90, 0, 0], active: false }),
    s.object('Night', [s.component('SpriteRenderer', { size: size, color: '#050b14c8', sorting_layer: 'Effect', sorting_order: 21,
                                                       materials: ['Materials/Burn'] })],
             more={ position: middle, rotation: [90, 0, 0], active: false }),
  ]);
local burnTrack(start) = t.track('Burn', '/Burn', [
  t.clip('SecondDLCEndingLogicAsset', start, burnSeconds, { ExposedNormalImageGo: '/Burn/Night', ExposedBurnedImageGo: '/Burn/Dawn' }),
]);

// The scene's objects with the set's own before them, so that the graph finds them as it is read.
local setScene(play, forced, objects) = [
  // Where the listener stands while the forced timelines play; the flow moves it for the second.
  s.object('ForceTimelinePlayerPos', more={ position: stand(play, forced[0]) }),
  pictures(play),
] + objects;

local units(list) = if std.isArray(list) then std.flatMap(units, list) else [list];

// A unit of the chapter's own, its scene given the set's objects.
local withSetObjects(play, forced, unit) =
  local entry = play.name + '.scene';
  if std.objectHas(unit, 'bundles') && std.objectHas(unit.bundles, scenes) && std.objectHas(unit.bundles[scenes], entry) then
    unit { bundles+: { [scenes]+: { [entry]: { objects: setScene(play, forced, unit.bundles[scenes][entry].objects) } } } }
  else unit;

// The sounds and timelines of a forced part, its sounds joined to the chapter's banks; its scene is not wanted.
local forcedPart(play, part, last) =
  local bank(name) = std.strReplace(name, part.name, play.name);
  std.flatMap(function(unit)
    (if std.objectHas(unit, 'sounds') then [{ sounds: { [bank(b)]: unit.sounds[b] for b in std.objectFields(unit.sounds) } }] else []) +
    (if std.objectHas(unit, 'bundles') && std.objectHas(unit.bundles, resources) then [{ bundles: { [resources]: {
      [e]: local tl = unit.bundles[resources][e];
           local end = std.foldl(std.max, [c.start + c.duration for k in tl.tracks for c in std.get(k, 'clips', [])], 0);
           if last then tl { tracks+: [burnTrack(std.max(1, end - burnSeconds))] } else tl
      for e in std.objectFields(unit.bundles[resources])
    } } }] else []),
    units(chapter.level(part)));

{
  set:: chapter.inSet(id),

  // play: a chapter of this set (`set: lighthouse.set`), whose kind 6 questions also give the `captions` of their rows.
  // forced: the plays of its two forced timelines, in the order of the set's steps, each with the `flowName` of its
  // step and the room where the listener hears it as its `listener`.
  // callSigns: the aliases, { en:, zh: }, in the chooser's order.
  chapter(play, forced, callSigns)::
    local level = screen.fromChapter(play { notes: true });
    local own = units(chapter.level(play { screen: screen.objects(level), graph: flow(play, forced) }));
    local captions = std.flattenArrays([std.get(q, 'captions', []) for q in play.questions]);
    [withSetObjects(play, forced, u) for u in own] + [screen.unit(level)] +
    std.flattenArrays([forcedPart(play, forced[i], i == std.length(forced) - 1) for i in std.range(0, std.length(forced) - 1)]) +
    [
      { texts: {
        [keyed('Alias', a)]: callSigns[a] for a in std.range(0, std.length(callSigns) - 1)
      } + {
        [keyed('Special', c)]: captions[c] for c in std.range(0, std.length(captions) - 1)
      } + {
        [forced[i].flowName]: { en: forced[i].name + '_en', zh: forced[i].name + '_zh' } for i in std.range(0, std.length(forced) - 1)
      } + {
        // The last panel's Next leads back to the first.
        ui26: { en: 'First question', zh: '回到第一题' },
      } },
      s.file('Resources/Materials/Burn.material', { shader: 'Shaders/Effects/Burn' }),
    ],
}
