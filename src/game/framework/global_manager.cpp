/*
 * Starts the game's services and keeps the settings that hold across scenes. OnStart loads the
 * menu's sound bank, makes the other managers as siblings of this object, then sets the screen
 * size. After that OnSceneLoaded and OnFrame run an idle clock that can send the game back to its
 * first scene, and AfterFrame applies a requested change of resolution. MainMenuGotoLevel turns a
 * level into a scene name through SceneOfLevel, which for the second DLC also moves the stored
 * flow step. The sound catalogue is read once into s_SoundBanks and then searched by id or name.
 */
#include "game/framework/global_manager.h"

#include <charconv>
#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/xml.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "game/framework/command_log/record_manager.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_data.h"
#include "game/input/kestrum_input_manager.h"
#include "game/save/game_save_manager.h"

namespace game {

namespace {

constexpr int kFrameRate = 60;
constexpr int kLinesHigh = 1080;
constexpr std::string_view kTitleScene = "Title";

/// The width of a screen that is 1080 lines high, truncated.
int WidthAt1080() {
  const int height = engine::Screen::Height();
  // Without a height there is no ratio to take, so the width is 0. Otherwise a screen of 1366 by
  // 768 gives 1920.9375, cut to 1920.
  if (height <= 0) return 0;
  return static_cast<int>(static_cast<double>(engine::Screen::Width()) / height * kLinesHigh);
}

void ApplyStartResolution(int& width, int& height) {
  // The size goes back through the references as well, so that OnStart leaves NextScreenWidth and
  // NextScreenHeight at what was set, and a later SetNextResolution starts from it.
  width = WidthAt1080();
  height = kLinesHigh;
  engine::Screen::SetResolution(width, height, true);
}

/// A duration of the catalogue: digits with at most one decimal point; anything else counts as 0.
float ParseDuration(const std::string& text) {
  if (text.empty()) return 0;
  // Checked by hand because strtof accepts more than a plain duration: "1.5" gives 1.5, but "-1",
  // "1e3" and "1.2.3" give 0.
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      return 0;
    }
  }
  if (text == ".") return 0;
  return std::strtof(text.c_str(), nullptr);
}

/// Nothing for an event whose id is no unsigned 32-bit number: it is left out, and the rest of the catalogue is read.
std::optional<SBK_SoundBankEvent> ReadEvent(const engine::XmlElement& element) {
  SBK_SoundBankEvent event;
  // The caller must have made sure that the attribute is there, as CollectBanks does.
  const std::string& id = *element.Attribute("Id");
  // An id of 4294967296 is out of range for 32 bits, and "12x" stops before the end of the text;
  // the test below refuses both.
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), event.ID);
  if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
    engine::LogError("the sound catalogue has an event with the id \"{}\"; it is left out", id);
    return std::nullopt;
  }
  if (const std::string* name = element.Attribute("Name")) event.Name = *name;
  const std::string* kind = element.Attribute("DurationType");
  // Set before the two attributes are read, so that a length given in the catalogue replaces the
  // 1000000.
  if (kind && *kind == "Infinite") {
    event.DurationType = "Infinite";
    event.DurationMin = event.DurationMax = 1000000;
  }
  if (const std::string* min = element.Attribute("DurationMin")) event.DurationMin = ParseDuration(*min);
  if (const std::string* max = element.Attribute("DurationMax")) event.DurationMax = ParseDuration(*max);
  return event;
}

// Copies the nesting of the XML: SoundBanks, SoundBank, IncludedEvents, Event. An element with
// another name at one of these levels is skipped, but the walk at the end still descends into it,
// so a SoundBanks element is found at any depth.
void CollectBanks(const engine::XmlElement& element, SBK_SoundBankList& list) {
  if (element.name == "SoundBanks") {
    SBK_SoundBank& bank = list.LstSoundBank.emplace_back();
    for (const engine::XmlElement& sound_bank : element.children) {
      if (sound_bank.name != "SoundBank") continue;
      SBK_IncludedEvents& included = bank.LstIncludedEvents.emplace_back();
      for (const engine::XmlElement& events : sound_bank.children) {
        if (events.name != "IncludedEvents") continue;
        SBK_SoundBankEventLst& lst = included.LstSoundBankEvents.emplace_back();
        for (const engine::XmlElement& event : events.children) {
          if (event.name != "Event" || !event.Attribute("Id")) continue;
          if (std::optional<SBK_SoundBankEvent> read = ReadEvent(event)) lst.LstSoundBankEvent.push_back(*read);
        }
      }
    }
  }
  for (const engine::XmlElement& child : element.children) CollectBanks(child, list);
}

