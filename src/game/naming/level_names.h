#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

// What the naming and answer panels all ask of the level. Everything here bears a missing level manager or save.

namespace game {

class Actor;
class AnswerUI;
class InteractDragController;

/// The level's actors, name flags and answer lines, each at its own index. Empty outside a level.
std::vector<engine::Ref<Actor>> LevelActors();
std::vector<engine::Ref<InteractDragController>> LevelNameFlags();
std::vector<engine::Ref<AnswerUI>> LevelAnswerLines();
/// Counted from 1, as the text keys do.
int LevelNumber();
bool IsEndingScene();

/// The key of a level's text about its actor or question of that index: "Actor102", "CorrectKey_DLC7_201".
std::string LevelTextKey(std::string_view stem, int level_number, int index);
/// "I", "II", "III" and so on.
inline std::string QuestionTitle(int question) { return std::string(question + 1, 'I'); }

/// The first actor that carries the name, or null.
Actor* BearerOfName(int key);
/// Stores the name that the actor now carries. Names given in the ending scenes are not stored.
void SaveNameOf(const Actor& actor);
void SaveAnswer(int question, const std::string& answer);
/// Shows one name on a line and stores it, outside the ending scenes.
void AnswerWithName(AnswerUI& line, int key);

}  // namespace game
