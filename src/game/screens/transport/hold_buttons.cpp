/*
 * Handles the transport buttons that react to hovering, holding and clicking. A hold starts in
 * OnPointerDown, which claims a flag on GameMgr and tells UIRoot and the event listeners;
 * OnPointerUp stops the run and gives the flag back. The flags live on the shared GameMgr, while
 * holding_ records which button began the hold.
 */
#include "game/screens/transport/hold_buttons.h"

#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/input/kestrum_input_manager.h"
#include "game/screens/comments/bullet_data_manager.h"
#include "game/screens/ui_root.h"

namespace game {

namespace {

// Without an input manager this answers false, so no hold can start.
bool InMouseMode() {
  const KestrumInputManager* input = KestrumInputManager::Instance();
  return input && input->IsMouseControlMode();
}

}  // namespace

void PlayButtonUI::Describe(engine::Type<PlayButtonUI>& type) {
  type.Field("HighlightedSprite", &PlayButtonUI::HighlightedSprite)
      .Field("NormalSprite", &PlayButtonUI::NormalSprite)
      .Method("SetNormalSprite", &PlayButtonUI::SetNormalSprite)
      .Method("SetHighlighted", &PlayButtonUI::SetHighlighted);
}

// The picture sits on a child that must be named "btnImage"; without it both sprite setters do
// nothing.
void PlayButtonUI::OnStart() {
  btnImage = object().Find<engine::Image>("btnImage");
  SetNormalSprite();
}

void PlayButtonUI::SetNormalSprite() {
  if (btnImage) btnImage->sprite = NormalSprite;
}

void PlayButtonUI::SetHighlighted() {
  if (btnImage) btnImage->sprite = HighlightedSprite;
}

void LongPressButtonUI::Describe(engine::Type<LongPressButtonUI>& type) {
  type.Field("BtnType", &LongPressButtonUI::BtnType)
      .Field("HoveredSprite", &LongPressButtonUI::HoveredSprite)
      .Field("NormalSprite", &LongPressButtonUI::NormalSprite);
}

void LongPressButtonUI::OnStart() { image = Get<engine::Image>(); }

// An object without a Button component counts as usable, since there is nothing on it that could
// be switched off.
bool LongPressButtonUI::IsUsable() const {
  const auto* button = Get<engine::Button>();
  return !button || button->IsInteractable();
}

void LongPressButtonUI::OnPointerDown(const engine::PointerEvent& event) {
  GameMgr* level = GameMgr::GetInstance();
  UIRoot* root = UIRoot::GetInstance();
  // GameMgr is required because it holds the flags; a missing UIRoot only skips the call to it
  // further down.
  if (event.button != engine::MouseButton::Left || !InMouseMode() || !level) return;
  const bool rewind = BtnType == LongPressBtnType::LongPressBtnType_Rewind;
  // A reference, so that setting it below changes GameMgr's own flag for this direction.
  bool& flag = rewind ? level->IsRewind : level->IsForward;
  // If this direction is already running, the press is ignored and holding_ stays false, so the
  // button doesn't claim a hold it did not begin.
  if (flag) return;
  flag = true;
  holding_ = true;
  if (root) rewind ? root->OnPressFastBackward() : root->OnPressFastForward();
  Dispatch(GameEvent(rewind ? GameEvent::EVENT_ID_GAME_FAST_BACKWARD : GameEvent::EVENT_ID_GAME_FAST_FORWARD));
}

void LongPressButtonUI::OnPointerUp(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left) return;
  // A hold that this button began always ends with the release, even when the button has been switched off meanwhile;
  // otherwise the story would run on at speed.
  if (!holding_ && (!InMouseMode() || !IsUsable())) return;
  holding_ = false;
  if (GameMgr* level = GameMgr::GetInstance()) {
    // The stop call must match the direction that was started, and it runs while the flag is still
    // set; clearing the flag then lets the next press through.
    if (BtnType == LongPressBtnType::LongPressBtnType_Rewind) {
      level->StopFastBackwardGame();
      level->IsRewind = false;
    } else {
      level->StopFastForwardGame();
      level->IsForward = false;
    }
  }
  RestartComments();
}

// Here and in OnPointerExit, a button that is switched off keeps whatever picture it had.
void LongPressButtonUI::OnPointerEnter(const engine::PointerEvent&) {
  if (IsUsable() && image) image->sprite = HoveredSprite;
}

void LongPressButtonUI::OnPointerExit(const engine::PointerEvent&) {
  if (IsUsable() && image) image->sprite = NormalSprite;
}

void BookMarkController::Describe(engine::Type<BookMarkController>& type) {
  type.Method("CreateBookMark", &BookMarkController::CreateBookMark);
}

void BookMarkController::CreateBookMark() {
  if (UIRoot* root = UIRoot::GetInstance()) root->SetBookMark();
}

}  // namespace game