// The break leaves just the innermost list, so the first match within a list counts, and a match
// in a later list replaces it. With two matches in one list and one in the next, the third is
// returned. The pointer reaches into the catalogue and is valid as long as that is not changed.
template <class Match>
const SBK_SoundBankEvent* FindLastListed(const std::optional<SBK_SoundBankList>& banks, Match match) {
  const SBK_SoundBankEvent* found = nullptr;
  if (!banks) return found;
  for (const SBK_SoundBank& bank : banks->LstSoundBank) {
    for (const SBK_IncludedEvents& included : bank.LstIncludedEvents) {
      for (const SBK_SoundBankEventLst& lst : included.LstSoundBankEvents) {
        for (const SBK_SoundBankEvent& event : lst.LstSoundBankEvent) {
          if (match(event)) {
            found = &event;
            break;
          }
        }
      }
    }
  }
  return found;
}

struct NewGameFlag {
  bool value = false;
};

}  // namespace

// IsPaused and ispaused are separate fields: the first makes OnFocus stand aside, the second
// follows the time scale set by OnFocus and PauseTime. The strings are the names under which the
// members are registered, so their odd spellings belong to the interface.
void GlobalManager::Describe(engine::Type<GlobalManager>& type) {
  type.StartRank(-100)
      .Field("MainlandVersion", &GlobalManager::MainlandVersion)
      .Field("SaveDataBroken", &GlobalManager::SaveDataBroken)
      .Field("SaveDataUnreadable", &GlobalManager::SaveDataUnreadable)
      .Field("ForceSkipNosupportEnglishDlc", &GlobalManager::ForceSkipNosupportEnglishDlc)
      .Field("TemplateInputManager", &GlobalManager::TemplateInputManager)
      .Field("TemplateLocalizationManager", &GlobalManager::TemplateLocalizationManager)
      .Field("TemplateSoundManager", &GlobalManager::TemplateSoundManager)
      .Field("TemplateBulletDataManager", &GlobalManager::TemplateBulletDataManager)
      .Field("TemplateEventManager", &GlobalManager::TemplateEventManager)
      .Field("TemplateCursorManager", &GlobalManager::TemplateCursorManager)
      .Field("TemplateGameSaveManager", &GlobalManager::TemplateGameSaveManager)
      .Field("TemplateGameVideoManager", &GlobalManager::TemplateGameVideoManager)
      .Field("StopAllEvent", &GlobalManager::StopAllEvent)
      .Field("InitControlMode", &GlobalManager::InitControlMode)
      .Field("InitLanguageType", &GlobalManager::InitLanguageType)
      .Field("FinalLevelID", &GlobalManager::FinalLevelID)
      .Field("IsPaused", &GlobalManager::IsPaused)
      .Field("DoorOpenCoverFunc", &GlobalManager::DoorOpenCoverFunc)
      .Field("StepEffectFunc", &GlobalManager::StepEffectFunc)
      .Field("AutoOpenDoorFunc", &GlobalManager::AutoOpenDoorFunc)
      .Field("ShowAudioEffectAlways", &GlobalManager::ShowAudioEffectAlways)
      .Field("RestartTime", &GlobalManager::RestartTime)
      .Field("LstEndingLevelID", &GlobalManager::LstEndingLevelID)
      .Field("ExproGameRestartInTime", &GlobalManager::ExproGameRestartInTime)
      .Field("LevelendingStart", &GlobalManager::LevelendingStart)
      .Field("isFirstPlayGame", &GlobalManager::isFirstPlayGame)
      .Field("GotoMovieSceneAfterFinishingLv", &GlobalManager::GotoMovieSceneAfterFinishingLv)
      .Field("MovieSceneNameAfterFinishingLv", &GlobalManager::MovieSceneNameAfterFinishingLv)
      .Field("NeedPlayEndingVideo", &GlobalManager::NeedPlayEndingVideo)
      .Field("MovieBeforeCredit", &GlobalManager::MovieBeforeCredit)
      .Field("PlayLogoMovieAfterEndingVideo", &GlobalManager::PlayLogoMovieAfterEndingVideo)
      .Field("LstStringSceneName", &GlobalManager::LstStringSceneName)
      .Field("CreditSceneName", &GlobalManager::CreditSceneName)
      .Field("StartMenuSceneName", &GlobalManager::StartMenuSceneName)
      .Field("IdentityLodger", &GlobalManager::IdentityLodger)
      .Field("IdentityDetective", &GlobalManager::IdentityDetective)
      .Field("TrialRoomSceneName", &GlobalManager::TrialRoomSceneName)
      .Field("EndingLevelIDForTrialRoom", &GlobalManager::EndingLevelIDForTrialRoom)
      .Field("EndingLevelIDLastQuestion", &GlobalManager::EndingLevelIDLastQuestion)
      .Field("TheLastLevelID", &GlobalManager::TheLastLevelID)
      .Field("FinishGameAfterLevel5", &GlobalManager::FinishGameAfterLevel5)
      .Field("SpecialTimeEndLevelID", &GlobalManager::SpecialTimeEndLevelID)
      .Field("NotPlayLogoVideo", &GlobalManager::NotPlayLogoVideo)
      .Field("LevelPictureABPath", &GlobalManager::LevelPictureABPath)
      .Field("LevelSceneABPath", &GlobalManager::LevelSceneABPath)
      .Field("AssetBundleFinUIExPath", &GlobalManager::AssetBundleFinUIExPath)
      .Field("AssetBundleMoviePath", &GlobalManager::AssetBundleMoviePath)
      .Field("AssetBundleTemplates", &GlobalManager::AssetBundleTemplates)
      .Field("AssetBundleFonts", &GlobalManager::AssetBundleFonts)
      .Field("CanResetAssetBundle", &GlobalManager::CanResetAssetBundle)
      .Field("DLCInfoIns", &GlobalManager::DLCInfoIns)
      .Field("CurrentFlowStatusLogicIndex", &GlobalManager::CurrentFlowStatusLogicIndex)
      .Field("FristDLCTransitionName", &GlobalManager::FristDLCTransitionName)
      .Field("NeedUpdateResolution", &GlobalManager::NeedUpdateResolution)
      .Field("bFullScreen", &GlobalManager::bFullScreen)
      .Field("GMCmdFlag", &GlobalManager::GMCmdFlag)
      .Field("IsSetCanClick", &GlobalManager::IsSetCanClick)
      .Field("IsMove", &GlobalManager::IsMove)
      .Field("IsSelectName", &GlobalManager::IsSelectName)
      .Field("IsOpenQuestion", &GlobalManager::IsOpenQuestion)
      .Field("IsForwardOrBack", &GlobalManager::IsForwardOrBack)
      .Field("IsPlayOrPause", &GlobalManager::IsPlayOrPause)
      .Field("IsResetGame", &GlobalManager::IsResetGame)
      .Field("IsOpenBullet", &GlobalManager::IsOpenBullet)
      .Field("ispaused", &GlobalManager::ispaused)
      .Method("MainMenuGotoLevel", &GlobalManager::MainMenuGotoLevel)
      .Method("GotoMovieScene", &GlobalManager::GotoMovieScene)
      .Method("LoadNextScene", &GlobalManager::LoadNextScene)
      .Method("PauseTime", &GlobalManager::PauseTime)
      .Method("SetSurrondOn", &GlobalManager::SetSurrondOn)
      .Method("StopAllSound", &GlobalManager::StopAllSound)
      .Method("InitDLCLogic", &GlobalManager::InitDLCLogic)
      .Method("ProcessFlowLogic", &GlobalManager::ProcessFlowLogic)
      .Method("GotoNextFlowStatus", &GlobalManager::GotoNextFlowStatus)
      .Method("UpdateCurrentFlowStatusIndex", &GlobalManager::UpdateCurrentFlowStatusIndex);
}

