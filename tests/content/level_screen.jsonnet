// A chapter's screen over three actors and two questions, without a story, for the tests of the screen template.
local s = import 'lib/scene.libsonnet';
local screen = import 'lib/level_screen.libsonnet';
local tl = import 'lib/timeline.libsonnet';

// As a chapter describes itself: the cast by keys, which sort as the actors do.
local level = screen.fromChapter({
  id: 0,
  name: 'ScreenProbe',
  tutorial_scene: 2,
  date: { en: '3 May', zh: '5月3日' },
  clock: '06:40:00 AM',
  cast: { tobin: { name: { en: 'Tobin', zh: '托宾' } }, maren: { name: { en: 'Maren', zh: '玛伦' } },
          odile: { name: { en: 'Odile', zh: '奥黛尔' } } },
  questions: [
    { text: { en: 'Who signed?', zh: '谁签的？' }, answer: 'maren' },
    { text: { en: 'Who was on the quay?', zh: '谁在码头？' }, answer: ['maren', 'tobin'] },
  ],
});
local actor(name, index) = s.object(name, [s.component('Actor', { ActorIndex: index })], [s.object('NameFlag', more={ active: false })]);

[
  s.scene('ScreenProbe', [
    s.object('Managers', [
      s.component('EventManager'),
      s.component('LocalizationManager', { currentLanguageID: 1, languageFiles: ['Language/English.xml', 'Language/Chinese.xml'] }),
      s.component('BulletDataManager'),
    ]),
    s.object('Level', [s.component('GameMgr', {
      CurrentLevelID: 0,
      ActorList: ['/Cast/Maren', '/Cast/Odile', '/Cast/Tobin'],
      QuestionCount: 2,
      NameOfLevelEnding1: 'Ending1', NameOfLevelEnding2: 'Ending2', NameOfLevelEnding3: 'Ending3',
    })]),
    s.object('Cast', [], [actor('Maren', 0), actor('Odile', 1), actor('Tobin', 2)]),
    s.object('Captions', [tl.director('Timelines/ScreenProbeCaptions', play=true)]),
  ] + screen.objects(level)),
  // Two subtitles that overlap: the later replaces the earlier, whose end then clears the line.
  s.file('Resources/Timelines/ScreenProbeCaptions.playable', tl.timeline([
    tl.track('Early', '', [tl.clip('SubtitleBehaviour', 0.2, 1, { strTitle: 'The tide is out.' })]),
    tl.track('Late', '', [tl.clip('SubtitleBehaviour', 0.8, 1.2, { strTitle: 'Someone is on the quay.' })]),
  ])),
  screen.unit(level),
  { texts: { ScreenProbe_Title: { en: 'The probe', zh: '探测' } } },
] + screen.shared
