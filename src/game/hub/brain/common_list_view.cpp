/*
 * Fills a scroll list with rows from an adapter, one batch a frame, so that a long list is spread
 * over several frames. updateFlag keeps execute working and overIndex holds the next row to fill,
 * so a fill resumes where the last frame left it. Rows beyond the adapter's count are destroyed
 * only when the fill ends.
 */
#include "game/hub/brain/common_list_view.h"

namespace game {

const MemoryPiece* ListAdapter::getItem(int index) const {
  return dataList && index >= 0 && index < getCount() ? &(*dataList)[index] : nullptr;
}

// A row without a ListItem, or an index without an entry, is handed back with its content and
// index untouched.
engine::SceneObject* ListAdapter::getObject(engine::SceneObject* prev, int index) {
  engine::SceneObject* row = prev ? prev : engine::Instantiate(itemTemplate.Get());
  if (!row) return nullptr;
  ListItem* item = row->Get<ListItem>();
  const MemoryPiece* piece = getItem(index);
  if (item && piece) {
    item->setContent(piece->m_Name);
    item->SetName(piece->m_Name);
    item->SetIndex(index);
  }
  return row;
}

void ListItem::Describe(engine::Type<ListItem>& type) {
  type.Property("Selected", &ListItem::Selected, &ListItem::SetSelected)
      .Property("Hovered", &ListItem::Hovered, &ListItem::SetHovered)
      .Property("Index", &ListItem::Index, &ListItem::SetIndex);
}

void CommonListView::Describe(engine::Type<CommonListView>& type) {
  type.Field("overIndex", &CommonListView::overIndex).Field("updateFlag", &CommonListView::updateFlag);
}

// overIndex is left alone here; updateViews is the call that also sets it back to the first row.
void CommonListView::setAdapter(BaseAdapter* adapter) {
  baseAdapter = adapter;
  if (adapter) adapter->setupUpdateCall(this);
  updateFlag = true;
}

void CommonListView::updateViews() {
  overIndex = 0;
  updateFlag = true;
}

void CommonListView::OnStart() { contentRoot = object().Find("Viewport/Content"); }

// 150 rows give 2 a frame, 120 give 3, and a list under 60 still gets 1, without which its fill
// would never advance.
int CommonListView::BatchSize(int count) {
  // Kept as it has always been: an exact multiple of 60 gets one more.
  const int batch = count / 60 + (count % 60 == 0 ? 1 : 0);
  return batch < 1 ? 1 : batch;
}

// Walks its own copy of the child list from the end: with five rows and first = 3, rows 4 and 3
// go.
void CommonListView::DestroyRowsFrom(int first) {
  if (!contentRoot) return;
  const std::vector<engine::SceneObject*> rows = contentRoot->Children();
  for (int i = static_cast<int>(rows.size()) - 1; i >= first && i >= 0; --i) engine::Destroy(rows[i]);
}

void CommonListView::execute() {
  BaseAdapter* adapter = baseAdapter.Get();
  if (!adapter || !updateFlag || !contentRoot) return;
  const int count = adapter->getCount();
  if (count <= 0) {
    DestroyRowsFrom(0);
    updateFlag = false;
    return;
  }
  for (int step = BatchSize(count); step > 0; --step) {
    const int k = overIndex;
    if (k >= count) {
      // The list has become shorter than where the fill stood.
      updateFlag = false;
      // With overIndex at 10 and a count of now 8, the rows from 8 on are removed.
      DestroyRowsFrom(count);
      return;
    }
    engine::SceneObject* reused = k < contentRoot->ChildCount() ? contentRoot->Child(k) : nullptr;
    engine::SceneObject* row = adapter->getObject(reused, k);
    if (row && !reused) {
      row->SetParent(contentRoot.Get());
      row->SetLocalPosition(engine::Vec3(0));
      row->SetLocalScale(engine::Vec3(1));
      // A row template is usually kept hidden.
      row->SetActive(true);
    }
    overIndex = k + 1;
    if (overIndex >= count) {
      updateFlag = false;
      DestroyRowsFrom(overIndex);
      return;
    }
  }
}

}  // namespace game