GlobalManager::GlobalManager() = default;
GlobalManager::~GlobalManager() = default;

bool& GlobalManager::IsNewGame() { return engine::RunWide<NewGameFlag>().value; }

void GlobalManager::OnWake() {
  // A second manager, brought by a later load of the start-up scene, leaves the banks of the first alone.
  if (!Instance()) engine::Audio::Get().ResetBanks();
  engine::Screen::SetNeverSleep(true);
}

void GlobalManager::OnStart() {
  InitSoundBank();
  engine::Scenes().loaded.Add({this, &GlobalManager::OnSceneLoaded});
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  engine::Screen::SetTargetFrameRate(kFrameRate);
  GeneratManagers();
  ApplyStartResolution(NextScreenWidth, NextScreenHeight);
  m_ResMgr = std::make_unique<KestrumResourceMgr>();
}

void GlobalManager::InitSoundBank() {
  // The flag lives in the run-wide state, not in this object, so a further manager does not load
  // the bank again.
  if (!GlobalData::HasLoadedBank()) {
    engine::Audio::Get().LoadBank("Menu");
    ReadEventInfo();
  }
  GlobalData::HasLoadedBank() = true;
}

void GlobalManager::InitDLCSoundBank() {
  if (!GlobalData::HasLoadedDLCBank()) {
    for (const std::string_view bank : {"DLC_01_CHN", "DLC_01_ENG", "DLC_02_CHN"}) engine::Audio::Get().LoadBank(bank);
    ReadEventInfo();
  }
  GlobalData::HasLoadedDLCBank() = true;
}

