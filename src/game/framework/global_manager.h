#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "game/framework/flow_status_logic.h"
#include "game/framework/localization/localization_manager.h"
#include "game/framework/mono_singleton.h"
#include "game/framework/resources/kestrum_resource_mgr.h"
#include "game/input/control_mode.h"
#include "game/save/dlc_catalogue.h"
#include "game/world/sound/sound_bank_list.h"

namespace game {

enum class EnableKeyBroud { All };

/// The root of the persistent managers. It creates the others, carries the build values and the run's flags, and routes
/// the player to a level.
class GlobalManager final : public MonoSingleton<GlobalManager> {
 public:
  static void Describe(engine::Type<GlobalManager>& type);
  GlobalManager();
  ~GlobalManager() override;

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void AfterFrame() override;
  void OnFocus(bool focused) override;
  void OnQuit() override;
  void CheckContent() override;

  /// Set by a new game; the listening-coverage statistics read and clear it.
  static bool& IsNewGame();

  // The kind of chapter. A loaded level decides; elsewhere the save facade's DLC flag does.
  static bool IsDlcGame();
  bool IsFreeDlc() const;
  bool IsFreeDlc(std::uint32_t dlcID) const;
  bool IsSecondDlc() const;
  bool IsSecondDlc(std::uint32_t dlcID) const;

  // Scene changes. Level ids count from 0.
  void MainMenuGotoLevel(int nLevelID);
  void GotoMovieScene();
  void LoadNextScene();
  static std::string NameFromIndex(int BuildIndex);

  // The second DLC's flow. A step that does not exist is null.
  void InitDLCLogic();
  void InitCurrentFlowStatusLogic(std::uint32_t dlcAppid);
  void UpdateCurrentFlowStatusIndex(bool NewGame);
  void ProcessFlowLogic();
  bool GotoNextFlowStatus();
  FlowStatusLogic* GetCurrentFlowStatusLogic();
  FlowStatusLogic* GetNextFlowStatusLogic();
  /// The last answer step in that scene, or -1.
  int FindFlowStatusByLevelName(const std::string& strLevelName) const;

  // Sound.
  std::string GetEventName(std::uint32_t id) const;
  float GetEventDuration(const std::string& evtName) const;
  void InitDLCSoundBank();
  void SetSurrondOn(bool flag);
  void StopAllSound();

  // Bundles.
  KestrumResourceMgr* ResMgr() const { return m_ResMgr.get(); }
  template <class T>
  T* LoadResourceFromMgr(const std::string& strPath, const std::string& strFileName, const std::string& strPostfix,
                         const std::string& strEditorPath, const std::string& strBundPrefix) {
    return m_ResMgr ? m_ResMgr->LoadResource<T>(strPath, strFileName, strPostfix, strEditorPath, strBundPrefix)
                    : nullptr;
  }
  void LoadAsynData(const std::string& strAbPath, engine::Callback<> acAction);
  void LoadAsynData(const std::string& strAbPath, engine::Callback<std::uint32_t> acAction, std::uint32_t unAppid);
  /// Unloads (true) or reloads (false) the start menu's bundles.
  void UnloadAssetBundle(bool isUnload);
  void UnloadData(const std::string& s, engine::Callback<const std::string&> unloaded);
  bool IsStreamAsset() const;
  void ab_load_successly(const std::string& s);
  void ab_unload_successly(const std::string& s);
  void CheckABIsLoadSuccessly();
  bool m_LoadAssetBundleSuccessly() const { return loadAssetBundleSuccessly; }
  void SetLoadAssetBundleSuccessly(bool loaded) { loadAssetBundleSuccessly = loaded; }

  // Small services.
  /// Stops or restarts time. The caller sets IsPaused.
  void PauseTime(bool pause);
  /// Grants every input permission, whatever the arguments.
  void SetKeyEnable(EnableKeyBroud i, bool oOrc);
  static std::string GetTipContext(const std::string& t) { return t; }
  void RegisteKeyWordCallBack(engine::Callback<> callback);
  void KeyWordSystemStart();
  static std::string CreateFolder(const std::string& path, const std::string& FolderName);
  static const std::string& GetPersistentDataPath();

  // Developer commands; their bodies are in game/devtools. Ids count from 1.
  void RegisterCommands();
  int GotoTrialRoomByID(int id);
  int GotoLevelByID(int id);
  int FinishLevelByID(int levelIndex);
  std::string CMDCleanAchievement(const std::vector<std::string>& words);

