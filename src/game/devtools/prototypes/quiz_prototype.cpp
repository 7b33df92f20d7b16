/*
 * Runs a quiz whose parts meet in two run-wide values, a count of right answers and a restart
 * flag. OptionClick changes them on a press, while TextManager and RestartManager read them every
 * frame and show a child of their own object. ReportManager clears both when it starts, since
 * run-wide values would otherwise carry over from the last round.
 */
#include "game/devtools/prototypes/quiz_prototype.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"
#include "game/framework/fader.h"

namespace game {

namespace {

constexpr const char* kQuizScene = "proto";

struct QuizState {
  int sentences = 0;
  bool restart = false;
};

}  // namespace

void ReportManager::Describe(engine::Type<ReportManager>& type) {
  // The lambda hands out the count by value, where SentenceCount itself returns a reference.
  type.Method("restartgame", &ReportManager::restartgame)
      .Method(
          "SentenceCount", +[](ReportManager&) { return SentenceCount(); });
}

int& ReportManager::SentenceCount() { return engine::RunWide<QuizState>().sentences; }
bool& ReportManager::restart() { return engine::RunWide<QuizState>().restart; }

void ReportManager::OnStart() {
  SentenceCount() = 0;
  restart() = false;
}

// Changes neither value itself: the clearing is left to OnStart.
void ReportManager::restartgame() { Initiate::Fade(kQuizScene, engine::kBlack, 2); }

void OptionClick::Describe(engine::Type<OptionClick>& type) { type.Field("Correct", &OptionClick::Correct); }

void OptionClick::SetBold(bool bold) {
  if (auto* text = Get<engine::WorldText>()) text->bold = bold;
}

void OptionClick::OnPointerEnter(const engine::PointerEvent&) { SetBold(true); }
void OptionClick::OnPointerExit(const engine::PointerEvent&) { SetBold(false); }

// Shows the reply, then hides the parent's first three children by switching off their components.
// Deactivating the objects instead would take the reply, a child of the pressed answer, down with
// them.
void OptionClick::OnPointerDown(const engine::PointerEvent&) {
  if (engine::SceneObject* reply = object().Child(0)) reply->SetActive(true);
  if (engine::SceneObject* options = object().Parent()) {
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject* option = options->Child(i);
      if (!option) continue;
      if (auto* mesh = option->Get<engine::MeshRenderer>()) mesh->SetEnabled(false);
      if (auto* text = option->Get<engine::WorldText>()) text->SetEnabled(false);
      if (auto* box = option->Get<engine::BoxCollider2D>()) box->SetEnabled(false);
    }
  }
  if (Correct) {
    ++ReportManager::SentenceCount();
  } else {
    ReportManager::restart() = true;
  }
}

void TextManager::Describe(engine::Type<TextManager>&) {}

void TextManager::OnFrame() {
  // The count is the child index: child 0 shows before any right answer, child 2 after two.
  // Earlier ones stay shown, as nothing here hides them.
  if (engine::SceneObject* sentence = object().Child(ReportManager::SentenceCount())) sentence->SetActive(true);
}

void RestartManager::Describe(engine::Type<RestartManager>&) {}

void RestartManager::OnFrame() {
  if (!ReportManager::restart()) return;
  if (engine::SceneObject* panel = object().Child(0)) panel->SetActive(true);
}

void StartSceneController::Describe(engine::Type<StartSceneController>&) {}

void StartSceneController::OnFrame() {
  if (engine::Input::WasPressed(engine::Key::Space)) Initiate::Fade(kQuizScene, engine::kBlack, 2);
}

}  // namespace game
