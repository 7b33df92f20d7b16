/*
 * Turns pointer and key clicks into a callback while the object is clickable. SetCanClick stores
 * the flag and the handler together; Click tests the button and the flag before it calls the
 * handler, and hovering changes the cursor.
 */
#include "game/scenes/trial_room/trial_room_clickers.h"

#include "engine/render/texture.h"
#include "game/framework/global_manager.h"
#include "game/input/pointer/cursor_manager.h"

namespace game {

namespace {
void SetCursor(CursorType cursor) {
  if (CursorManager* cursors = CursorManager::Instance()) cursors->SetCursorByType(cursor);
}
}  // namespace

void TrialRoomClicker::Describe(engine::Type<TrialRoomClicker>& type) {
  type.Field("HoverCursorTex", &TrialRoomClicker::HoverCursorTex)
      .Field("CanClick", &TrialRoomClicker::CanClick)
      .Method("Click", &TrialRoomClicker::ClickByKey)
      .Method(
          "SetCanClick", +[](TrialRoomClicker& clicker, bool flag, engine::Callback<> handler) {
            clicker.SetCanClick(flag, std::move(handler));
          });
}

// An object destroyed under the pointer may get no exit event, so the cursor is reset here as
// well.
void TrialRoomClicker::OnDestroy() { SetCursor(CursorType::CursorType_Normal); }

void TrialRoomClicker::OnPointerEnter(const engine::PointerEvent&) {
  if (CanClick) SetCursor(CursorType::CursorType_UI);
}

// Resets without checking CanClick, which may have been switched off while the pointer was inside.
void TrialRoomClicker::OnPointerExit(const engine::PointerEvent&) { SetCursor(CursorType::CursorType_Normal); }

void TrialRoomClicker::OnPointerClick(const engine::PointerEvent& event) { Click(event); }

void TrialRoomClicker::Click(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left || !CanClick) return;
  // The flag stays set, so further clicks run the handler again until SetCanClick turns it off.
  OnClickAction();
}

// Takes the same path as a mouse click, so CanClick guards it too.
void TrialRoomClicker::ClickByKey() { Click(engine::PointerEvent{}); }

void TrialRoomClicker::SetCanClick(bool flag, engine::Callback<> handler) {
  CanClick = flag;
  OnClickAction = std::move(handler);
}

void PadUIController::SetCanClick(bool flag, engine::Callback<> handler) {
  TrialRoomClicker::SetCanClick(flag, std::move(handler));
  if (GlobalManager* global = GlobalManager::Instance()) global->IsSetCanClick = flag;
}

}  // namespace game
