/*
 * Shows whether the player's input goes to the map or the report, by painting tabs and switching
 * the background and labels. OnStart collects the children by name and then calls UpdateMode,
 * which asks the input manager for the current target; a later change of target shows once
 * UpdateMode is called again. The guide text shares the labels with the mode: whichever of
 * UpdateMode, ShowGuideText and HideGuideText ran last decides whether they show.
 */
#include "game/screens/panels/right_mode_panel_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/input/kestrum_input_manager.h"

namespace game {

namespace {

bool ContainsIgnoringCase(std::string text, std::string_view part) {
  // std::tolower needs a value that fits unsigned char, so a negative char must not reach it
  // directly. The text is a copy, which leaves the caller's name unchanged.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string lower(part);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return text.find(lower) != std::string::npos;
}

void Paint(engine::SceneObject* object, engine::Color color) {
  if (auto* image = object ? object->Get<engine::Image>() : nullptr) image->color = color;
}

}  // namespace

void RightModePanelController::Describe(engine::Type<RightModePanelController>& type) {
  type.Field("QuestionLabelList", &RightModePanelController::QuestionLabelList)
      .Method("UpdateMode", &RightModePanelController::UpdateMode)
      .Method("SetGuideMode", &RightModePanelController::SetGuideMode)
      .Method("ShowGuideText", &RightModePanelController::ShowGuideText)
      .Method("HideGuideText", &RightModePanelController::HideGuideText);
}

void RightModePanelController::OnStart() {
  ReportBtnGo = object().Find("ReportTab");
  MapBtnGo = object().Find("MapTab");
  BGImage = object().Find<engine::Image>("ImageBG");
  GuideTextGo = object().Find("GuideText");
  ControllerTipGo = object().Find("ControllerTip");
  for (engine::SceneObject* child : object().Children()) {
    // Case does not matter and a part is enough: "questionlabel_2" matches. Matches are added to
    // what the list already holds.
    if (ContainsIgnoringCase(child->name, "QuestionLabel")) QuestionLabelList.emplace_back(child);
  }
  UpdateMode();
}

void RightModePanelController::UpdateMode() {
  const KestrumInputManager* manager = KestrumInputManager::Instance();
  // Without a manager the panel shows the report.
  const bool on_map = manager && (manager->IsMoveTargetPlayer() || manager->IsMoveTargetNamePad());
  if (on_map) {
    SetMode(MapBtnGo, ReportBtnGo);
  } else {
    SetMode(ReportBtnGo, MapBtnGo);
  }
  if (BGImage) BGImage->SetEnabled(on_map);
  ShowLabels(on_map);
}

void RightModePanelController::SetMode(engine::SceneObject* on, engine::SceneObject* off) {
  Paint(on, engine::Color{});
  Paint(off, engine::Color{0.5f, 0.5f, 0.5f, 1});
  // The map tab ends up hidden in both modes, whichever tab is on.
  engine::SetActive(MapBtnGo.Get(), false);
}

void RightModePanelController::SetGuideMode(bool guide_mode) {
  // OnFrame repeats this call with the stored value, so both objects follow GuideMode and a direct
  // SetActive on them does not last.
  GuideMode = guide_mode;
  engine::SetActive(ReportBtnGo.Get(), !GuideMode);
  engine::SetActive(ControllerTipGo.Get(), !GuideMode);
}

void RightModePanelController::ShowGuideText(const std::string& text) {
  if (GuideTextGo) {
    GuideTextGo->SetActive(true);
    if (auto* label = GuideTextGo->Get<engine::Text>()) label->SetText(text);
  }
  ShowLabels(false);
}

void RightModePanelController::HideGuideText() {
  if (GuideTextGo) {
    GuideTextGo->SetActive(false);
    if (auto* label = GuideTextGo->Get<engine::Text>()) label->SetText("");
  }
  // The labels return whatever the mode is; the next UpdateMode decides again.
  ShowLabels(true);
}

void RightModePanelController::ShowLabels(bool show) {
  for (const auto& label : QuestionLabelList) engine::SetActive(label.Get(), show);
}

}  // namespace game