void GlobalManager::GeneratManagers() {
  engine::SceneObject* parent = object().Parent();
  // A manager whose template is not set is made bare, so that a start straight into a scene still has its services.
  const auto make = [parent](const engine::Ref<engine::SceneObject>& from, const char* name, std::string_view type) {
    engine::SceneObject* made = nullptr;
    // A copy of the template is placed at the origin, unrotated, under this object's own parent.
    // Without a template the component type is looked up by its name; if that is unknown too,
    // nothing is made and the result is null.
    if (from) {
      made = engine::Instantiate(from.Get(), engine::Vec3(0), engine::Quat(1, 0, 0, 0), parent);
    } else if (const engine::TypeInfo* component = engine::World::Current().types.Find(type)) {
      made = &engine::CreateObject(name, parent);
      made->Add(*component);
    }
    if (made) made->name = name;
    return made;
  };
  make(TemplateInputManager, "InputManager", "KestrumInputManager");
  if (KestrumInputManager* input = KestrumInputManager::Instance()) input->SetCurrentControlMode(InitControlMode);
  make(TemplateLocalizationManager, "LocalizationManager", "LocalizationManager");
  if (LocalizationManager* texts = LocalizationManager::Instance()) texts->SetCurrentLanuage(InitLanguageType);
  make(TemplateSoundManager, "SoundManager", "SoundManager");
  make(TemplateBulletDataManager, "BulletDataManager", "BulletDataManager");
  make(TemplateEventManager, "EventManager", "EventManager");
  make(TemplateCursorManager, "CursorManager", "CursorManager");
  if (engine::SceneObject* save = make(TemplateGameSaveManager, "GameSaveManager", "GameSaveManager")) {
    if (GameSaveManager* facade = save->Get<GameSaveManager>()) facade->InitGameSaveManager();
  }
  make(TemplateGameVideoManager, "GameVideoManager", "GameVideoManager");
}

