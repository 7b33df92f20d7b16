/*
 * Keeps a stack of handlers whose last element is the top, and processes just that one. The static
 * calls work on the instance published in OnWake and do nothing before that.
 */
#include <algorithm>

#include "game/input/handlers/input_module.h"

namespace game {

void InputModuleManager::Describe(engine::Type<InputModuleManager>& type) {
  type.Field("standalone", &InputModuleManager::standalone);
}

void InputModuleManager::OnWake() {
  engine::Published<InputModuleManager>() = this;
  // Levels take keys and pads through the input manager; this stack only keeps track of the screens.
  SetEnabled(false);
}

void InputModuleManager::Push(InputModule* m) {
  if (InputModuleManager* manager = instance(); manager && m) manager->_Push(*m);
}

void InputModuleManager::Pop(InputModule* m) {
  if (InputModuleManager* manager = instance(); manager && m) manager->_Pop(m);
}

bool InputModuleManager::IsTop(const InputModule* m) {
  const InputModuleManager* manager = instance();
  if (!manager || manager->input_modules.empty()) return false;
  return m && manager->input_modules.back().Get() == m;
}

void InputModuleManager::Process() {
  // Null references go first, so that back() is a live handler. The handler may pop itself while
  // it runs, as nothing here touches the stack afterwards.
  std::erase_if(input_modules, [](const engine::Ref<InputModule>& m) { return !m; });
  if (!input_modules.empty()) input_modules.back()->Process();
}

void InputModuleManager::_Push(InputModule& m) {
  // Removing the handler first keeps it in the stack at most once.
  _Pop(&m);
  input_modules.emplace_back(&m);
  // OnPush runs before the device is handed over, so on a first push `input` is still null there.
  m.OnPush();
  m.SetInputInterface(input, this);
}

void InputModuleManager::_Pop(const InputModule* m) {
  std::erase_if(input_modules, [m](const engine::Ref<InputModule>& entry) { return !entry || entry.Get() == m; });
}

}  // namespace game
