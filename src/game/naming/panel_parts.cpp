/*
 * Gives the panels shared helpers for finding parts, copying rows, writing labels, setting
 * colours, posting sounds and asking UIRoot to pass input between the names and the questions.
 * They keep no state of their own; when an object, component or root is missing, a call does
 * nothing or returns null or zero.
 */
#include "game/naming/panel_parts.h"

#include "engine/audio/audio.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/framework/localization/localization_ui_text.h"
#include "game/input/kestrum_input_manager.h"
#include "game/screens/ui_root.h"

namespace game {

engine::SceneObject* FindPart(engine::SceneObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (engine::SceneObject* below : root->Subtree(engine::Inactive::Include)) {
    // The root itself is passed over even if its name matches; among duplicates the first one met
    // wins.
    if (below != root && below->name == name) return below;
  }
  return nullptr;
}

// A null result can also mean that the copy was made but has no Frame.
engine::Frame* AddRow(const engine::SceneObject* row_template, engine::SceneObject& panel) {
  engine::SceneObject* row = row_template ? engine::Instantiate(row_template, &panel) : nullptr;
  return row ? row->Get<engine::Frame>() : nullptr;
}

engine::Vec2 SizeOf(const engine::SceneObject* object) {
  const auto* frame = object ? object->Get<engine::Frame>() : nullptr;
  return frame ? frame->Size() : engine::Vec2(0);
}

void SetLabel(engine::SceneObject* object, std::string_view text) {
  if (auto* label = object ? object->GetBelow<engine::Text>(engine::Inactive::Include) : nullptr) label->SetText(text);
}

void SetLabelKey(engine::SceneObject* object, const std::string& key) {
  auto* localized = object ? object->GetBelow<LocalizationUIText>(engine::Inactive::Include) : nullptr;
  if (!localized) return;
  // The text is rewritten at once, on a Text of the same object as the localized component;
  // without one, just the key changes.
  localized->key = key;
  if (auto* label = localized->Get<engine::Text>()) label->SetText(localized->GetText());
}

void SetColor(engine::SceneObject* object, engine::Color color) {
  if (auto* graphic = object ? object->Get<engine::Graphic>() : nullptr) graphic->color = color;
}

void PostSound(const std::string& event, engine::SceneObject& on) {
  if (!event.empty()) engine::Audio::Get().PostEvent(event, &on);
}

void CloseNameChooser() {
  if (UIRoot* root = UIRoot::GetInstance()) root->OnCloseAnswerChooseNamePanel();
}

// Both sides are set on each turn, so the result doesn't depend on which one took input before.
void TurnToNames() {
  if (UIRoot* root = UIRoot::GetInstance()) {
    root->SetNamePanelCanInteracted(true);
    root->SetQuestionPanelCanInteracted(false);
  }
}

void TurnToQuestions() {
  if (UIRoot* root = UIRoot::GetInstance()) {
    root->SetNamePanelCanInteracted(false);
    root->SetQuestionPanelCanInteracted(true);
  }
}

}  // namespace game
