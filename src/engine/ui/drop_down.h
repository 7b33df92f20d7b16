#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace engine {

class Text;

/// One choice out of a list that opens on a click.
class DropDown final : public Control, public ClickHandler {
 public:
  static void Describe(Type<DropDown>& type);

  int GetValue() const { return value_; }
  /// Runs `value_changed` when that is a change.
  void SetValue(int index);

  /// The open list is a copy of `list_template`, a child named "Dropdown List". The first button in it is the pattern
  /// for the rows.
  void Show();
  void Hide();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent& event) override;

  std::vector<std::string> options;
  Ref<Text> caption;
  Ref<SceneObject> list_template;
  Event<int> value_changed;

 private:
  void AddRow(const SceneObject& pattern, int index);
  void AddBlocker();
  void PlaceOver(SceneObject& list, SceneObject& canvas);
  /// How content and copies set it: nothing is told.
  void SetValueQuietly(int index);
  void ShowCaption();

  int value_ = 0;
  Ref<SceneObject> list_;
  Ref<SceneObject> blocker_;
};

}  // namespace engine
