/*
 * Keeps the table of developer commands and runs a typed line against it. The line is split into
 * words, the first word picks an entry, and that entry's handler gets the global manager and the
 * words and returns the reply text. Handlers look up save data, panels and managers at the moment
 * of the call, since these can be absent, and several answer with the command word plus "failed"
 * when they are. Number commands are wrapped so that their handler runs only with a parsed
 * argument. The autoanswer command leaves part of its work to a routine that runs after the reply
 * is returned.
 */
#include "game/devtools/commands/debug_commands.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "game/devtools/commands/log_debuger.h"
#include "game/framework/fader.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/hub/save/player_saving_data.h"
#include "game/naming/answers/answer_type.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/names/interact_drag_controller.h"
#include "game/naming/special/sp_answer_panel_dlc_base.h"
#include "game/naming/special/special_answer_panel_controller.h"
#include "game/save/achievements/achievement_manager.h"
#include "game/save/game_save_data.h"
#include "game/save/game_save_manager.h"
#include "game/scenes/video/game_video_manager.h"
#include "game/screens/ui_root.h"
#include "game/world/rooms/room_manager.h"

namespace game {

namespace {

using Words = std::vector<std::string>;
using Debug = Corvane::Debuger::LogDebuger;

// Only the second word counts: "goto 3 x" gives 3, while a lone "goto" gives nothing.
std::optional<int> Argument(const Words& words) {
  return words.size() > 1 ? engine::ParseInt(engine::Trim(words[1])) : std::nullopt;
}

// Needs at least the command word in the list; RunDebugCommand returns before calling a handler
// when there are no words.
std::string Failed(const Words& words) { return words[0] + " failed"; }

// Writes through the switchable log, so with logging off the lines vanish while the command still
// replies "end.".
void ShowSaveData(const PlayerSavingData& data) {
  const auto flag = [](const char* name, bool value) { Debug::Log(std::string(name) + engine::ToText(value)); };
  Debug::Log("CurrentLevelID: " + std::to_string(data.CurrentLevelID));
  flag("HallFirst: ", data.HallFirst);
  flag("DesktopListened: ", data.DesktopListened);
  flag("LevelChooseListened: ", data.LevelChooseListened);
  flag("DiaryListened: ", data.DiaryListened);
  flag("ClueListened: ", data.ClueListened);
  flag("HallSecond: ", data.HallSecond);
  flag("JustFinished: ", data.JustFinished);
  flag("LevelFirstAudio: ", data.LevelFirstAudio);
  flag("LevelSecondAudio: ", data.LevelSecondAudio);
  Debug::Log("UnlockLevelID: " + std::to_string(data.UnlockLevelID));
  std::vector<std::string> tags;
  // An unset tag array is listed like an empty one. Tags 3 and 7 come out as "3,7".
  for (const std::int32_t tag : data.ArrayNameTag.value_or(std::vector<std::int32_t>()))
    tags.push_back(std::to_string(tag));
  Debug::Log("ArrayNameTag: " + engine::Join(tags, ","));
}

/// Runs a number command: the bad-argument reply without a number, else the handler's own.
template <class Handler>
auto WithNumber(Handler handler) {
  // The handler is captured by copy because the returned function is stored in the command table
  // and outlives this call. Handlers must return std::string, so that both branches of the choice
  // below have one type.
  return [handler](GlobalManager& global, const Words& words) -> std::string {
    const std::optional<int> number = Argument(words);
    return number ? handler(global, words, *number) : std::string(kBadArgument);
  };
}

// Applies the change and then saves at once, so a command cannot forget to save. Without a save
// manager the change is not run at all.
std::string SaveFacadeCommand(const Words& words, const std::function<void(GameSaveManager&)>& change,
                              const std::string& reply) {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return Failed(words);
  change(*save);
  save->ExecuteSaveData();
  return reply;
}

// Walks from the screen to its answer panel to the controller and gives null as soon as one link
// is missing, so callers need a single check.
SpecialAnswerPanelController* SpecialAnswers() {
  const UIRoot* screen = UIRoot::GetInstance();
  const engine::SceneObject* panel = screen ? screen->AnswerPanel.Get() : nullptr;
  return panel ? panel->Get<SpecialAnswerPanelController>() : nullptr;
}

/// Every special panel of the answer panel's controller, in the order of its tabs.
void ForEachSpecialPanel(const std::function<void(SpAnswerPanelDLCBase&)>& visit) {
  const SpecialAnswerPanelController* controller = SpecialAnswers();
  if (!controller) return;
  for (const engine::Ref<engine::SceneObject>& panel : controller->PanelList) {
    // Empty slots and panels without the special component are skipped, so the visitor gets a
    // valid panel each time.
    if (SpAnswerPanelDLCBase* special = panel ? panel->Get<SpAnswerPanelDLCBase>() : nullptr) visit(*special);
  }
}

/// The special panels show their answers only once they have settled, a physics step later.
engine::Routine FinishSpecialAnswers() {
  co_await engine::PhysicsStep();
  // The controller is looked up again after the wait instead of being carried across it, because
  // the screen may have gone in the meantime.
  if (!SpecialAnswers()) {
    engine::LogInfo("<color=red>Error: </color>sapc is null");
    co_return;
  }
  ForEachSpecialPanel([](SpAnswerPanelDLCBase& panel) {
    // The correct key goes in first, so that the read and the layout refresh after it work on a
    // panel that already has its answer.
    panel.WriteDataString(panel.GetCorrectKeyString());
    panel.ReadSaveData();
    panel.RefreshLayout();
  });
}

// Answers in a fixed order: select the draggable names, close the answer panel, fill in and store
// the answers, open the panel again, then start the routine that finishes the special panels.
// Without a screen or a level the names are still selected, but no answers are filled in.
void AnswerEverything() {
  for (InteractDragController* flag : engine::FindComponents<InteractDragController>()) flag->CMDInteractSelectActor();
  UIRoot* screen = UIRoot::GetInstance();
  if (!screen || !GameMgr::GetInstance()) return;
  screen->OnCloseAnswerPanel();
  if (!GlobalManager::IsDlcGame()) {
    // Inactive lines are included because the panel has just been closed and questions may be
    // hidden.
    for (AnswerUI* line : screen->object().GetAllBelow<AnswerUI>(engine::Inactive::Include)) {
      // A single-choice line is answered by number and the other types by text. With CorrectKey 2
      // the line gets key 2 with an empty string and "2" is saved; otherwise it gets -1 with the
      // key string, and that string is saved.
      const bool single = line->AType == AnswerType::AnswerType_Single;
      const std::string answer = single ? std::to_string(line->CorrectKey) : line->CorrectKeyString;
      if (single) {
        line->SetFlag(true, line->CorrectKey, "");
      } else {
        line->SetFlag(true, -1, line->CorrectKeyString);
      }
      if (GameSaveManager* save = GameSaveManager::Instance()) save->SetAnswerInfo(line->QuestionIndex, answer);
    }
  }
  if (GlobalManager::IsDlcGame()) {
    // This first write happens while the panel is closed; FinishSpecialAnswers writes the same
    // keys again after it has been shown.
    ForEachSpecialPanel([](SpAnswerPanelDLCBase& panel) { panel.WriteDataString(panel.GetCorrectKeyString()); });
  }
  screen->OnShowAnswerPanel();
  // The global manager runs the routine, so it does not depend on the answer panel to keep going.
  if (GlobalManager* global = GlobalManager::Instance()) global->StartRoutine(FinishSpecialAnswers());
}

// Builds the table in registration order. RunDebugCommand takes the first entry whose word
// matches, so each word has to be unique to be reachable.
std::vector<DebugCommand> MakeCommands() {
  std::vector<DebugCommand> commands;
  const auto add = [&commands](std::string word, std::string description, auto handler) {
    commands.push_back({std::move(word), std::move(description), handler});
  };
  add("gototr", "跳关卡[goto ?]输入goto 1代表goto Level01之前的审讯室剧情",
      WithNumber([](GlobalManager& global, const Words& words, int id) {
        // The range is checked here as well because GotoTrialRoomByID returns 0 whether or not it
        // accepted the id. With 5 scene names, 1 to 5 reply with the word and 6 replies "gototr
        // failed".
        const bool known = id >= 1 && id <= static_cast<int>(global.LstStringSceneName.size());
        global.GotoTrialRoomByID(id);
        return known ? words[0] : Failed(words);
      }));
  add("goto", "跳关卡[goto ?]输入goto 1代表goto Level01",
      WithNumber([](GlobalManager& global, const Words& words, int id) {
        // Same check as for gototr, since GotoLevelByID does not report a refused id either.
        const bool known = id >= 1 && id <= static_cast<int>(global.LstStringSceneName.size());
        global.GotoLevelByID(id);
        return known ? words[0] : Failed(words);
      }));
  add("sweep", "清除存档数据", [](GlobalManager&, const Words& words) -> std::string {
    GameSaveAndLoadComponent* keeper = FindHubKeeper();
    if (!keeper) return Failed(words);
    // The save is cleared before the fade starts, so the room is loaded after the old record has
    // gone.
    keeper->ClearSaveData();
    Initiate::Fade("New_room", engine::kBlack, 1.5f);
    return "sweep";
  });
  add("finish", "完成关卡[finish ?]finish 1", WithNumber([](GlobalManager& global, const Words& words, int level) {
        // FinishLevelByID returns 0 even when there is no hub record, so the record is checked
        // first to give a truthful reply.
        if (!HubRecord(FindHubKeeper())) return Failed(words);
        global.FinishLevelByID(level);
        return words[0];
      }));
  add("show_save_data", "显示当前记录数据", [](GlobalManager&, const Words& words) -> std::string {
    const PlayerSavingData* data = HubRecord(FindHubKeeper());
    if (!data) return Failed(words);
    ShowSaveData(*data);
    return "end.";
  });
  add("cleantd", "清除教程数据", [](GlobalManager&, const Words& words) {
    return SaveFacadeCommand(
        words, [](GameSaveManager& save) { save.InitTutorialFinishedCounts(); }, "tutorial clean");
  });
  add("settd", "设置教程数据", WithNumber([](GlobalManager&, const Words& words, int count) {
        return SaveFacadeCommand(
            words, [count](GameSaveManager& save) { save.SetTutorialFinishedCounts(count); }, "SetTutorialCount");
      }));
  add("cleanachievement", "清除成就",
      [](GlobalManager& global, const Words& words) { return global.CMDCleanAchievement(words); });
  add("step", "开启关闭脚步声", WithNumber([](GlobalManager& global, const Words&, int on) {
        // Zero switches off and any other number switches on, so "step 5" acts like "step 1". The
        // door commands read their number the same way.
        global.StepEffectFunc = on != 0;
        return std::string("StepEffectFunc");
      }));
  add("doorCover", "开启关闭开关门连通房�?", WithNumber([](GlobalManager& global, const Words&, int on) {
        global.DoorOpenCoverFunc = on != 0;
        return std::string("DoorOpenCoverFunc");
      }));
  add("autoDoor", "开启关闭开关门连通房�?", WithNumber([](GlobalManager& global, const Words&, int on) {
        global.AutoOpenDoorFunc = on != 0;
        // The doors are closed on switching off as well as on, so either mode starts from closed
        // doors. Without a room manager only the flag changes.
        if (RoomManager* rooms = RoomManager::GetInstance()) rooms->MakeDoorsClosed();
        return std::string("AutoOpenDoorFunc");
      }));
  add("stopmovie", "关闭视频", [](GlobalManager&, const Words& words) -> std::string {
    GameVideoManager* videos = GameVideoManager::Instance();
    if (!videos) return Failed(words);
    videos->OverVideo();
    return "MovieStoped";
  });
  add("autoanswer", "自动回答", [](GlobalManager&, const Words&) -> std::string {
    AnswerEverything();
    return "QuestionAnswer";
  });
  add("cleandlcsp", "清除dlc特殊数据", [](GlobalManager&, const Words& words) -> std::string {
    KestrumGameSaveData* data = LiveSaveData();
    if (!data) return Failed(words);
    data->GetDlcInfo()->InitFreeDlcSpData();
    return "CleanDlcSpData";
  });
  add("timelineover", "完成timeline", [](GlobalManager&, const Words& words) -> std::string {
    GameMgr* level = GameMgr::GetInstance();
    if (!level) return Failed(words);
    level->SetTimelineProgress(0.99);
    return "CMDFinishTimeline";
  });
  return commands;
}

}  // namespace

// Built on the first call and never changed afterwards. GlobalManager::RegisterCommands hands out
// references to the entries, so the table must not grow or be reordered later.
const std::vector<DebugCommand>& DebugCommands() {
  static const std::vector<DebugCommand> commands = MakeCommands();
  return commands;
}

std::string RunDebugCommand(const std::string& line) {
  std::vector<std::string> words;
  // Empty words from repeated spaces are dropped, so "goto  3" still has its number as the second
  // word.
  for (const std::string& word : engine::Split(line, ' ')) {
    if (!word.empty()) words.push_back(word);
  }
  GlobalManager* global = GlobalManager::Instance();
  // An empty line and a missing manager give the same empty reply as an unknown word; callers
  // cannot tell these apart.
  if (words.empty() || !global) return {};
  for (const DebugCommand& command : DebugCommands()) {
    if (command.word == words[0]) return command.handler(*global, words);
  }
  return {};
}

void DebugCommandRunner::Describe(engine::Type<DebugCommandRunner>& type) {
  type.Field("LastReply", &DebugCommandRunner::LastReply).Method("Run", &DebugCommandRunner::Run);
}

// LastReply is replaced on each run, so an unknown word clears the reply of the command before it.
void DebugCommandRunner::Run(const std::string& line) {
  LastReply = RunDebugCommand(line);
  engine::LogInfo("command {}: {}", line, LastReply);
}

}  // namespace game
