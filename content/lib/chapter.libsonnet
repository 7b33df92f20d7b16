// A chapter written like a play, and everything a level needs derived from it. See docs/chapters.md.
local s = import 'lib/scene.libsonnet';
local sound = import 'lib/sound.libsonnet';
local t = import 'lib/timeline.libsonnet';
local a = import 'lib/animation.libsonnet';
local g = import 'lib/graph.libsonnet';
local ui = import 'lib/ui.libsonnet';

local languages = ['en', 'zh'];
local bankSuffix = { en: '_ENG', zh: '_CHS' };

// The look: a surveyor's plan by lamplight.
local ink = '#0d1b2e';
local floorInk = '#14284a';
local litInk = '#24426e';
local wallInk = '#c9d6e8';
local amber = '#f2a541';

local pi = 3.141592653589793;
local walkPace = 1.1;  // metres a second
local lineGap = 0.45;  // seconds between one speaker and the next
local standRadius = 0.9;

local capital(name) = std.asciiUpper(name[0]) + name[1:];
local centre(rect) = [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2];
local dist(p, q) = std.sqrt(std.pow(p[0] - q[0], 2) + std.pow(p[1] - q[1], 2));
local at(p, y=0) = [p[0], y, p[1]];
local flat = [90, 0, 0];

// Checks that make a bad chapter fail the build with a message that names the fault.
local need(ok, message) = if ok then true else error message;
local lookup(level, kind, table, key) =
  if std.objectHas(table, key) then table[key] else error '%s: unknown %s "%s"' % [level, kind, key];

