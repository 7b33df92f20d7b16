#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/naming/notes/note.h"

namespace engine {
class Button;
class Image;
class Text;
class TextField;
}  // namespace engine

namespace game {

/// A row is being typed, or shows a stored note.
enum class NoteElementState { NoteElementState_Ready, NoteElementState_Added };

/// One row of the note panel.
class NoteElementUI final : public engine::Component {
 public:
  /// Under this key the row's events carry its object.
  static constexpr const char* kRowArgument = "go";

  static void Describe(engine::Type<NoteElementUI>& type);

  void SetData(std::shared_ptr<NoteElement> element);
  void SetCurrentState(NoteElementState state);
  void AddToNote();
  void DeleteFromNote();
  void ActiveInputField();
  std::string GetInputContentText() const;
  std::string GetTimeText() const;

  engine::Ref<engine::Button> NoteConfirmBtn;
  engine::Ref<engine::TextField> NoteInput;
  engine::Ref<engine::Text> TimeText, ContentText;
  engine::Ref<engine::Image> BGImage;
  NoteElementState m_CurrentState = NoteElementState::NoteElementState_Ready;
  std::shared_ptr<NoteElement> m_data;

 private:
  void ShowContent();
  void Announce(const char* event_id);
};

}  // namespace game