void GlobalManager::ReadEventInfo() {
  if (s_SoundBanks) return;
  // Filled with an empty list before the file is read, so a missing or malformed catalogue is
  // tried and logged once, and lookups then find nothing.
  s_SoundBanks.emplace();
  const std::string path = engine::StreamingAssetsPath() + "/Audio/Banks/SoundbanksInfo.xml";
  const std::optional<std::string> text = engine::ReadFile(path);
  const std::optional<engine::XmlElement> document = text ? engine::ParseXml(*text) : std::nullopt;
  // Without its catalogue the game still runs; it only cannot tell names or lengths of sounds.
  if (!document) {
    engine::LogError("the sound catalogue {} is {}; sounds have no names or lengths", path,
                     text ? "malformed" : "missing");
    return;
  }
  CollectBanks(*document, *s_SoundBanks);
}

std::string GlobalManager::GetEventName(std::uint32_t id) const {
  const SBK_SoundBankEvent* event =
      FindLastListed(s_SoundBanks, [id](const SBK_SoundBankEvent& candidate) { return candidate.ID == id; });
  return event ? event->Name : std::string();
}

float GlobalManager::GetEventDuration(const std::string& evtName) const {
  const SBK_SoundBankEvent* event = FindLastListed(
      s_SoundBanks, [&evtName](const SBK_SoundBankEvent& candidate) { return candidate.Name == evtName; });
  // The upper bound of the length is what callers get. An event marked infinite without a
  // DurationMax gives 1000000, an unknown name 0.
  return event ? event->DurationMax : 0;
}

void GlobalManager::OnFocus(bool focused) {
  // While IsPaused is set, the time scale belongs to whoever paused; without this return,
  // regaining the focus would set it to 1 and end the pause.
  if (IsPaused) return;
  engine::Time().scale = focused ? 1.0f : 0.0f;
  ispaused = !focused;
}

// Does not touch IsPaused, the flag OnFocus looks at, so unless that is set too, a change of focus
// after this call sets the scale anew.
void GlobalManager::PauseTime(bool pause) {
  engine::Time().scale = pause ? 0.0f : 1.0f;
  ispaused = pause;
}

void GlobalManager::SetSurrondOn(bool flag) { engine::Audio::Get().SetParameter("Output_Mode", flag ? 100.0f : 0.0f); }

void GlobalManager::StopAllSound() { engine::Audio::Get().PostEvent(StopAllEvent, &object()); }

void GlobalManager::OnSceneLoaded(const std::string& scene, engine::LoadMode /*mode*/) {
  // The clock stands still on the title scene and starts from 0 on the others, so idle time in one
  // scene is not carried into the next.
  m_bStartTickFiveMin = scene != kTitleScene;
  if (m_bStartTickFiveMin) m_fCurrentTime = 0;
}

void GlobalManager::OnFrame() {
  if (!ExproGameRestartInTime || !m_bStartTickFiveMin) return;
  // A key press starts the wait over: with RestartTime 300, a press at 299 means another 300
  // without input.
  if (engine::Input::WasAnyKeyPressed()) {
    m_fCurrentTime = 0;
    return;
  }
  m_fCurrentTime += engine::DeltaTime();
  if (m_fCurrentTime < RestartTime) return;
  // Stops the clock at once, since the frames that pass before the new scene is loaded would
  // otherwise each ask for the fade again. The next loaded scene other than the title starts it.
  m_bStartTickFiveMin = false;
  if (RecordManager* log = RecordManager::GetInstance()) log->StopRecording();
  GlobalData::ClearSceneTimesData(true);
  Initiate::Fade(0);
}

void GlobalManager::AfterFrame() {
  // A request sets NextScreenWidth, NextScreenHeight and bFullScreen along with this flag; several
  // within one frame lead to a single change.
  if (!NeedUpdateResolution) return;
  SetNextResolution();
  NeedUpdateResolution = false;
  engine::LogInfo("NeedUpdateResolution {} {}", NextScreenWidth, NextScreenHeight);
}

void GlobalManager::SetNextResolution() {
  engine::LogInfo("currentResolution{}x{}", engine::Screen::Width(), engine::Screen::Height());
  engine::Screen::SetResolution(NextScreenWidth, NextScreenHeight, bFullScreen);
}