{
  voices:: sound.voices,

  // A line of `who`, in both languages.
  say(who, en, zh):: { say: who, en: en, zh: zh },
  // `who` walks to a room, through the doors between.
  walk(who, to):: { walk: who, to: to },
  wait(seconds):: { wait: seconds },
  // The thread goes on from this story second, or from now when it is already later.
  from(seconds):: { from: seconds },
  // On a first play, the tips window shows the tutorial text of that index for a while; the thread goes on at once.
  tip(index, seconds=6):: { tip: index, seconds: seconds },
  // The story sends the level's graph this event at this point, once a run, and the run remembers it as sent.
  cue(event):: { cue: event },
  // On a first play, the story stops here until the player resumes it; the thread goes on at once.
  pause():: { pause: true },
  // On a first play, the questions' function is switched on or off here.
  questions(open):: { questions: open },
  // On a first play, the level screen's tutorial object of that type is shown or hidden here.
  show(type, shown=true):: { show: type, shown: shown },
  // On a first play, the tutorial object of that type is shown beside `who` for a while, following them as they walk,
  // `offset` screen pixels from them; `who` needs a `guide` type in the cast.
  follow(who, type, seconds, offset=[0, 60]):: { follow: who, type: type, seconds: seconds, offset: offset },

  // The bundles of a chapter set: a chapter with `set: chapter.inSet(id)` belongs to the set of that id.
  inSet(id):: {
    id: id,
    scenes: 'StreamingAssets/AssetBundles/dlc%d/scenes' % id,
    resources: 'StreamingAssets/AssetBundles/dlc%d/resources' % id,
  },

  level(play)::
    local name = play.name;
    local rooms = play.rooms;
    local roomNames = std.objectFields(rooms);
    local roomIndex = { [roomNames[i]]: i for i in std.range(0, std.length(roomNames) - 1) };
    local room(key) = lookup(name, 'room', rooms, key);
    local cast = play.cast;
    local castNames = std.objectFields(cast);
    local actorIndex = { [castNames[i]]: i for i in std.range(0, std.length(castNames) - 1) };
    local person(key) = lookup(name, 'speaker', cast, key);
    local doors = play.doors;
    // A chapter of a chapter set: its scene goes into the set's scene bundle, its timelines into its resources.
    local chapterSet = std.get(play, 'set', null);
    // A chapter played in two stages: the first up to `forced.at`, the second from there to the end, on a later visit.
    local forced = std.get(play, 'forced', null);
    local threads = play.threads + (if forced == null then [] else forced.threads);
    local firstStage = std.length(play.threads);
    // An answer is one name, a list of names, or a list of pairs of names.
    local answerNames(answer) = if std.isArray(answer) then std.flatMap(answerNames, answer) else [answer];
    local answerPlaces(answer) = if std.isArray(answer) then [answerPlaces(a) for a in answer] else actorIndex[answer];
    local doorName(d) = 'Door_%s_%s' % [d.between[0], d.between[1]];
    local checks = [need(std.length(roomNames) <= 15, name + ': at most 15 rooms')] +
                   [room(r) for d in doors for r in d.between] +
                   [room(person(c).home) for c in castNames] +
                   [room(play.listener.room)] +
                   [person(a) for q in play.questions for a in answerNames(q.answer) + answerNames(std.get(q, 'also', []))];

    // Where each person stands in a room, so that two never share a place.
    local spot(who, roomKey) =
      local c = centre(room(roomKey).rect);
      // The golden angle keeps any two people of one room well apart, however many there are.
      local angle = actorIndex[who] * 2.39996 + roomIndex[roomKey];
      [c[0] + standRadius * std.cos(angle), c[1] + standRadius * std.sin(angle)];
    local doorBetween(from, to) =
      local found = [d for d in doors if std.member(d.between, from) && std.member(d.between, to)];
      if std.length(found) > 0 then found[0] else error '%s: no door between "%s" and "%s"' % [name, from, to];

    // The sound of each line in each language.
    local lineName(thread, beat) = '%s_%s_%d_%d' % [name, capital(threads[thread][beat].say), thread, beat];
    local clipOf(thread, beat, language) =
      local b = threads[thread][beat];
      sound.speech(lineName(thread, beat), language, b[language], person(b.say).voice);

    // Runs a thread's beats in story time. A state is {time, places: {who: [room, spot]}, clips: []}.
    local runThread(language, thread, state) = std.foldl(function(st, i)
      local b = threads[thread][i];
      if std.objectHas(b, 'say') then
        local seconds = sound.seconds(clipOf(thread, i, language));
        local who = (person(b.say) + { key: b.say }).key;
        st { time: st.time + seconds + lineGap,
             clips+: [{ kind: 'line', who: who, start: st.time, seconds: seconds, sound: lineName(thread, i) }] }
      else if std.objectHas(b, 'walk') then
        local who = (person(b.walk) + { key: b.walk }).key;
        local here = st.places[who];
        local door = doorBetween(here.room, b.to);
        local doorMark = 'Mark_' + doorName(door);
        local endMark = 'Mark_%s_%s' % [capital(who), b.to];
        local toDoor = dist(here.spot, door.at) / walkPace;
        local onward = dist(door.at, spot(who, b.to)) / walkPace;
        st { time: st.time + toDoor + onward + lineGap,
             places+: { [who]: { room: b.to, spot: spot(who, b.to), mark: endMark } },
             clips+: [
               { kind: 'walk', who: who, start: st.time, seconds: toDoor, from: here.mark, to: doorMark },
               { kind: 'walk', who: who, start: st.time + toDoor, seconds: onward, from: doorMark, to: endMark },
             ] }
      else if std.objectHas(b, 'tip') then st { clips+: [{ kind: 'tip', index: b.tip, start: st.time, seconds: b.seconds }] }
      else if std.objectHas(b, 'cue') then st { clips+: [{ kind: 'cue', event: b.cue, start: st.time }] }
      else if std.objectHas(b, 'pause') then st { clips+: [{ kind: 'pause', start: st.time }] }
      else if std.objectHas(b, 'questions') then st { clips+: [{ kind: 'questions', open: b.questions, start: st.time }] }
      else if std.objectHas(b, 'show') then st { clips+: [{ kind: 'show', type: b.show, shown: b.shown, start: st.time }] }
      else if std.objectHas(b, 'follow') then
        local mark = lookup(name, 'guide mark of "%s"' % b.follow, person(b.follow), 'guide');
        st { clips+: [
          { kind: 'show', type: b.type, shown: true, start: st.time },
          { kind: 'follow', who: b.follow, mark: mark, type: b.type, start: st.time, seconds: b.seconds, offset: b.offset },
          { kind: 'show', type: b.type, shown: false, start: st.time + b.seconds },
        ] }
      else if std.objectHas(b, 'wait') then st { time: st.time + b.wait }
      else if std.objectHas(b, 'from') then st { time: std.max(st.time, b.from) }
      else error name + ': a beat must say, walk, wait, tip, cue, pause, questions, show, follow or go from a time', std.range(0, std.length(threads[thread]) - 1), state);

    // The threads run side by side, but a person's place carries from one thread to the next. The second stage's
    // threads begin at its start, where the first stage has left everyone.
    local homes = { [c]: { room: cast[c].home, spot: spot(c, cast[c].home), mark: 'Mark_%s_%s' % [capital(c), cast[c].home] }
                    for c in castNames };
    local story(language) = std.foldl(function(acc, thread)
      local ran = runThread(language, thread, { time: if thread < firstStage then 1 else forced.at, places: acc.places, clips: [] });
      { places: ran.places, clips: acc.clips + ran.clips, end: std.max(acc.end, ran.time),
        firstEnd: if thread < firstStage then std.max(acc.firstEnd, ran.time) else acc.firstEnd },
      std.range(0, std.length(threads) - 1), { places: homes, clips: [], end: 0, firstEnd: 0 });
    local stories = { [l]: story(l) for l in languages };

    // A chapter with `post` has a post-story: a short scene after the result, on the way into the hub, that begins
    // with everyone where the story left them. Its lines are heard whatever room the listener is in.
    local post = std.get(play, 'post', null);
    local postThreads = if post == null then [] else post.threads;
    local postLineName(thread, beat) = '%s_Post_%s_%d_%d' % [name, capital(postThreads[thread][beat].say), thread, beat];
    local postClipOf(thread, beat, language) =
      local b = postThreads[thread][beat];
      sound.speech(postLineName(thread, beat), language, b[language], person(b.say).voice);
    local postStory(language) = std.foldl(function(acc, thread)
      local ran = std.foldl(function(st, i)
        local b = postThreads[thread][i];
        if std.objectHas(b, 'say') then
          local seconds = sound.seconds(postClipOf(thread, i, language));
          st { time: st.time + seconds + lineGap,
               clips+: [{ kind: 'line', who: b.say, start: st.time, seconds: seconds, sound: postLineName(thread, i) }] }
        else if std.objectHas(b, 'wait') then st { time: st.time + b.wait }
        else error name + ': a beat of the post-story must say or wait', std.range(0, std.length(postThreads[thread]) - 1),
        { time: 1, clips: [] });
      { clips: acc.clips + ran.clips, end: std.max(acc.end, ran.time) },
      std.range(0, std.length(postThreads) - 1), { clips: [], end: 0 });
    local postStories = if post == null then {} else { [l]: postStory(l) for l in languages };
    // The first stage is over before the second begins, in either language.
    local stageChecks = if forced == null then [] else [
      need(stories[l].firstEnd + 1 <= forced.at,
           '%s: the first stage runs to %.1f s in "%s", past its end at %s s' % [name, stories[l].firstEnd, l, forced.at])
      for l in languages
    ];

    // Every place a walk starts or ends, as a marker object.
    local marks = std.set(
      [c.from for l in languages for c in stories[l].clips if c.kind == 'walk'] +
      [c.to for l in languages for c in stories[l].clips if c.kind == 'walk'] +
      [homes[c].mark for c in castNames]);
    local markPlace(mark) =
      local doorMarks = [d for d in doors if 'Mark_' + doorName(d) == mark];
      if std.length(doorMarks) > 0 then doorMarks[0].at
      else
        local parts = std.split(mark, '_');
        spot(std.asciiLower(parts[1]), parts[2]);

    local actorPath(who) = '/Cast/' + capital(who);
    local timeline(language) =
      local clips = stories[language].clips;
      // An object hidden and shown at one moment, as where one follow hands a tip on to the next, stays shown: so a
      // graph that has put it away meanwhile is not undone.
      local shows = [c for c in clips if c.kind == 'show'];
      local handedOn(c) = std.length([o for o in shows if o.type == c.type && o.shown != c.shown && std.abs(o.start - c.start) < 1e-6]) > 0;
      t.timeline(std.flattenArrays([[
        t.track(capital(c) + ' voice', actorPath(c), [
          t.clip('AudioEventClip', clip.start, clip.seconds + 0.05, { name: clip.sound, event: 'Play_' + clip.sound })
          for clip in clips
          if clip.kind == 'line' && clip.who == c
        ], 'AudioEventTrack'),
        t.track(capital(c) + ' walk', actorPath(c), [
          // Standing at home first, so that a seek back to the start puts everyone home again.
          t.clip('TransformTweenClip', 0, 0.1, { startLocation: '/Marks/' + homes[c].mark, endLocation: '/Marks/' + homes[c].mark }),
        ] + [
          t.clip('TransformTweenClip', clip.start, clip.seconds, {
            startLocation: '/Marks/' + clip.from,
            endLocation: '/Marks/' + clip.to,
            template: { tweenRotation: false, tweenType: 'Harmonic' },
          })
          for clip in clips
          if clip.kind == 'walk' && clip.who == c
        ], 'TransformTweenTrack'),
      ] for c in castNames]) + [
        t.track('Tutorial', '', std.flattenArrays([[
          t.clip('TimeLineTutorialTipsWindowBehaviour', clip.start, 0.3, { TipsContextIndex: clip.index, ActiveFlag: true }),
          t.clip('TimeLineTutorialTipsWindowBehaviour', clip.start + clip.seconds, 0.3, { TipsContextIndex: clip.index, ActiveFlag: false }),
        ] for clip in clips if clip.kind == 'tip']) + [
          t.clip('GraphEventBehaviour', clip.start, 0.3, { EventString: clip.event })
          for clip in clips
          if clip.kind == 'cue'
        ] + [
          t.clip('TimeLinePauseBehaviour', clip.start, 0.3, { TutorialIndex: 0 })
          for clip in clips
          if clip.kind == 'pause'
        ] + [
          t.clip('TutorialTipsQuestionFunctionBehaviour', clip.start, 0.3, { OpenFlag: clip.open, TutorialIndex: 0 })
          for clip in clips
          if clip.kind == 'questions'
        ]),
        t.track('Tutorial objects', '', [
          t.clip('TransformShowClip', clip.start, 0.3,
                 { TypeOfObject: 'TutorialObjectType_' + clip.type, ShowFlag: clip.shown, TutorialIndex: 0 })
          for clip in clips
          if clip.kind == 'show' && !handedOn(clip)
        ], 'TransformShowTrack'),
        t.track('Tutorial follow', '', [
          t.clip('TutorialTipsFollowActorClip', clip.start, clip.seconds, {
            TargetObject: 'TutorialObjectType_' + clip.mark,
            TransObject: 'TutorialObjectType_' + clip.type,
            OffsetPosition: clip.offset,
            TutorialIndex: 0,
          })
          for clip in clips
          if clip.kind == 'follow'
        ], 'TutorialTipsFollowActorTrack'),
      ], seconds=std.ceil(stories[language].end + 3));
    // The post-story: its lines only, as the rooms are shut while it plays, and near its end the card whose picture
    // the hub keeps. The picture is taken as it ends, two seconds after the card has come up.
    local postTimeline(language) =
      local clips = postStories[language].clips;
      local end = postStories[language].end;
      t.timeline([
        t.track(capital(c) + ' voice', actorPath(c), [
          t.clip('AudioEventClip', clip.start, clip.seconds + 0.05, { name: clip.sound, event: 'Play_' + clip.sound })
          for clip in clips
          if clip.who == c
        ], 'AudioEventTrack')
        for c in castNames
      ] + [
        t.track('Card', '/PostCard', [t.call(end + 1, 'SceneObject.SetActive', true)]),
      ], seconds=std.ceil(end + 3));

    // Sounds.
    local lines = { [l]: { [lineName(th, b)]: sound.voice(clipOf(th, b, l))
                           for th in std.range(0, std.length(threads) - 1)
                           for b in std.range(0, std.length(threads[th]) - 1)
                           if std.objectHas(threads[th][b], 'say') } +
                         { [postLineName(th, b)]: sound.voice(postClipOf(th, b, l)) { spatial: false }
                           for th in std.range(0, std.length(postThreads) - 1)
                           for b in std.range(0, std.length(postThreads[th]) - 1)
                           if std.objectHas(postThreads[th][b], 'say') } for l in languages };
    local common = name + '_Common';
    local commonSounds = {
      ['Tone_' + capital(r)]: sound.ambience(sound.tone(room(r).tone, roomIndex[r])) { spatial: false, limit: 1 }
      for r in roomNames
    } + {
      ['Steps_' + capital(c)]: sound.effect(sound.walk(person(c).floor)) { limit: 1 } for c in castNames
    } + {
      // A room with `music` (a mood of sound.music) plays it while the listener is there and the story runs.
      ['Music_' + capital(r)]: sound.score(sound.music(room(r).music, 4, roomIndex[r] % 3 * 2)) { volume: -6 }
      for r in roomNames
      if std.objectHas(room(r), 'music')
    } + {
      DoorOpen: sound.effect(sound.doorOpen),
      DoorClose: sound.effect(sound.doorClose),
    };

    // The plan. Each wall is drawn in pieces that leave a doorway's gap.
    local doorGap = 0.5;
    local walls(r) =
      local rect = room(r).rect;
      local x0 = rect[0], z0 = rect[1], x1 = rect[0] + rect[2], z1 = rect[1] + rect[3];
      // A side runs along `axis` (0 for x, 1 for z) at the fixed other coordinate.
      local sides = [[0, z0, x0, x1], [0, z1, x0, x1], [1, x0, z0, z1], [1, x1, z0, z1]];
      local point(side, along) = if side[0] == 0 then [along, side[1]] else [side[1], along];
      local gaps(side) = std.sort([
        d.at[side[0]] for d in doors
        if std.member(d.between, r) && std.abs(d.at[1 - side[0]] - side[1]) < 0.5
      ]);
      local cuts(side) = [side[2]] + std.flattenArrays([[g - doorGap, g + doorGap] for g in gaps(side)]) + [side[3]];
      [
        local c = cuts(sides[k]);
        s.object('Wall%d_%d' % [k, i], [s.component('LineRenderer', {
          points: [at(point(sides[k], c[2 * i]), 0.01), at(point(sides[k], c[2 * i + 1]), 0.01)],
          width: 2, color: wallInk,
        })])
        for k in std.range(0, 3)
        for i in std.range(0, std.length(cuts(sides[k])) / 2 - 1)
      ];
    // A name tag's size, and how far a resting sound ring reaches from its person: its bars' outer ends, on the
    // actor's enlarged icon.
    local tag = [1.3, 0.36];
    local ringReach = (0.32 + 0.02 * 1.2) * 1.6666666;
    // A room's name stands along its far wall, or along its near one when a door cuts the far one and none the near
    // one: so no door's leaf touches it and nobody walks through it on their way in or out. It stands in the middle,
    // or, where someone's ring at their place in the room would reach it, at the end of the wall with more room to
    // spare; it keeps off the side walls, and a long name is drawn smaller to fit.
    local labelInset = 0.45;
    local labelHalfHeight = 0.3;
    local labelDepth(r) =
      local rect = room(r).rect;
      local cut(z) = std.length([d for d in doors if std.member(d.between, r) && d.across == 'z' && std.abs(d.at[1] - z) < 0.5]) > 0;
      if cut(rect[1] + rect[3]) && !cut(rect[1]) then rect[1] + labelInset else rect[1] + rect[3] - labelInset;
    local standingIn(r) = [markPlace(m) for m in marks if std.length(std.split(m, '_')) == 3 && std.split(m, '_')[2] == r];
    local labelPlace(r) =
      local rect = room(r).rect;
      local depth = labelDepth(r);
      local near = [p[0] for p in standingIn(r) if std.abs(p[1] - depth) < labelHalfHeight + ringReach + 0.1];
      if std.length(near) == 0 then { x: rect[0] + rect[2] / 2, align: 'Center', width: rect[2] - 0.8 }
      else
        local left = std.foldl(std.min, near, near[0]) - ringReach - 0.1 - (rect[0] + 0.4);
        local right = rect[0] + rect[2] - 0.4 - (std.foldl(std.max, near, near[0]) + ringReach + 0.1);
        if left >= right then { x: rect[0] + 0.4, align: 'Left', width: left }
        else { x: rect[0] + rect[2] - 0.4, align: 'Right', width: right };
    local roomObject(r) =
      local rect = room(r).rect;
      local c = centre(rect);
      s.object(capital(r), [
        s.component('RoomController', { RoomIndex: roomIndex[r], RoomMapGo: '/Map/' + capital(r) + 'Lit' }),
        s.component('SoundRoom', { reverb_seconds: room(r).reverb, reverb_level: -12 }),
      ], [
        s.object('Floor', [s.component('SpriteRenderer', { size: [rect[2], rect[3]], color: floorInk, sorting_layer: 'Background' })],
                 more={ position: at(c, 0), rotation: flat }),
        s.object('Walls', [], walls(r)),
        local place = labelPlace(r);
        s.object('Label', [s.component('WorldText', { text: room(r).label.en, size: 0.45, color: wallInk, alignment: place.align,
                                                      max_width: place.width, shrink_to_fit: true }),
                           s.component('LocalizationUIText', { key: name + '_Room_' + capital(r), RegisteLocalizationMgr: true })],
                 more={ position: at([place.x, labelDepth(r)], 0.02), rotation: flat }),
        // Ground for the pointer to walk to.
        s.object('Ground', [s.component('BoxCollider', { size: [rect[2], 0.02, rect[3]] })],
                 more={ position: at(c, -0.01), layer: 'Floor' }),
        // Tall enough to hold the camera: a pointer's ray starts inside it, and so passes through. It reaches 0.1 m
        // past the walls into the 0.4 m between two rooms, so that someone in a doorway is always in one of them
        // (and keeps their name flag), while the two rooms' triggers still do not overlap.
        s.object('Trigger', [
          s.component('BoxCollider', { is_trigger: true, size: [rect[2] + 0.2, 60, rect[3] + 0.2] }),
          s.component('RoomTrigger', { RoomIndex: roomIndex[r], RoomToneFlag: 'Tone_' + capital(r) }),
        ] + (if std.objectHas(room(r), 'music') then [
          s.component('DLCRoomMusicController', { PlayAMBEvent: 'Play_Music_' + capital(r), StopAMBEvent: 'Stop_Music_' + capital(r) }),
        ] else []), more={ position: at(c, 1), layer: 'Ignore Raycast' }),
        s.object('Tone', [
          s.component('AmbientSound', { event: 'Play_Tone_' + capital(r) }),
          s.component('AmbientController', { RoomToneFlag: 'Tone_' + capital(r), StopAMBEvent: 'Stop_Tone_' + capital(r) }),
        ]),
      ]);
    local lit(r) =
      local rect = room(r).rect;
      s.object(capital(r) + 'Lit', [s.component('SpriteRenderer', { size: [rect[2], rect[3]], color: litInk, sorting_layer: 'Background', sorting_order: 1 })],
               more={ position: at(centre(rect), 0.005), rotation: flat, active: false });

    local doorObject(d) =
      local across = if d.across == 'x' then [1, 0] else [0, 1];
      local side(r, sign) = [across[0] * 0.35 * sign, across[1] * 0.35 * sign];
      local toward(r) = if (if d.across == 'x' then centre(room(r).rect)[0] > d.at[0] else centre(room(r).rect)[1] > d.at[1]) then 1 else -1;
      s.object(doorName(d), [
        s.component('BoxCollider', { is_trigger: true, size: [1.2, 60, 1.2] }),
        s.component('DoorController', {
          IsActivated: true,
          fDelayCloseTime: 1.5,
          OpenDoorEvent: 'Play_DoorOpen',
          CloseDoorEvent: 'Play_DoorClose',
          ConnectRoomXIndex: roomIndex[d.between[0]],
          ConnectRoomYIndex: roomIndex[d.between[1]],
        }),
      ], [
        s.object(capital(r) + 'Side', [
          s.component('Sounder', { CurrentRoomIndex: roomIndex[r] }),
          s.component('SoundEmitter', { home_room: '/Rooms/' + capital(r) }),
          s.component('SpriteRenderer', { size: if d.across == 'x' then [0.12, 0.9] else [0.9, 0.12], color: wallInk }),
        ], more={ position: at(side(r, toward(r)), -0.98), rotation: flat })
        for r in d.between
      ], more={ position: at(d.at, 1) });
    local portal(d) = s.object('Portal_room%dto%d' % [roomIndex[d.between[0]], roomIndex[d.between[1]]], [
      s.component('SoundPortal', { front_room: '/Rooms/' + capital(d.between[0]), back_room: '/Rooms/' + capital(d.between[1]) }),
      s.component('PortalController', { Radius: 0, MaxOccValue: 0.3 }),
    ], more={ position: at(d.at, 1) });

    // The sound ring: twelve bars round the actor, growing outwards.
    local bars = 12;
    local ring = s.object('Ring', [s.component('AudioVisualizer', { EffectParent: '.', ParentTransform: './Bars' })], [
      s.object('Bars', [], [
        s.object('Bar%d' % i, [s.component('SpriteRenderer', { size: [0.07, 0.02], pivot: [0.5, 0], color: '#ffffff', sorting_layer: 'Effect' })],
                 more={ position: [0.32 * std.cos(i * 2 * pi / bars), 0.32 * std.sin(i * 2 * pi / bars), 0],
                        rotation: [0, 0, i * 360 / bars - 90] })
        for i in std.range(0, bars - 1)
      ] + [
        // The last two children are not bars.
        s.object('Core', [s.component('SpriteRenderer', { size: [0.12, 0.12], color: wallInk, sorting_layer: 'Effect', sorting_order: 1 })]),
        s.object('Halo', []),
      ], more={ rotation: flat, position: [0, 0.03, 0] }),
    ]);
    local actorObject(c) = s.object(capital(c), [
      s.component('Actor', {
        ActorIndex: actorIndex[c],
        DefaultStepPlayEvent: 'Play_Steps_' + capital(c),
        DefaultStepStopEvent: 'Stop_Steps_' + capital(c),
        m_acVoiceCollect: '/Collector',
      }),
      s.component('SoundEmitter', { reach: 6, home_room: '/Rooms/' + capital(person(c).home) }),
      s.component('SphereCollider', { radius: 0.12 }),
    ], [
      ring,
      // Below the person; while the listener, another person or their tag, or a room's name lies there, or a wall
      // cuts it, it goes above them, or beside them.
      s.object('NameFlag', [s.component('SpriteRenderer', { size: [tag[0], tag[1]], color: '#0d1b2ee0', sorting_layer: 'Effect', sorting_order: 2 }),
                            s.component('NameTagPlace', {
                              Listener: '/Avatar',
                              Reach: [tag[0] / 2 + 0.42 / 2, tag[1] / 2 + 0.42 / 2],
                              People: [actorPath(p) for p in castNames],
                              PersonReach: [tag[0] / 2 + ringReach, tag[1] / 2 + ringReach],
                              Labels: ['/Rooms/%s/Label' % capital(r) for r in roomNames],
                              Floors: ['/Rooms/%s/Floor' % capital(r) for r in roomNames],
                              Gap: 0.06,
                            })], [
        s.object('Flag', [s.component('SpriteRenderer', { size: [0.08, 0.36], color: amber, sorting_layer: 'Effect', sorting_order: 3 })],
                 more={ position: [-0.61, 0, 0] }),
        s.object('Text', [s.component('WorldText', { text: '', size: 0.24, color: wallInk, sorting_layer: 'Effect', sorting_order: 3 })]),
      ], more={ position: [0, 0.05, -0.6], rotation: flat, active: false }),
      s.object('DragSignal', [s.component('SpriteRenderer', { size: [0.8, 0.8], color: '#f2a54130' })], more={ rotation: flat, active: false }),
      s.object('AimSignal', [s.component('SpriteRenderer', { size: [0.9, 0.9], color: '#f2a54150' }), s.component('SphereCollider', { radius: 0.5, is_trigger: true })],
               more={ rotation: flat, active: false, layer: 'Actor' }),
      s.object('AimController', [], more={ active: false }),
      s.object('Note', [], more={ active: false }),
    ] + (if std.objectHas(person(c), 'guide') then [
      // Where the first play's tutorial finds this person: a tip beside them follows this mark.
      s.object('Guide', [s.component('UITutorialObject', { TypeOfObject: 'TutorialObjectType_' + person(c).guide })]),
    ] else []) + [
      s.object('DragZone', [s.component('SphereCollider', { radius: 1.2, is_trigger: true })], more={ layer: 'ClickableLayer' }),
    ], more={ tag: 'Actor', layer: 'Actor', position: at(spot(c, person(c).home), 0.5) });

    local avatar = s.object('Avatar', [
      s.component('Player', { m_acVoiceCollect: '/Collector' }),
      s.component('NavAgent', { speed: 2.4, stopping_distance: 0.3, update_rotation: false }),
      a.walker('Speed') + { type: 'Animator' },
      s.component('PlayerMove', { anim: '.' }),
      // Small, so that it is in one room at a time even in a doorway.
      s.component('SphereCollider', { radius: 0.1 }),
    ], [
      s.object('QuilListener', [s.component('SoundListener', { fixed_heading: true, home_room: '/Rooms/' + capital(play.listener.room) })]),
      s.object('TamloBody', [s.component('SpriteRenderer', { size: [0.42, 0.42], color: amber, sorting_layer: 'Effect', sorting_order: 4 })],
               more={ rotation: flat, position: [0, 0.04, 0] }),
      s.object('a1_01', [s.component('MeshRenderer', { shape: 'None' })]),
      s.object('Start', [], [s.object('ArrowImage'), s.object('TipText')], more={ active: false }),
    ], more={ tag: 'Player', position: at(centre(room(play.listener.room).rect)) });

    // A chapter with `hub` (a scene name) has a way into that hub: a keeper holds the hub's record, the screen root
    // marks it as the level is left, and beside the result's next control, which keeps the story's own way on, a
    // second control takes the hub's exit.
    // A chapter with a post-story goes into the hub through it instead: the control marks the record as the level is
    // left for the hub, turns the level's end away from the movie scene (the graph's "ToHub") and glitches into the
    // post-story, whose end keeps the card's picture and enters the hub. Its next control plays the post-story as
    // well, whose end then takes the story's own way on.
    local toHub = std.objectHas(play, 'hub');
    local hubWay = if post == null then s.call('$UIRoot', 'finishScene') else
      s.call('/Graph', 'SendEvent', 'ToHub') + s.call('$UILevelTransitionComponent', 'SaveSceneForLevelID', play.id) +
      s.call('$UIRoot', 'OnPlayPostTimeline');
    // Below the next control, which keeps the story's own way on and rises a row to make room, as the restart control
    // beside it does: the two ways on stand one over the other, in the same type.
    local hubButton = ui.button('HubBtn', '', ui.at(0, -72, 260, 64, 'bottom'), hubWay);
    local raised(b) = b { components: [if k.type == 'Frame' then k { anchored_position: [k.anchored_position[0], k.anchored_position[1] + 72] } else k
                                       for k in super.components] };
    local leadingToHub(objects) = [
      if o.name != 'UIRoot' then o else o {
        components+: [s.component('UILevelTransitionComponent', { SaveLoadCom: '/HubKeeper' })],
        children: [if c.name != 'ResultPanel' then c else c {
          children: [if b.name == 'RestartBtn' then raised(b) else if b.name != 'NextSceneBtn' then b else raised(b) {
            // With a post-story, the story's own way on plays it too: its end leaves the level by the level's exit,
            // which, unless the hub's control turned it away, leads on to the movie scene and the next chapter.
            components: [if k.type == 'Button' && post != null then k { clicked: s.call('$UIRoot', 'OnPlayPostTimeline') } else k
                         for k in super.components],
            // Shown with the next control, which the result shows only for a solved chapter.
            children+: [hubButton { children: [if l.name == 'Label' then l { components+: [
              s.component('LocalizationUIText', { key: 'Chapter_ToHub', RegisteLocalizationMgr: true }),
            ] } else l for l in hubButton.children] }],
          } for b in c.children],
        } for c in o.children],
      }
      for o in objects
    ] + [s.object('HubKeeper', [s.component('GameSaveAndLoadComponent')])];
    local screens = if !std.objectHas(play, 'screen') then [s.object('Pointer', [s.component('Mobile_JoyController')])]
                    else if toHub then leadingToHub(play.screen) else play.screen;

    local planCentre = [play.plan[0] + play.plan[2] / 2, play.plan[1] + play.plan[3] / 2];

    // A chapter in two stages presses Play by itself in its second stage. Until the second stage is due, a room
    // named by `forced.closed` lies under a cover with its label, and an amber square marks it.
    local secondStage = if forced == null then [] else [
      s.object('AutoStart', [s.component('DlcSceneAutoStart', { TimeToPlayTimeLine: std.get(forced, 'autostart', 1.5) })]),
    ] + (if !std.objectHas(forced, 'closed') then [] else
      local rect = room(forced.closed).rect;
      [s.object('StageCover', [s.component('DlcRoomSpecial', { CoverDlc: './Cover', SpecialSquare: './Square' })], [
        s.object('Cover', [s.component('SpriteRenderer', { size: [rect[2], rect[3]], color: '#0a1524f0', sorting_layer: 'Background', sorting_order: 2 })], [
          s.object('Label', [s.component('WorldText', { text: '', size: 0.3, color: wallInk, sorting_layer: 'Background', sorting_order: 3 }),
                             s.component('LocalizationUIText', { key: name + '_Closed', RegisteLocalizationMgr: true })],
                   more={ position: [0, 0, -0.01] }),
        ], more={ position: at(centre(rect), 0.03), rotation: flat }),
        // Its top edge runs below the room's name, which stays readable above it.
        local top = rect[1] + rect[3] - 0.9;
        s.object('Square', [s.component('LineRenderer', {
          points: [at([rect[0] + 0.3, rect[1] + 0.3], 0.04), at([rect[0] + rect[2] - 0.3, rect[1] + 0.3], 0.04),
                   at([rect[0] + rect[2] - 0.3, top], 0.04), at([rect[0] + 0.3, top], 0.04),
                   at([rect[0] + 0.3, rect[1] + 0.3], 0.04)],
          width: 3, color: amber,
        })]),
      ])]);
    // The plan's camera is framed to leave room for the screen's bars above and below and its panels at the sides.
    // The phone layout draws a camera named "Main Camera" in to a fixed size on a 19.5:9 screen, which would cut the
    // plan, yet masks the margins only through a camera of exactly that name; so the plan is drawn under another
    // name, and the mask is a camera of its own that draws nothing, right after the plan. The rig keeps the name for
    // the touch controls, which look for it and, as it holds no camera, take the tagged plan camera instead.
    local planSize = play.plan[3] / 2 + 2.6;
    local sceneObjects = [
      s.object('Main Camera', [], [
        s.object('Plan Camera', [s.component('Camera', { orthographic: true, orthographic_size: planSize, background: ink })] +
                                std.get(play, 'camera_effects', []) +
                                // The glitch that leads from the result into the post-story.
                                (if post == null then [] else [s.component('GlitchEffect', { enabled: false, TotalEffectTime: 0.6 })]),
                 more={ tag: 'MainCamera' }),
        s.object('Main Camera', [s.component('Camera', { orthographic: true, orthographic_size: planSize, depth: 0.5,
                                                         clears: false, culling_mask: 0 }),
                                 s.component('BeforScreenContent')]),
      ], more={ position: at([planCentre[0], planCentre[1] - 0.4], 20), rotation: flat }),
    ] + (if std.objectHas(play, 'ui_camera_effects') then [
      // Draws nothing of its own: it is there for its effects over the picture, which the level manager starts.
      s.object('UICamera', [s.component('Camera', { depth: 1, clears: false, culling_mask: 0 })] + play.ui_camera_effects),
    ] else []) + [
      s.object('Banks', [s.component('BankLoader', { bank: common }),
                         s.component('SoundBankLoader', { Bank_Name_EN: name + bankSuffix.en, Bank_Name_CN: name + bankSuffix.zh })]),
      // The achievements of a chapter, each listener on an object of its own, ahead of the level manager.
      s.object('Achievements', [s.component('AchievementManager', { AchievementManagerInit: true })]),
      s.object('AllRoomsListener', [s.component('KestrumAllLevelAllRoomListener')]),
      s.object('StoryEvents', [s.component('KestrumEventSystem')]),
    ] + (if play.id < 5 then [
      s.object('NoToolsListener', [s.component('KestrumListenStoryWithoutToolsListener', {
        LevelID: play.id, NoToolAchievement: 'ACHIEVEMENT_NOTOOLS_R%d' % (play.id + 1),
      })]),
    ] else []) + [
      s.object('Level', [s.component('GameMgr', {
        CurrentLevelID: play.id,
        Player: '/Avatar',
        StoryTimeline: '/Timelines/Story',
        TimelineSuffixName: name + '_Timeline',
        ActorList: [actorPath(c) for c in castNames],
        AmbientList: ['/Rooms/%s/Tone' % capital(r) for r in roomNames],
        QuestionCount: std.length(play.questions),
        NameOfLevelEnding1: 'LevelEnding1', NameOfLevelEnding2: 'LevelEnding2', NameOfLevelEnding3: 'LevelEnding3',
        [if toHub then 'NextSceneStringName']: play.hub,
        [if std.objectHas(play, 'ui_camera_effects') then 'UICameraGo']: '/UICamera',
        // How long the main camera's glitch takes to clear on a first visit.
        [if std.objectHas(play, 'glitch_seconds') then 'TotalGlitchTime']: play.glitch_seconds,
        [if chapterSet != null then 'DlcVersionTag']: chapterSet.id,
      })]),
      s.object('Rooms', [s.component('RoomManager', {
        RoomList: ['/Rooms/' + capital(r) for r in roomNames],
        DoorList: ['/Doors/' + doorName(d) for d in doors],
        PortalsRootGo: '/Portals',
      })], [roomObject(r) for r in roomNames]),
      s.object('Map', [], [lit(r) for r in roomNames]),
      s.object('Doors', [], [doorObject(d) for d in doors]),
      s.object('Portals', [], [portal(d) for d in doors]),
      s.object('Walkable', [s.component('NavMesh', {
        floors: [[room(r).rect[0] + 0.2, room(r).rect[1] + 0.2, room(r).rect[2] - 0.4, room(r).rect[3] - 0.4] for r in roomNames] +
                [if d.across == 'x' then [d.at[0] - 0.8, d.at[1] - 0.5, 1.6, 1] else [d.at[0] - 0.5, d.at[1] - 0.8, 1, 1.6] for d in doors],
      })]),
      s.object('Marks', [], [s.object(m, more={ position: at(markPlace(m), 0.5) }) for m in marks]),
    ] + (if std.objectHas(play, 'follow_ups') then [
      // The first play's tutorial volumes: off until the graph switches one on, then the listener's walk into its room
      // sends the graph its event.
      // A follow-up with `tip` has a mark there, where the screen's tip for the followed shows.
      s.object('FollowUps', [], [
        local rect = room(f.room).rect;
        s.object(capital(f.room), [
          s.component('BoxCollider', { is_trigger: true, size: [rect[2], 60, rect[3]] }),
          s.component('FollowUpStopTrigger', { EventString: f.event }),
        ], (if std.objectHas(f, 'tip') then [
          s.object('Tip', [s.component('UITutorialObject', { TypeOfObject: 'TutorialObjectType_TipsPlayerClickMove' })],
                   more={ position: at([f.tip[0] - centre(rect)[0], f.tip[1] - centre(rect)[1]], -1) }),
        ] else []), more={ position: at(centre(rect), 1), layer: 'Ignore Raycast' })
        for f in play.follow_ups
      ]),
    ] else []) + [
      s.object('Cast', [], [actorObject(c) for c in castNames]),
      avatar,
      s.object('Collector', [s.component('ActorVoiceCollectorDataManager'), s.component('ActorVoiceCollector')]),
      // The level's graph keeps the listening statistics: it sets them up when the story starts, gives them the
      // story's speech time, and has them saved when the level ends or is restarted.
      // A chapter's `graph` adds events, or steps to these through `super`.
      s.object('Graph', [g.graph({
        // Until the level has screens with a play button, the story starts by itself.
        [if !std.objectHas(play, 'screen') then 'Start']: [g.wait(1.5), g.call('$GameMgr', 'StartGame')],
        StartGame: [
          g.call('$ActorVoiceCollector', 'AfterTimelineInitOver'),
          g.call('$ActorVoiceCollector', 'UpdateTotalVoice', [g.call('$OneTimeline', 'SumPlayerVoiceAmount')]),
          g.until(g.ge(g.get('$GameMgr', 'CurrentGameState'), 3)),
          g.call('$ActorVoiceCollector', 'StopPlayerTimeTick', [g.get('$GameMgr', 'CurrentGameState')]),
        ],
      } + (if post == null then {} else {
        // The way into the hub ends in the hub, not in the movie scene. Turned only once the card is up, a moment
        // before the end, so that a run left during the post-story keeps its campaign's way; the hub and every new
        // visit set it back.
        Start: [g.set('$GlobalManager', 'GotoMovieSceneAfterFinishingLv', true)],
        ToHub: [g.until(g.ne(g.find('PostCard'), null)), g.set('$GlobalManager', 'GotoMovieSceneAfterFinishingLv', false)],
      }) + std.get(play, 'graph', {}))]),
    ]
      // The level's screens: its canvas, play panel and naming panels, and the pointer's controller.
      // Without them, a pointer that walks the listener to where the floor is clicked.
      + screens + secondStage + (if post == null then [] else [
      // The card of the post-story's end, and what pictures it for the hub, outside it.
      ui.canvas('PostCard', [
        ui.panel('Card', ui.at(0, 0, 1000, 400), [
          ui.said(ui.title('CardTitle', '', ui.at(0, -56, 880, 60, 'top'), align='Center'), name + '_CardTitle'),
        ] + [
          ui.label('CardLine%d' % i, '', ui.at(0, -170 - 80 * i, 880, 60, 'top'), 34, 'Center',
                   if i == 0 then ui.colors.amber else ui.colors.text) + { components+: [
            s.component('LocalizationUIText', { key: '%s_CardLine%d' % [name, i], RegisteLocalizationMgr: true }),
          ] }
          for i in std.range(0, std.length(post.card.lines) - 1)
        ], raised=true),
      ], order=5) + { active: false },
      s.object('PostPicture', [s.component('CanvasScreenShot'),
                               s.component('CaptureCanvas', { canvasToSreenShot: '/PostCard', StrScreenShotFileName: post.picture })]),
    ]) + [
      s.object('Timelines', [s.component('TimelineManager', { FAST_FOWARD_TIME: 0.2 })], [
        s.object('Story', [
          t.director(null),
          s.component('OneTimeline', { bindGoList: [actorPath(c) for c in castNames], NeedRefreshBindingObjs: true }),
        ]),
      ]),
    ];
    local timelineBundle = if chapterSet == null then 'StreamingAssets/AssetBundles/timelinebundle' else chapterSet.resources;
    local waves = s.bytes([{ int32: [64] }, { float32: [1.2 + 29 * std.pow(std.sin(i * 0.37) * std.cos(i * 0.11), 2) for i in std.range(0, 63)] }]);
    assert std.foldl(function(ok, check) ok && check != null, checks + stageChecks, true);
    [
      if chapterSet == null then s.scene(name, sceneObjects) else s.bundledScene(chapterSet.scenes, name, sceneObjects),
      s.file('Resources/Data/EffectWave', waves),
      { files: { ['Resources/Data/Levels/%s.json' % name]: {
        cast: [{ key: name + '_Actor_' + capital(c), index: actorIndex[c] } for c in castNames],
        questions: [{ key: name + '_Question_%d' % i, answer: answerPlaces(play.questions[i].answer) }
                    for i in std.range(0, std.length(play.questions) - 1)],
        seconds: { [l]: std.ceil(stories[l].end + 3) for l in languages },
        [if forced != null then 'first_stage']: { seconds: forced.at, ends: { [l]: stories[l].firstEnd for l in languages } },
      } } },
      { texts: { [name + '_Timeline']: { en: name + '_en', zh: name + '_zh' },
                 [name + '_Title']: play.title } +
               (if toHub then { Chapter_ToHub: { en: 'To the hub', zh: '回到中转室' } } else {}) +
               (if post == null then {} else
                  { ['PostStory%d' % (play.id + 1)]: { en: name + '_Post_en', zh: name + '_Post_zh' },
                    [name + '_CardTitle']: post.card.title } +
                  { ['%s_CardLine%d' % [name, i]]: post.card.lines[i] for i in std.range(0, std.length(post.card.lines) - 1) }) +
               { [name + '_Room_' + capital(r)]: room(r).label for r in roomNames } +
               (if forced != null && std.objectHas(forced, 'closed') then { [name + '_Closed']: forced.closed_label } else {}) +
               { [name + '_Actor_' + capital(c)]: person(c).name for c in castNames } +
               { [name + '_Question_%d' % i]: play.questions[i].text for i in std.range(0, std.length(play.questions) - 1) } },
      sound.bank(common, commonSounds),
    ] + [sound.bank(name + bankSuffix[l], lines[l]) for l in languages] + [
      // Room tones and steps fade out rather than stop with a click.
      sound.bank(common, {}, {
        ['Stop_Tone_' + capital(r)]: [{ action: 'stop', sound: 'Tone_' + capital(r), fade: 0.8 }] for r in roomNames
      } + {
        ['Stop_Steps_' + capital(c)]: [{ action: 'stop', sound: 'Steps_' + capital(c), fade: 0.15 }] for c in castNames
      } + {
        ['Stop_Music_' + capital(r)]: [{ action: 'stop', sound: 'Music_' + capital(r), fade: 1.5 }]
        for r in roomNames
        if std.objectHas(room(r), 'music')
      }),
    ] + [
      s.bundled(timelineBundle, '%s_%s.playable' % [name, l], timeline(l)) for l in languages
    ] + [
      s.bundled(timelineBundle, '%s_Post_%s.playable' % [name, l], postTimeline(l)) for l in languages if post != null
    ],
}
