#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"
#include "game/input/devices/input_interface.h"

namespace game {

class InputModuleManager;

/// Keyboard and pad navigation of one screen. It keeps a current entry and works the screen's own controls with
/// made-up pointer events. The screen owns it, pushes it when it shows and pops it when it hides.
class InputModule : public engine::Object {
 public:
  using Entry = engine::Ref<engine::SceneObject>;
  using Entries = std::vector<Entry>;

  /// Passes on the clicks and hovers of its object, so that the current entry follows the mouse.
  class TouchPointer final : public engine::Component, public engine::ClickHandler, public engine::HoverHandler {
   public:
    void OnPointerClick(const engine::PointerEvent& event) override { on_click(event); }
    void OnPointerEnter(const engine::PointerEvent& event) override { on_enter(event); }

    engine::Callback<const engine::PointerEvent&> on_click, on_enter;
  };

  /// The least time between two actions.
  static constexpr float kDelayTime = 0.2f;

  /// Pops the handler.
  virtual void Dispose();
  virtual void OnPush() = 0;
  /// One frame of input. Nothing happens without a device.
  void Process();
  void SetInputInterface(InputInterface* i, InputModuleManager* p);

  InputInterface* input = nullptr;
  engine::Ref<InputModuleManager> pointer;
  /// Real seconds since the last action.
  float delay = 0;

 protected:
  /// How far a stick or d-pad must be pushed to move the current entry.
  static constexpr float kPush = 0.3f;

  virtual void ReadDevice() = 0;

  /// True, and the delay begins again, when `wanted` and the last action is long enough ago.
  bool Acts(bool wanted, float after = kDelayTime);
  /// -1 for up or left, 1 for down or right, otherwise 0.
  int VerticalStep() const;
  int HorizontalStep(float threshold = kPush) const;
  /// Has a click on the object, or the pointer entering it, make `index` the value of `current`, a member of this.
  void FollowPointer(engine::SceneObject* object, int& current, int index);
};

/// A handler that walks a list of entries, of which one is current and selected.
class ListInputModule : public InputModule {
 public:
  void OnPush() override;

  /// -1 until the next frame chooses the first entry.
  int current = -1;

 protected:
  engine::SceneObject* Current() const { return engine::At(entries_, current); }
  /// Makes the first entry that is switched on current, unless one is. False when there is none.
  bool Begin();
  /// Moves by a step of -1 or 1, if it is time for an action. True when it did.
  bool Move(int step);
  /// Hovers and selects the current entry, and leaves the one before.
  void ShowCurrent();
  /// Lets the current entry follow the pointer.
  void RelayEntries();

  Entries entries_;
  Entry shown_;
};

/// The stack of handlers, of which the top one gets the input. It switches itself off as it wakes and is given no
/// device, so that in this game only the handlers' push steps run.
class InputModuleManager final : public engine::Component {
 public:
  static void Describe(engine::Type<InputModuleManager>& type);
  static InputModuleManager* instance() { return engine::Published<InputModuleManager>(); }

  /// These bear null, and do nothing without a manager. Pushing a handler again moves it to the top.
  static void Push(InputModule* m);
  static void Pop(InputModule* m);
  static bool IsTop(const InputModule* m);
  static void Push(const std::shared_ptr<InputModule>& m) { Push(m.get()); }
  static void Pop(const std::shared_ptr<InputModule>& m) { Pop(m.get()); }

  void OnWake() override;
  void OnFrame() override { Process(); }
  void Process();

  /// The last is the top.
  std::vector<engine::Ref<InputModule>> input_modules;
  InputInterface* input = nullptr;
  engine::Ref<engine::Component> standalone;

 private:
  void _Push(InputModule& m);
  void _Pop(const InputModule* m);
};

}  // namespace game