void GlobalManager::OnQuit() {
  // Unlike the other managers it stays reachable while the application shuts down.
  engine::LogInfo("application quit");
}

void GlobalManager::CheckContent() {}

bool GlobalManager::IsDlcGame() {
  // A running level decides by its own tag, whatever the save says; the save is asked only when
  // there is no GameMgr.
  if (const GameMgr* level = GameMgr::GetInstance()) return level->DlcVersionTag != 0;
  const GameSaveManager* save = GameSaveManager::Instance();
  if (!save) {
    engine::LogInfo("[GlobalManager]IsDlcGame GameSaveManager.GetInstance is null");
    return false;
  }
  engine::LogInfo("[GlobalManager]IsDlcGame is dlcGame {}", save->IsDlcGame() ? "True" : "False");
  return save->IsDlcGame();
}

// These four ask IsDlcGame first, so in the main game they are false whatever the id. The forms
// without an id take it from CurrentDlcIdOrMain.
bool GlobalManager::IsFreeDlc(std::uint32_t dlcID) const { return IsDlcGame() && DLCInfoIns.IsFreeDlc(dlcID); }
bool GlobalManager::IsFreeDlc() const { return IsDlcGame() && DLCInfoIns.IsFreeDlc(CurrentDlcIdOrMain()); }
bool GlobalManager::IsSecondDlc(std::uint32_t dlcID) const { return IsDlcGame() && DLCInfoIns.IsSecondDlc(dlcID); }
bool GlobalManager::IsSecondDlc() const { return IsDlcGame() && DLCInfoIns.IsSecondDlc(CurrentDlcIdOrMain()); }

// Like the two functions below, gives false while there is no GlobalManager, so callers need no
// check of their own.
bool IsMainlandEdition() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->MainlandVersion;
}

bool IsPlayingFreeDlc() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->IsFreeDlc();
}

bool IsPlayingSecondDlc() {
  const GlobalManager* global = GlobalManager::GetInstance();
  return global && global->IsSecondDlc();
}

void GlobalManager::MainMenuGotoLevel(int nLevelID) {
  // Ids from EndingLevelIDLastQuestion up become FinalLevelID before the save hears of the
  // selection: with 10 and 8 for the two, level 12 is selected and entered as 8.
  if (nLevelID >= EndingLevelIDLastQuestion) nLevelID = FinalLevelID;
  if (GameSaveManager* save = GameSaveManager::Instance()) save->SelectLevel(nLevelID);
  std::string scene = SceneOfLevel(nLevelID);
  if (MainlandVersion) {
    // The search goes on from the replaced spot; the new text does not contain the old, so the
    // loop moves forward and ends.
    for (std::size_t at = scene.find("Level03Ferry"); at != std::string::npos; at = scene.find("Level03Ferry", at)) {
      scene.replace(at, std::string_view("Level03Ferry").size(), "Level04Bakery");
    }
  }
  // A level that the catalogue lacks has no scene: the menu stays where it is.
  if (scene.empty()) {
    engine::LogError("the level {} has no scene to go to", nLevelID);
    return;
  }
  Initiate::Fade(scene);
}

std::string GlobalManager::SceneOfLevel(int level) {
  // Main game levels count from 0 here and from 1 in GetSceneNameByLevelID: level 0 asks for id 1,
  // the first entry of the list.
  if (!IsDlcGame()) return GlobalUtil::GetSceneNameByLevelID(level + 1);
  const KestrumDLCData* dlc = DLCInfoIns.GetDlcData(CurrentDlcIdOrMain());
  // An unknown DLC or level leaves this null, and the result is then an empty name, which
  // MainMenuGotoLevel reports.
  const KestrumDlcLevelData* data = dlc ? dlc->GetDlcLevelData(level) : nullptr;
  if (IsFreeDlc()) return data ? data->TagLevelSceneName : std::string();
  // Not a plain lookup: it also moves and stores the flow step, so SceneOfLevel belongs where a
  // level is about to be entered.
  if (IsSecondDlc() && data) return ResumeSecondDlc(data->TagLevelSceneName);
  return {};
}

