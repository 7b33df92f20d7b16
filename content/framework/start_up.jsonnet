// The first scene, the start-up scene's global manager, and the same manager as a template for a start straight into a
// scene. The start-up screen's own objects join it in "BeforeGameSetting".
local s = import 'lib/scene.libsonnet', frontend = import 'lib/frontend.libsonnet';

local level(scene, video) = { TagLevelName: scene + 'Name', TagTimeLine: '', TagLevelSceneName: scene, PathOfLevelVideo: video };

local chapterSet(id, name, levels) = {
  DLCAppid: id,
  TagDLCName: name,
  DLCSN: name + 'Line',
  LstDlcLevelData: levels,
  DLCMainResourcePath: 'StreamingAssets/AssetBundles/dlc' + id,
  DlcResourcePath: 'resources',
  DlcScenePath: 'scenes',
  DlcCreditsResourcePath: 'credits',
  DLCCreditDataName: 'Credits',
  DLCPosterName: name + 'Poster',
  SupportEnglish: true,
};

// The languages are read by the localization manager that the global manager makes from this.
local localizationManager = s.object('LocalizationManager', [s.component('LocalizationManager', {
  languageFiles: ['Language/Chinese.xml', 'Language/English.xml'],
})]);

local globalManager = s.object('GlobalManager', [s.component('GlobalManager', {
  TemplateLocalizationManager: '@Templates/LocalizationManager',
  LstStringSceneName: ['Level01Harbour', 'Level02Printshop', 'Level03Ferry', 'Level04Bakery', 'Level05Observatory',
                       'LevelEnding1', 'LevelEnding2', 'LevelEnding3'],
  LstEndingLevelID: [5, 6, 7],
  FinalLevelID: 4,
  TheLastLevelID: 4,
  EndingLevelIDLastQuestion: 5,
  EndingLevelIDForTrialRoom: 6,
  // The names, in the last question's cast order, that open the medicine and the ashtray.
  IdentityDetective: 0,
  IdentityLodger: 2,
  GotoMovieSceneAfterFinishingLv: true,
  MovieSceneNameAfterFinishingLv: 'MovieEstimationScene',
  TemplateGameVideoManager: '@Templates/GameVideoManager',
  TrialRoomSceneName: 'TrialRoom',
  CreditSceneName: 'CreditScene',
  StartMenuSceneName: 'BeforeGameSetting',
  FristDLCTransitionName: 'RegattaTransition',
  LevelPictureABPath: 'StreamingAssets/AssetBundles/levelpicturebundle',
  LevelSceneABPath: 'StreamingAssets/AssetBundles/scenebundle',
  AssetBundleMoviePath: 'StreamingAssets/AssetBundles/moviebundle',
  AssetBundleFinUIExPath: 'StreamingAssets/AssetBundles/finuiexbundle',
  AssetBundleTemplates: 'StreamingAssets/AssetBundles/templatebundle',
  AssetBundleFonts: 'StreamingAssets/AssetBundles/fontbundle',
  DoorOpenCoverFunc: true,
  StepEffectFunc: true,
  AutoOpenDoorFunc: true,
  DLCInfoIns: {
    // The free set's first chapter changes stage here, in either language.
    DurationOfFreeDlcLevel01: import '../levels/regatta_stage.libsonnet',
    DurationOfFreeDlcLevel01_EN: import '../levels/regatta_stage.libsonnet',
    LstDlcData: [
      chapterSet(2101, 'RegattaSet', [level('RegattaLevel01', 'Regatta_Level01'), level('RegattaLevel02', 'Regatta_Level02')]) +
      { DLCCreditMusic: 'Play_Mus_Credits', DLCCreditMusicNoneSwitchStop: 'Stop_Mus_Credits' },
      chapterSet(2102, 'LighthouseSet', [level('SecondDLCLevel1', 'DLC_Level01')]) +
      { DLCCreditMusic: 'Play_Mus_Credits', DLCCreditMusicNoneSwitchStop: 'Stop_Mus_Credits' },
    ],
  },
})]);

// The command log's recorder, which wakes once a run: in the first scene, or from its template on a start straight into
// a scene. It keeps itself across scenes, so one command log spans the run.
local recorder = s.object('RecordManager', [s.component('RecordManager')]);

// The first scene opens the two start bundles before anything else; each says what it is for.
local startBundle(name, purpose) = s.bundled('StreamingAssets/AssetBundles/' + name, 'About.txt', purpose);

[
  startBundle('levelpicturebundle', 'The pictures of the level select.'),
  startBundle('scenebundle', 'The level scenes.'),
  // The global manager's own bundles; the screens draw their pictures and fonts themselves, so these stay small.
  startBundle('finuiexbundle', 'The pictures of the screens.'),
  startBundle('templatebundle', 'The templates of the screens.'),
  startBundle('fontbundle', 'The fonts.'),
  s.scene('Entry', [s.object('GameEntry', [s.component('GameEntry')]), recorder]),
  s.scene('BeforeGameSetting', [globalManager] + frontend.startScreen),
  s.template('Templates/GlobalManager', globalManager),
  s.template('Templates/RecordManager', recorder),
  s.template('Templates/LocalizationManager', localizationManager),
  // The version line of the options screen; the same number as the project's in CMakeLists.txt.
  s.asset('Data/VersionGenerate', { Version: 'v1.0.0', IsPublish: true, TagYear: 2026, TagMonth: 12, TagDay: 29, VersionCounts: 1 }),
]
