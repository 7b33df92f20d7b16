#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace game {

class Actor;

/// One typed note, and the story time at which it was begun.
struct NoteElement {
  std::string m_strContent;
  std::string m_Time;
  int m_ParentIndex = 0;
  int m_Index = 0;
  int m_TagIndex = 0;
  float m_TimePos = 0;
};

/// The player's notes on one actor of one level. They last for the run only.
class Note final : public engine::Object {
 public:
  void AddNoteElement(std::shared_ptr<NoteElement> element) { m_NoteElementList.push_back(std::move(element)); }
  void DeleteNoteElement(const std::shared_ptr<NoteElement>& element) { std::erase(m_NoteElementList, element); }
  /// Both are null out of range.
  std::shared_ptr<NoteElement> GetNoteElement(int index) const;
  Actor* GetActor() const;
  int GetNoteLength() const { return static_cast<int>(m_NoteElementList.size()); }

  /// The actor's index.
  int NoteIndex = 0;
  std::vector<std::shared_ptr<NoteElement>> m_NoteElementList;
};

}  // namespace game
