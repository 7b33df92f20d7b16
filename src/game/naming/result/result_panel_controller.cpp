/*
 * Judges the level, words the result and shows it with the fitting buttons. SetResultInfo drives
 * this: it counts right names and answers, records progress or a wrong try, composes the text,
 * then has SetMode arrange the buttons, and for a solved level sends the finish event last. While
 * enabled, the panel keeps its input handler pushed on InputModuleManager, with submit bound to
 * the next-scene button and cancel to the restart button.
 */
#include "game/naming/result/result_panel_controller.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/brain/key_words_system.h"
#include "game/input/handlers/dialog_handlers.h"
#include "game/naming/answers/answer_ui.h"
#include "game/naming/level_names.h"
#include "game/naming/panel_parts.h"
#include "game/naming/result/result_text.h"
#include "game/naming/special/special_answer_panel_controller.h"
#include "game/save/game_save_data.h"
#include "game/save/game_save_manager.h"
#include "game/screens/ui_root.h"
#include "game/world/actors/actor.h"

namespace game {

namespace {

constexpr int kHintAfterWrongResults = 3;

ResultCounts CountResult() {
  ResultCounts counts;
  for (const Actor* actor : LevelActors()) {
    if (!actor) continue;
    ++counts.actors;
    if (actor->KeyIndex == actor->ActorIndex) ++counts.named_right;
  }
  // In the DLC the special answer panel does its own counting, and the answer lines further down
  // aren't read, even when that panel is absent.
  if (GlobalManager::IsDlcGame()) {
    const UIRoot* root = UIRoot::GetInstance();
    if (const auto* special =
            root && root->AnswerPanel ? root->AnswerPanel->Get<SpecialAnswerPanelController>() : nullptr) {
      counts.questions = special->GetAnswerCount();
      counts.answered_right = special->GetCorrectAnswerCount();
    }
    return counts;
  }
  for (const AnswerUI* line : LevelAnswerLines()) {
    if (!line) continue;
    ++counts.questions;
    if (line->IsCorrect()) ++counts.answered_right;
  }
  return counts;
}

/// How many names the first question of several names has ticked; nothing without such a question.
std::optional<int> TickedOnFirstMultiple() {
  for (const AnswerUI* line : LevelAnswerLines()) {
    if (line && line->AType == AnswerType::AnswerType_Multiple) {
      // Each '1' in the key string is one ticked name, so "0110" counts as 2.
      return static_cast<int>(std::count(line->CurrentKeyString.begin(), line->CurrentKeyString.end(), '1'));
    }
  }
  return std::nullopt;
}

/// A wrong answer on the base game's last level, not yet solved, is counted; from the third on the text gives a hint.
std::optional<std::optional<int>> CountWrongFinalResult(const ResultCounts& counts) {
  // The two optionals say different things: an empty outer one means no hint, an empty inner one
  // means a hint without a number.
  const GameMgr* level = GameMgr::GetInstance();
  const GlobalManager* global = GlobalManager::Instance();
  GameSaveManager* save = GameSaveManager::Instance();
  // Wrong names alone don't count here; at least one question must lack a right answer.
  if (counts.answered_right >= counts.questions || !level || !global || !save) return std::nullopt;
  if (level->CurrentLevelID != global->FinalLevelID || level->DlcVersionTag != 0 || save->IsLevelFinished()) {
    return std::nullopt;
  }
  // Counted before the test, so the third wrong result already gives the hint: counts of 1 and 2
  // are below 3, a count of 3 is not.
  save->AddWrongResult();
  if (save->GetWrongResult() < kHintAfterWrongResults) return std::nullopt;
  return TickedOnFirstMultiple();
}

// Runs the button's own click action, so calling the panel's OnClick methods does what that button
// does.
void Press(const engine::Ref<engine::SceneObject>& object) {
  if (auto* button = object ? object->Get<engine::Button>() : nullptr) button->clicked();
}

}  // namespace

void ResultPanelController::Describe(engine::Type<ResultPanelController>& type) {
  type.Base<ModalPanel>()
      .Field("CurMode", &ResultPanelController::CurMode)
      .Method("SetResultInfo", &ResultPanelController::SetResultInfo)
      .Method("SetMode", &ResultPanelController::SetMode)
      .Method("OnClickNextSceneBtn", &ResultPanelController::OnClickNextSceneBtn)
      .Method("OnClickRestartBtn", &ResultPanelController::OnClickRestartBtn);
}

void ResultPanelController::FindParts() {
  RestartBtn = FindPart(&object(), "RestartBtn");
  NextSceneBtn = FindPart(&object(), "NextSceneBtn");
  ResultTextGo = FindPart(&object(), "ResultText");
  ResultText = ResultTextGo ? ResultTextGo->Get<engine::Text>() : nullptr;
}

void ResultPanelController::OnEnable() {
  // The handler is built on the first enable and reused, so OnDisable pops the same object that
  // was pushed.
  if (!input) {
    FindParts();
    input = std::make_shared<Input_ResultPanel>();
    input->submit = NextSceneBtn;
    input->cancel = RestartBtn;
  }
  InputModuleManager::Push(input);
}

void ResultPanelController::OnDisable() { InputModuleManager::Pop(input); }

void ResultPanelController::SetResultInfo() {
  // Looked up here as well, so the call doesn't depend on OnEnable having run.
  FindParts();
  const ResultCounts counts = CountResult();
  if (counts.AllRight()) {
    GameSaveManager* save = GameSaveManager::Instance();
    KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
    if (record && save->GetCurrentLevelID() == 0) record->IsGuideFinished = true;
  }
  // Asked for just when something is wrong, because the call also raises the saved count; on the
  // final level, calling SetResultInfo twice for one wrong result counts it twice.
  const std::optional<std::optional<int>> hint = counts.AllRight() ? std::nullopt : CountWrongFinalResult(counts);
  if (ResultText) ResultText->SetText(ComposeResultText(counts, LocalizedOrKey, hint));
  if (!counts.AllRight()) return SetMode(kModeUnsolved);
  SetMode(kModeSolved);
  if (KeyWordsSystem* keywords = KeyWordsSystem::Instance()) keywords->DispatchFinishLevelEvent(LevelNumber());
}

void ResultPanelController::SetMode(int mode) {
  FindParts();
  CurMode = mode;
  engine::SetActive(RestartBtn.Get(), true);
  engine::SceneObject* label = RestartBtn ? RestartBtn.Get() : nullptr;
  // A solved level shows both buttons, 160 to either side with each one's y kept; otherwise
  // restart stands alone under a different label.
  if (mode == kModeSolved) {
    engine::SetActive(NextSceneBtn.Get(), true);
    if (auto* frame = RestartBtn ? RestartBtn->Get<engine::Frame>() : nullptr) {
      frame->SetAnchoredPosition({-160, frame->AnchoredPosition().y});
    }
    if (auto* frame = NextSceneBtn ? NextSceneBtn->Get<engine::Frame>() : nullptr) {
      frame->SetAnchoredPosition({160, frame->AnchoredPosition().y});
    }
    SetLabel(label, LocalizedOrKey("ResultUI15"));
  } else {
    engine::SetActive(NextSceneBtn.Get(), false);
    SetLabel(label, LocalizedOrKey("ResultUI9"));
  }
}

void ResultPanelController::OnClickNextSceneBtn() { Press(NextSceneBtn); }

void ResultPanelController::OnClickRestartBtn() { Press(RestartBtn); }

}  // namespace game
