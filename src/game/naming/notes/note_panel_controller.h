#pragma once

#include <vector>

#include "game/naming/notes/note.h"
#include "game/screens/panels/modal_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class NoteElementUI;
class UIEvent;

/// Shows and edits the notes on one actor. Rows that are still being typed are lost when it closes.
class NotePanelController final : public ModalPanel {
 public:
  static void Describe(engine::Type<NotePanelController>& type);

  void OnEnable() override;
  void OnDisable() override;

  void SetData(Note& note);
  Note* GetData() const { return m_NoteData; }
  /// Begins a row at the present story time.
  void AddNoteUI();
  void OnAddNote(const UIEvent& evt);
  void OnDeleteNote(const UIEvent& evt);
  void RefreshNoteElement();

  engine::Ref<engine::Button> AddNoteBtn;
  engine::Ref<engine::Text> ActorNameTxt;
  engine::Ref<engine::SceneObject> NoteElementListRoot;
  engine::Ref<engine::SceneObject> RowTemplate;
  /// The rows of stored notes, and those being typed.
  std::vector<engine::Ref<NoteElementUI>> m_NoteElementUIList, m_TempNoteElementUIList;

 private:
  NoteElementUI* NewRow();
  void DropTypedRow(NoteElementUI& row);
  void DropTypedRows();
  void PlaceAddButton();

  engine::Ref<Note> m_NoteData;
};

}  // namespace game
