#pragma once

#include <vector>

#include "engine/ui/text.h"

// Layouts run once at the end of a frame in which something that they depend on has changed: children, sizes, texts.
// After changing one of their own fields, call RebuildLayout.
namespace engine {

/// Lays out this object and all below it now, so that sizes can be read.
void RebuildLayout(SceneObject& object);
/// What the object would like to measure along an axis (0 for x, 1 for y): as its LayoutItem, LayoutGroup or Text says,
/// or else as its Frame is.
float PreferredSize(const SceneObject& object, int axis);
/// Every enabled layout, parents first. The UI runs it once a frame.
void RunLayouts();

/// The base of the components that take part in layout.
class LayoutPart : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// An object's wishes to the group it is in.
class LayoutItem final : public LayoutPart {
 public:
  static void Describe(Type<LayoutItem>& type);

  /// A negative part leaves the choice to the object's content.
  Vec2 preferred{-1};
  /// Its share of the room that is left over in a row or column.
  float flexible = 0;
  bool ignored = false;
};

/// Gives its object's Frame the preferred size.
class SizeFitter final : public LayoutPart {
 public:
  static void Describe(Type<SizeFitter>& type);

  bool fit_width = false;
  bool fit_height = false;
};

/// Places the active children of its object.
class LayoutGroup : public LayoutPart {
 public:
  static void Describe(Type<LayoutGroup>& type);

  float PreferredWidth() const { return Preferred(0); }
  float PreferredHeight() const { return Preferred(1); }
  virtual float Preferred(int axis) const = 0;
  virtual void Arrange(int axis) = 0;

  /// Left, top, right, bottom.
  Vec4 padding{0};
  Alignment alignment = Alignment::TopLeft;

 protected:
  std::vector<Frame*> Items() const;
  float Padding(int axis) const { return padding[axis] + padding[axis + 2]; }
  /// The room inside the padding.
  float Room(int axis) const;
  /// Where something of this length starts, counted from the left or the top edge.
  float Start(int axis, float length) const;
  static void Put(Frame& item, int axis, float start, float length);
};

/// A column or a row.
class StackLayout final : public LayoutGroup {
 public:
  static void Describe(Type<StackLayout>& type);
  float Preferred(int axis) const override;
  void Arrange(int axis) override;

  bool horizontal = false;
  float spacing = 0;
  /// Whether children get their preferred length along the stack instead of keeping their own.
  bool fit_children = false;
  /// Whether children are made as wide as a column, or as high as a row.
  bool stretch_children = false;

 private:
  bool RunsAlong(int axis) const { return horizontal == (axis == 0); }
  float Length(const Frame& item, int axis) const;
};

/// Cells of one size, row by row.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);
  float Preferred(int axis) const override;
  void Arrange(int axis) override;

  Vec2 cell_size{100};
  Vec2 spacing{0};
  /// 0 for as many as fit.
  int columns = 0;

 private:
  int ColumnCount() const;
};

}  // namespace engine
