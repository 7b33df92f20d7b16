#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The stored answer of a special panel: for each answer slot in order its key index in two digits, or "-1" for an
// empty slot. The empty string means the panel was never answered.

namespace game {

class NameFrameUI;

/// The six stored strings of the special panels, in the DLC part of the save.
enum class SpecialAnswerSlot {
  FreeDlc_Answer1,
  FreeDlc_Answer2,
  FreeDlc_Answer3,
  SecondDlc_Answer1,
  SecondDlc_Answer2,
  SecondDlc_Answer3
};

/// Nothing without a save record to read.
std::optional<std::string> ReadSpecialAnswer(SpecialAnswerSlot slot);
/// Rewrites the save file at once.
void WriteSpecialAnswer(SpecialAnswerSlot slot, const std::string& answer);

/// The string of the slots as they stand.
std::string BuildAnswerKeyString(const std::vector<engine::Ref<NameFrameUI>>& frames);
/// One field per two characters; a trailing odd character is no field.
int AnswerKeyFieldCount(std::string_view answer);
/// The two characters of field k.
std::string_view AnswerKeyField(std::string_view answer, int k);
/// The field as a number; nothing when it is not one. A negative number stands for an empty slot.
std::optional<int> ParseAnswerKeyField(std::string_view field);
/// The string without its empty slots.
std::string GetNoEmptyAnswer(std::string answer);
/// The localized text of the expected answer of that question of the level: "CorrectKey_DLC7_102", with `suffix`
/// appended for the alternative one.
std::string CorrectAnswerText(int question_index, std::string_view suffix = {});

}  // namespace game