  // Build values: edition and switches.
  bool MainlandVersion = false;
  bool ForceSkipNosupportEnglishDlc = false;
  bool GMCmdFlag = false;
  bool DoorOpenCoverFunc = false;
  bool StepEffectFunc = false;
  bool AutoOpenDoorFunc = false;
  bool ShowAudioEffectAlways = false;
  /// An exhibition build, which restarts after RestartTime idle seconds.
  bool ExproGameRestartInTime = false;
  float RestartTime = 360;
  ControlMode InitControlMode = ControlMode_Mouse;
  LocalizationManager::LocalizationLanguageTag InitLanguageType{};
  engine::SoundId StopAllEvent;

  // Build values: templates of the other managers.
  engine::Ref<engine::SceneObject> TemplateInputManager;
  engine::Ref<engine::SceneObject> TemplateLocalizationManager;
  engine::Ref<engine::SceneObject> TemplateSoundManager;
  engine::Ref<engine::SceneObject> TemplateBulletDataManager;
  engine::Ref<engine::SceneObject> TemplateEventManager;
  engine::Ref<engine::SceneObject> TemplateCursorManager;
  engine::Ref<engine::SceneObject> TemplateGameSaveManager;
  engine::Ref<engine::SceneObject> TemplateGameVideoManager;

  // Build values: the route through the story.
  std::vector<std::string> LstStringSceneName;
  std::vector<int> LstEndingLevelID;
  int FinalLevelID = 4;
  int TheLastLevelID = 0;
  int EndingLevelIDLastQuestion = 0;
  int EndingLevelIDForTrialRoom = 0;
  bool FinishGameAfterLevel5 = false;
  int SpecialTimeEndLevelID = 0;
  int IdentityLodger = 0;
  int IdentityDetective = 0;
  bool GotoMovieSceneAfterFinishingLv = false;
  std::string MovieSceneNameAfterFinishingLv;
  std::string TrialRoomSceneName;
  std::string CreditSceneName;
  std::string StartMenuSceneName;
  std::string FristDLCTransitionName;
  KestrumDLCInfo DLCInfoIns;

  // Build values: bundles.
  std::string LevelPictureABPath;
  std::string LevelSceneABPath;
  std::string AssetBundleMoviePath;
  std::string AssetBundleFinUIExPath;
  std::string AssetBundleTemplates;
  std::string AssetBundleFonts;
  bool CanResetAssetBundle = true;

  // The resolution to apply after this frame, when NeedUpdateResolution is set.
  bool NeedUpdateResolution = false;
  int NextScreenWidth = 0;
  int NextScreenHeight = 0;
  bool bFullScreen = false;

  // Flags of this run; none is saved.
  bool SaveDataBroken = false;
  /// The save stands but could not be read, nor kept aside: it is left as it is and nothing is saved in this run.
  bool SaveDataUnreadable = false;
  bool isFirstPlayGame = true;
  bool NotPlayLogoVideo = false;
  bool LevelendingStart = false;
  bool NeedPlayEndingVideo = false;
  bool MovieBeforeCredit = false;
  bool PlayLogoMovieAfterEndingVideo = false;
  bool IsSetCanClick = false;
  /// The pause menu or a video holds the game, so that focus changes leave time alone.
  bool IsPaused = false;
  /// This manager holds the time scale at 0.
  bool ispaused = false;

  // Input permissions.
  bool IsMove = false;
  bool IsSelectName = false;
  bool IsOpenQuestion = false;
  bool IsForwardOrBack = false;
  bool IsPlayOrPause = false;
  bool IsResetGame = false;
  bool IsOpenBullet = false;

  std::vector<FlowStatusLogic> FlowStatusLogicList;
  int CurrentFlowStatusLogicIndex = 0;
  std::optional<SBK_SoundBankList> s_SoundBanks;
  std::map<std::string, bool> AB_LoadSuccessly;
  bool loadAssetBundleSuccessly = false;
  engine::CallbackList<bool> SwitchRestartTwinkle;

 private:
  void GeneratManagers();
  void InitSoundBank();
  void ReadEventInfo();
  void OnSceneLoaded(const std::string& scene, engine::LoadMode mode);
  void SetNextResolution();
  std::string SceneOfLevel(int level);
  std::string ResumeSecondDlc(const std::string& level_scene);
  void StoreFlowIndex() const;

  engine::CallbackList<> m_acKeyWords;
  float m_fCurrentTime = 0;
  bool m_bStartTickFiveMin = false;
  std::unique_ptr<KestrumResourceMgr> m_ResMgr;
};

class GlobalUtil {
 public:
  /// `nID` counts from 1. Empty outside the list of level scenes.
  static std::string GetSceneNameByLevelID(int nID);
};

// The same questions for callers that may run without a global manager, where the answer is no.
bool IsMainlandEdition();
bool IsPlayingFreeDlc();
bool IsPlayingSecondDlc();

}  // namespace game
