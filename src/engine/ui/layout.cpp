/*
 * Measures and places UI objects in rows, columns and grids. Enabled parts join a Roster;
 * RunLayouts finds the topmost objects among them that arrange something and calls RebuildLayout
 * on each, which works down from parents to children. There a SizeFitter resizes its own Frame by
 * PreferredSize, while a LayoutGroup places its children through Put. PreferredSize and
 * LayoutGroup::Preferred call each other down the tree, so a parent can be measured before its
 * children are arranged. Axis 0 is x and axis 1 is y throughout.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <set>

#include "engine/scene/roster.h"
#include "engine/ui/frame.h"

namespace engine {
namespace {

/// Parents before children.
int Depth(const SceneObject& object) {
  int depth = 0;
  for (const SceneObject* each = object.Parent(); each; each = each->Parent()) ++depth;
  return depth;
}

// A missing part and a disabled one are treated alike.
bool Takes(const Component* part) { return part && part->IsActiveAndEnabled(); }

}  // namespace

void LayoutPart::OnEnable() { Roster<LayoutPart>::Join(*this); }

void LayoutPart::OnDisable() { Roster<LayoutPart>::Leave(*this); }

float PreferredSize(const SceneObject& object, int axis) {
  // Decided for each axis alone: preferred of (200, -1) fixes the width and leaves the height to
  // the group, text or Frame below. The first that applies wins, so a group hides a text on the
  // same object.
  if (const LayoutItem* item = object.Get<LayoutItem>(); Takes(item) && item->preferred[axis] >= 0) {
    return item->preferred[axis];
  }
  if (const LayoutGroup* group = object.Get<LayoutGroup>(); Takes(group)) return group->Preferred(axis);
  if (const Text* text = object.Get<Text>(); Takes(text)) {
    return axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
  }
  const Frame* frame = object.Get<Frame>();
  return frame ? frame->Size()[axis] : 0;
}

void RebuildLayout(SceneObject& object) {
  std::vector<LayoutPart*> parts = object.GetAllBelow<LayoutPart>();
  // Parents go first because groups set the sizes of their children, which the children's own
  // groups then read as their room.
  std::ranges::stable_sort(parts, {}, [](const LayoutPart* part) { return Depth(part->object()); });
  for (LayoutPart* part : parts) {
    // A fitter needs its children's sizes: a group inside it has already placed them, so go by preference.
    for (int axis = 0; axis < 2; ++axis) {
      if (auto* fitter = dynamic_cast<SizeFitter*>(part)) {
        Frame* frame = part->object().Get<Frame>();
        const bool fits = axis == 0 ? fitter->fit_width : fitter->fit_height;
        if (frame && fits) {
          Vec2 size = frame->Size();
          size[axis] = PreferredSize(part->object(), axis);
          frame->SetSize(size);
        }
      } else if (auto* group = dynamic_cast<LayoutGroup*>(part)) {
        group->Arrange(axis);
      }
    }
  }
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
  type.Field("preferred", &LayoutItem::preferred)
      .Field("flexible", &LayoutItem::flexible)
      .Field("ignored", &LayoutItem::ignored);
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Field("fit_width", &SizeFitter::fit_width).Field("fit_height", &SizeFitter::fit_height);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

std::vector<Frame*> LayoutGroup::Items() const {
  std::vector<Frame*> items;
  for (SceneObject* child : object().Children()) {
    if (!child->IsActive()) continue;
    const LayoutItem* item = child->Get<LayoutItem>();
    // The ignored flag counts only while its LayoutItem is enabled.
    if (Takes(item) && item->ignored) continue;
    if (Frame* frame = child->Get<Frame>()) items.push_back(frame);
  }
  return items;
}

float LayoutGroup::Room(int axis) const {
  const Frame* frame = object().Get<Frame>();
  // Padding wider than the Frame leaves 0, not a negative room.
  return std::max((frame ? frame->Size()[axis] : 0) - Padding(axis), 0.0f);
}

float LayoutGroup::Start(int axis, float length) const {
  const float point = AlignmentPoint(alignment)[axis];
  // From the top on the y axis.
  const float share = axis == 0 ? point : 1 - point;
  // What the content leaves free is shared out by the alignment: a room of 200, a length of 50, a
  // share of 0.5 and a padding of 10 start it at 85. Content longer than the room makes the free
  // part negative, so when centred it sticks out equally on both sides.
  return (axis == 0 ? padding.x : padding.y) + (Room(axis) - length) * share;
}

void LayoutGroup::Put(Frame& item, int axis, float start, float length) {
  const Frame* parent = item.object().Parent() ? item.object().Parent()->Get<Frame>() : nullptr;
  if (!parent) return;
  Vec2 anchor_min = item.AnchorMin(), anchor_max = item.AnchorMax();
  // Anchored at the left or top edge, so the item stays put when its parent grows.
  anchor_min[axis] = anchor_max[axis] = axis == 0 ? 0 : 1;
  // Comes before the size is set, as SetSize works out its delta from the anchors. Only the given
  // axis changes; the other keeps its anchors, size and position.
  item.SetAnchors(anchor_min, anchor_max);
  Vec2 size = item.Size();
  size[axis] = length;
  item.SetSize(size);
  Vec2 position = item.AnchoredPosition();
  const float pivot = item.Pivot()[axis];
  // Start counts down from the top, while y grows upwards, hence the minus sign. A start of 10, a
  // length of 40 and a pivot of 0.5 give -30.
  position[axis] = axis == 0 ? start + length * pivot : -(start + length * (1 - pivot));
  item.SetAnchoredPosition(position);
}

void StackLayout::Describe(Type<StackLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("horizontal", &StackLayout::horizontal)
      .Field("spacing", &StackLayout::spacing)
      .Field("fit_children", &StackLayout::fit_children)
      .Field("stretch_children", &StackLayout::stretch_children);
}

float StackLayout::Length(const Frame& item, int axis) const {
  const bool fit = RunsAlong(axis) ? fit_children : false;
  return fit ? PreferredSize(item.object(), axis) : item.Size()[axis];
}

float StackLayout::Preferred(int axis) const {
  const std::vector<Frame*> items = Items();
  float total = 0;
  for (const Frame* item : items) {
    const float length = RunsAlong(axis) ? PreferredSize(item->object(), axis) : PreferredSize(item->object(), axis);
    total = RunsAlong(axis) ? total + length : std::max(total, length);
  }
  // Gaps lie only between items: three of 30 with a spacing of 5 make 100 before padding. The
  // count is unsigned, so without the test an empty list would wrap round to a huge number.
  if (RunsAlong(axis) && items.size() > 1) total += spacing * static_cast<float>(items.size() - 1);
  return total + Padding(axis);
}

void StackLayout::Arrange(int axis) {
  const std::vector<Frame*> items = Items();
  if (!RunsAlong(axis)) {
    for (Frame* item : items) {
      // Across the stack each item is aligned by itself, with its own length or the whole room.
      const float length = stretch_children ? Room(axis) : item->Size()[axis];
      Put(*item, axis, Start(axis, length), length);
    }
    return;
  }
  std::vector<float> lengths;
  float total = 0, flexible = 0;
  for (const Frame* item : items) {
    lengths.push_back(Length(*item, axis));
    total += lengths.back();
    const LayoutItem* wishes = item->object().Get<LayoutItem>();
    if (Takes(wishes)) flexible += wishes->flexible;
  }
  if (!items.empty()) total += spacing * static_cast<float>(items.size() - 1);
  const float spare = Room(axis) - total;
  // Spare room is split by the flexible shares. With a room of 300, lengths 100 and 50 and a
  // spacing of 10, 140 is spare; shares 1 and 3 add 35 and 105. When there is too little room
  // nothing shrinks, and without shares the spare room goes to the alignment.
  if (spare > 0 && flexible > 0) {
    for (std::size_t index = 0; index < items.size(); ++index) {
      const LayoutItem* wishes = items[index]->object().Get<LayoutItem>();
      if (Takes(wishes)) lengths[index] += spare * wishes->flexible / flexible;
    }
    total = Room(axis);
  }
  float place = Start(axis, total);
  for (std::size_t index = 0; index < items.size(); ++index) {
    Put(*items[index], axis, place, lengths[index]);
    place += lengths[index] + spacing;
  }
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cell_size", &GridLayout::cell_size)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns);
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  // One extra spacing is added because the last column needs none after it: 320 + 10 over 100 + 10
  // gives 3 columns. The limits below keep the divisor above zero and the result at 1 or more, so
  // others can divide by it.
  const float room = Room(0) + spacing.x;
  return std::max(1, static_cast<int>(room / std::max(cell_size.x + spacing.x, 1.0f)));
}

float GridLayout::Preferred(int axis) const {
  const int count = static_cast<int>(Items().size());
  const int across = ColumnCount();
  // Rows are rounded up: 7 items in 3 columns need 3 rows.
  const int cells = axis == 0 ? std::min(count, across) : (count + across - 1) / across;
  return cells > 0 ? cells * cell_size[axis] + (cells - 1) * spacing[axis] + Padding(axis) : Padding(axis);
}

void GridLayout::Arrange(int axis) {
  const std::vector<Frame*> items = Items();
  const int across = ColumnCount();
  const int cells = axis == 0 ? std::min(static_cast<int>(items.size()), across)
                              : (static_cast<int>(items.size()) + across - 1) / across;
  const float length = cells > 0 ? cells * cell_size[axis] + (cells - 1) * spacing[axis] : 0;
  // The block is aligned as a whole, so a short last row still begins at the first column.
  const float start = Start(axis, length);
  for (std::size_t index = 0; index < items.size(); ++index) {
    // With 3 columns, index 4 lands in column 1 of row 1, both counted from 0.
    const int cell = axis == 0 ? static_cast<int>(index) % across : static_cast<int>(index) / across;
    Put(*items[index], axis, start + cell * (cell_size[axis] + spacing[axis]), cell_size[axis]);
  }
}

/// Layouts are cheap to redo, so every enabled one is redone once a frame, parents first. Only groups and fitters
/// arrange anything; an item merely states its wishes.
void RunLayouts() {
  // A set of objects, so one that has both a group and a fitter is listed once.
  std::set<const SceneObject*> arranged;
  for (LayoutPart* part : Roster<LayoutPart>::Members()) {
    if (part->IsActiveAndEnabled() && !dynamic_cast<LayoutItem*>(part)) arranged.insert(&part->object());
  }
  std::vector<SceneObject*> tops;
  for (const SceneObject* object : arranged) {
    bool covered = false;
    for (const SceneObject* above = object->Parent(); above && !covered; above = above->Parent()) {
      // RebuildLayout covers everything below its object, so an object with an arranged one above
      // it would be done twice.
      covered = arranged.contains(above);
    }
    if (!covered) tops.push_back(const_cast<SceneObject*>(object));
  }
  // The set is ordered by address, which can differ between runs; the ids give an order that does
  // not depend on it.
  std::ranges::sort(tops, {}, &SceneObject::InstanceId);
  for (SceneObject* top : tops) RebuildLayout(*top);
}

}  // namespace engine
