#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/hub/brain/key_word.h"

namespace game {

class IUpdateViews {
 public:
  virtual ~IUpdateViews() = default;
  virtual void updateViews() = 0;
};

class IAdapter {
 public:
  virtual ~IAdapter() = default;
  virtual int getCount() const = 0;
  virtual int getItemId(int index) const = 0;
  /// Null for an index without an entry.
  virtual const MemoryPiece* getItem(int index) const = 0;
  /// The row object for the index: `prev` refreshed, or a new one when it is null.
  virtual engine::SceneObject* getObject(engine::SceneObject* prev, int index) = 0;
};

/// An adapter that tells its view when its data changed.
class BaseAdapter : public engine::Object, public IAdapter {
 public:
  template <class View>
  void setupUpdateCall(View* view) {
    static_assert(std::is_base_of_v<IUpdateViews, View> && std::is_base_of_v<engine::Object, View>);
    updateCall = view;
  }
  void notifyDataChanged() {
    if (auto* view = dynamic_cast<IUpdateViews*>(updateCall.Get())) view->updateViews();
  }

 protected:
  engine::Ref<engine::Object> updateCall;
};

/// Rows of memory pieces, made from a row template.
class ListAdapter final : public BaseAdapter {
 public:
  /// Filled by the owner.
  void SetDataList(std::shared_ptr<std::vector<MemoryPiece>> list) { dataList = std::move(list); }

  int getCount() const override { return dataList ? static_cast<int>(dataList->size()) : 0; }
  int getItemId(int index) const override { return index; }
  const MemoryPiece* getItem(int index) const override;
  engine::SceneObject* getObject(engine::SceneObject* prev, int index) override;

  std::shared_ptr<std::vector<MemoryPiece>> dataList;
  engine::Ref<engine::SceneObject> itemTemplate;
};

/// The base of a row.
class ListItem : public engine::Component {
 public:
  static void Describe(engine::Type<ListItem>& type);

  bool Selected() const { return selected_; }
  void SetSelected(bool selected) { selected_ = selected; }
  bool Hovered() const { return hovered_; }
  void SetHovered(bool hovered) { hovered_ = hovered; }
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  virtual void setContent(const std::string& /*data*/) {}

 private:
  bool selected_ = false;
  bool hovered_ = false;
  int index_ = -1;
  std::string name_;
};

/// A scroll list that fills the rows under "Viewport/Content" from its adapter, a few a frame, reusing the rows it has.
class CommonListView final : public engine::Component, public IUpdateViews {
 public:
  static void Describe(engine::Type<CommonListView>& type);

  void setAdapter(BaseAdapter* adapter);
  BaseAdapter* getAdapter() const { return baseAdapter.Get(); }
  /// Fills again from the first row.
  void updateViews() override;
  /// Goes on filling from where it stood.
  void notifyUpdate() { updateFlag = true; }
  void preLoad() { overIndex = 0; }
  /// One frame's share of the fill.
  void execute();
  /// Rows filled in one frame for a list of this length.
  static int BatchSize(int count);

  void OnWake() override { overIndex = 0; }
  void OnStart() override;
  void OnFrame() override { execute(); }

  engine::Ref<BaseAdapter> baseAdapter;
  engine::Ref<engine::SceneObject> contentRoot;
  int overIndex = 0;
  bool updateFlag = false;

 private:
  void DestroyRowsFrom(int first);
};

}  // namespace game
