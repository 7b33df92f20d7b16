// TODO: placeholders until the input layer lands; weak, so that its own definitions replace them. Delete this file
// then.
#include "game/input/handlers/dialog_handlers.h"
#include "game/input/handlers/input_module.h"
#include "game/input/handlers/menu_handlers.h"
#include "game/input/handlers/page_handlers.h"
#include "game/input/handlers/scene_handlers.h"
#include "game/input/pointer/cursor_manager.h"

namespace game {

// The weak mark must stay on each body here, since a second strong definition of the same method
// fails at link time.
[[gnu::weak]] void InputModule::Dispose() {}
[[gnu::weak]] void ListInputModule::OnPush() {}
// Push and Pop leave the pointer untouched here, so null is accepted and ownership stays with the
// caller.
[[gnu::weak]] void InputModuleManager::Push(InputModule*) {}
[[gnu::weak]] void InputModuleManager::Pop(InputModule*) {}
[[gnu::weak]] void Input_MainUI::OnPush() {}
[[gnu::weak]] void Input_MainUI::ReadDevice() {}
[[gnu::weak]] void Input_Options::OnPush() {}
[[gnu::weak]] void Input_Options::ReadDevice() {}
[[gnu::weak]] void Input_YesNo::OnPush() {}
[[gnu::weak]] void Input_YesNo::ReadDevice() {}
[[gnu::weak]] void Input_LanguageSetting::ReadDevice() {}
[[gnu::weak]] void Input_UserLicense::ReadDevice() {}
[[gnu::weak]] void Input_CreditUI::ReadDevice() {}
[[gnu::weak]] void Input_TrialRoom::ReadDevice() {}
// Linked together with pointer_controls.cpp, the strong definition there wins, and ShowCursor
// reaches the one that sets the picture.
[[gnu::weak]] void CursorManager::SetCursorByType(CursorType) {}

}  // namespace game