std::string GlobalManager::ResumeSecondDlc(const std::string& level_scene) {
  // A flow already under way jumps to the step of the chosen level. If no step has that level, the
  // flow stays where it is and the level's scene is returned all the same.
  if (CurrentFlowStatusLogicIndex != 0) {
    const int index = FindFlowStatusByLevelName(level_scene);
    if (index < 0) {
      engine::LogInfo("[FlowStatus] FindFlowStatusByLevelName error");
    } else {
      CurrentFlowStatusLogicIndex = index;
      StoreFlowIndex();
      ProcessFlowLogic();
      engine::LogInfo("[FlowStatus] CurrentFlowStatusLogicIndex != 0 go to:{}", level_scene);
    }
    return level_scene;
  }
  // At step 0 the flow, not the chosen level, decides the scene. The step is looked up after
  // ProcessFlowLogic, so a change made there counts, and without a step the name is empty.
  StoreFlowIndex();
  ProcessFlowLogic();
  const FlowStatusLogic* step = GetCurrentFlowStatusLogic();
  std::string scene = step ? step->strSenceName : std::string();
  engine::LogInfo("[FlowStatus] CurrentFlowStatusLogicIndex == 0 go to:{}", scene);
  return scene;
}

void GlobalManager::StoreFlowIndex() const {
  if (GameSaveManager* save = GameSaveManager::Instance())
    save->UpdateCurrentDLCFlowStatusLogic(CurrentFlowStatusLogicIndex);
}

void GlobalManager::GotoMovieScene() {
  engine::LogInfo("GlobalManager.Instance.GotoMovieScene");
  Initiate::Fade(MovieSceneNameAfterFinishingLv);
}

void GlobalManager::LoadNextScene() { Initiate::Fade(engine::Scenes().ActiveBuildIndex() + 1); }

std::string GlobalManager::NameFromIndex(int BuildIndex) {
  const std::vector<std::string>& scenes = engine::Scenes().build_list;
  if (BuildIndex < 0 || BuildIndex >= static_cast<int>(scenes.size())) return {};
  std::string path = scenes[static_cast<std::size_t>(BuildIndex)];
  // The folders go first, so that a dot in a folder name cannot cut the path: "a.b/Level01.scene"
  // gives "Level01".
  if (const std::size_t slash = path.rfind('/'); slash != std::string::npos) path.erase(0, slash + 1);
  if (const std::size_t dot = path.rfind('.'); dot != std::string::npos) path.erase(dot);
  return path;
}

void GlobalManager::SetKeyEnable(EnableKeyBroud /*i*/, bool /*oOrc*/) {
  IsMove = IsSelectName = IsOpenQuestion = IsForwardOrBack = IsPlayOrPause = IsResetGame = IsOpenBullet = true;
}

void GlobalManager::RegisteKeyWordCallBack(engine::Callback<> callback) { m_acKeyWords.Add(std::move(callback)); }

void GlobalManager::KeyWordSystemStart() {
  if (!m_acKeyWords.IsEmpty()) m_acKeyWords();
}

std::string GlobalManager::CreateFolder(const std::string& path, const std::string& FolderName) {
  // No separator is put in between, so the path must end with one: "saves/" and "log" give
  // "saves/log", but "saves" gives "saveslog".
  std::string joined = path + FolderName;
  if (!engine::FolderExists(joined)) engine::CreateFolders(joined);
  return joined;
}

const std::string& GlobalManager::GetPersistentDataPath() { return engine::PersistentDataPath(); }

std::string GlobalUtil::GetSceneNameByLevelID(int nID) {
  const GlobalManager* global = GlobalManager::GetInstance();
  // Ids count from 1, so id 1 is entry 0. An id of 0, one past the list, or a missing manager
  // gives an empty name, which MainMenuGotoLevel treats as no scene.
  if (!global || nID < 1 || nID > static_cast<int>(global->LstStringSceneName.size())) return {};
  return global->LstStringSceneName[static_cast<std::size_t>(nID - 1)];
}

}  // namespace game
