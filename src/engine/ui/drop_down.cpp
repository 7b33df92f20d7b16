/*
 * Opens a copy of a template as a list of choices and keeps the index of the chosen one. Showing
 * puts a blocker on the root canvas, places the copy over it and fills it with one row for each
 * option. A click on a row sets the value and closes the list, and a click on the blocker only
 * closes it. A set `list_` is what counts as open.
 */
#include "engine/ui/drop_down.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

void DropDown::Describe(Type<DropDown>& type) {
  type.Base<Control>()
      .Property("value", &DropDown::GetValue, &DropDown::SetValueQuietly)
      .Field("options", &DropDown::options)
      .Field("caption", &DropDown::caption)
      .Field("list_template", &DropDown::list_template)
      .Field("value_changed", &DropDown::value_changed)
      .Method("Show", &DropDown::Show)
      .Method("Hide", &DropDown::Hide);
}

void DropDown::SetValue(int index) {
  if (options.empty()) index = 0;
  // With three options, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound from
  // being -1 when there are no options.
  index = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
  // The caption is written even without a change, since the option's text may be a new one.
  if (index == value_) return ShowCaption();
  value_ = index;
  ShowCaption();
  // Runs last, so that listeners already find the new value and caption.
  value_changed(index);
}

// Has no upper limit, as the options may be filled in later. ShowCaption() checks the range
// itself.
void DropDown::SetValueQuietly(int index) { value_ = std::max(index, 0); }

void DropDown::Show() {
  if (list_ || !list_template || !IsUsable()) return;
  // Comes before the list, so that the list is the later sibling and is drawn over it.
  AddBlocker();
  SceneObject* list = Instantiate(list_template, &object());
  if (!list) return;
  list->name = "Dropdown List";
  list->SetActive(true);
  if (SceneObject* blocker = blocker_) PlaceOver(*list, *blocker->Parent());
  list_ = list;
  const std::vector<Button*> buttons = list->GetAllBelow<Button>(Inactive::Include);
  if (buttons.empty()) return;
  SceneObject& pattern = buttons.front()->object();
  for (int index = 0; index < static_cast<int>(options.size()); ++index) AddRow(pattern, index);
  // Hidden only after the copies are made; it stands for no option itself.
  pattern.SetActive(false);
}

void DropDown::Hide() {
  if (SceneObject* list = list_) Destroy(list);
  if (SceneObject* blocker = blocker_) Destroy(blocker);
  // Cleared at once, so that the next Show() takes the list for closed.
  list_ = nullptr;
  blocker_ = nullptr;
}

void DropDown::OnEnable() {
  Control::OnEnable();
  ShowCaption();
}

void DropDown::OnDisable() {
  // The list and blocker sit under the canvas, not below this object, so they have to be removed
  // explicitly.
  Hide();
  Control::OnDisable();
}

void DropDown::OnPointerClick(const PointerEvent& event) {
  if (!Accepts(event)) return;
  list_ ? Hide() : Show();
}

void DropDown::AddRow(const SceneObject& pattern, int index) {
  SceneObject* row = Instantiate(&pattern, pattern.Parent());
  if (!row) return;
  row->name = "Item " + std::to_string(index);
  row->SetActive(true);
  if (Text* label = row->GetBelow<Text>()) label->SetText(options[index]);
  if (Toggle* mark = row->GetBelow<Toggle>()) mark->SetOn(index == value_);
  // The value is set before the list closes, so `value_changed` runs while the list is still open.
  row->Get<Button>()->clicked.Add({this, [this, index] {
                                     SetValue(index);
                                     Hide();
                                   }});
}

/// A transparent sheet over the whole canvas behind the list: a press outside the list closes it.
void DropDown::AddBlocker() {
  Canvas* canvas = Canvas::RootOf(object());
  if (!canvas) return;
  SceneObject& blocker = CreateObject("Blocker", &canvas->object());
  Frame& frame = blocker.Add<Frame>();
  // Anchors in opposite corners with no extra size stretch the sheet over the canvas.
  frame.SetAnchors(Vec2(0), Vec2(1));
  frame.SetSizeDelta(Vec2(0));
  frame.SetAnchoredPosition(Vec2(0));
  blocker.Add<Image>().color = kClear;
  blocker.Add<Button>().clicked.Add({this, &DropDown::Hide});
  blocker_ = &blocker;
}

/// Over the blocker, just below the control, as wide as it and as high as the template.
void DropDown::PlaceOver(SceneObject& list, SceneObject& canvas) {
  Frame* frame = list.Get<Frame>();
  const Frame* own = Get<Frame>();
  if (!frame || !own) return list.SetParent(&canvas, true);
  const Rect rect = own->LocalRect();
  // Measured before SetParent(), while the list's position is still relative to the control.
  const Vec2 top = frame->LocalRect().Max() + Vec2(list.LocalPosition());
  const Vec3 under = canvas.ToLocalPoint(object().ToWorldPoint({rect.Center().x, top.y, 0}));
  const Vec2 size{rect.width, frame->Height()};
  list.SetParent(&canvas);
  frame->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  // The pivot is the middle of the top edge, so the list hangs down from `under`. A control 200
  // wide and a template 150 high give a list of 200 x 150.
  frame->SetPivot({0.5f, 1});
  frame->SetSizeDelta(size);
  frame->SetAnchoredPosition(Vec2(under));
}

void DropDown::ShowCaption() {
  // An index outside the options leaves the caption as it was.
  if (Text* shown = caption; shown && value_ >= 0 && value_ < static_cast<int>(options.size())) {
    shown->SetText(options[value_]);
  }
}

}  // namespace engine
