/*
 * Reads, writes, builds and takes apart the compact strings in which the special panels keep their
 * answers. A panel's slots are turned into one string, which goes to the save manager under a slot
 * value and later comes back to be split into fields or compared with the expected text. The save
 * and localization managers are looked up on each call, so a missing one gives an empty result or
 * no write.
 */
#include "game/naming/special/answer_key_string.h"

#include <charconv>

#include "fmt/format.h"
#include "game/framework/localization/localization_manager.h"
#include "game/naming/level_names.h"
#include "game/naming/special/name_frame_ui.h"
#include "game/save/game_save_manager.h"

namespace game {

// Nothing means there was no record to read, which callers can tell apart from a stored string
// that is empty.
std::optional<std::string> ReadSpecialAnswer(SpecialAnswerSlot slot) {
  const GameSaveManager* save = GameSaveManager::Instance();
  const KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  if (!record) return std::nullopt;
  const DlcTotalInfo& dlc = record->DLCTotalInfoIns;
  switch (slot) {
    case SpecialAnswerSlot::FreeDlc_Answer1:
      return dlc.GetFreeDlcAnswer1();
    case SpecialAnswerSlot::FreeDlc_Answer2:
      return dlc.GetFreeDlcAnswer2();
    case SpecialAnswerSlot::FreeDlc_Answer3:
      return dlc.GetFreeDlcAnswer3();
    case SpecialAnswerSlot::SecondDlc_Answer1:
      return dlc.GetSecondDlcAnswer1();
    case SpecialAnswerSlot::SecondDlc_Answer2:
      return dlc.GetSecondDlcAnswer2();
    case SpecialAnswerSlot::SecondDlc_Answer3:
      return dlc.GetSecondDlcAnswer3();
  }
  return std::nullopt;
}

// Without a save manager the answer is dropped, and the caller gets no sign of it.
void WriteSpecialAnswer(SpecialAnswerSlot slot, const std::string& answer) {
  GameSaveManager* save = GameSaveManager::Instance();
  if (!save) return;
  switch (slot) {
    case SpecialAnswerSlot::FreeDlc_Answer1:
      return save->UpdateFreeDlcAnswer1(answer);
    case SpecialAnswerSlot::FreeDlc_Answer2:
      return save->UpdateFreeDlcAnswer2(answer);
    case SpecialAnswerSlot::FreeDlc_Answer3:
      return save->UpdateFreeDlcAnswer3(answer);
    case SpecialAnswerSlot::SecondDlc_Answer1:
      return save->UpdateSecondDlcAnswer1(answer);
    case SpecialAnswerSlot::SecondDlc_Answer2:
      return save->UpdateSecondDlcAnswer2(answer);
    case SpecialAnswerSlot::SecondDlc_Answer3:
      return save->UpdateSecondDlcAnswer3(answer);
  }
}

// Keys 3, none and 12 give "03-112". A null frame adds no field, so the fields after it move up
// one place. Keys must stay within 0 to 99, since a third digit would shift all later fields.
std::string BuildAnswerKeyString(const std::vector<engine::Ref<NameFrameUI>>& frames) {
  std::string answer;
  for (const NameFrameUI* frame : frames) {
    if (!frame) continue;
    answer += frame->CurrentKeyIndex >= 0 ? fmt::format("{:02d}", frame->CurrentKeyIndex) : "-1";
  }
  return answer;
}

int AnswerKeyFieldCount(std::string_view answer) { return static_cast<int>(answer.size() / 2); }

// The result points into the caller's characters, so they must outlive it. In "03-112" field 1 is
// "-1", and field 3 is out of range and gives an empty view.
std::string_view AnswerKeyField(std::string_view answer, int k) {
  if (k < 0 || k >= AnswerKeyFieldCount(answer)) return {};
  return answer.substr(static_cast<std::size_t>(k) * 2, 2);
}

std::optional<int> ParseAnswerKeyField(std::string_view field) {
  if (field.empty()) return std::nullopt;
  // A leading plus is read as a sign, like a minus.
  if (field.front() == '+') field.remove_prefix(1);
  int value = 0;
  const char* end = field.data() + field.size();
  // The whole field has to be a number: "1x" stops before the end and gives nothing, while "07"
  // gives 7 and "-1" gives -1.
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// "03-112" becomes "0312". Filled fields hold digits only, so in a built string a match can't
// straddle two fields.
std::string GetNoEmptyAnswer(std::string answer) {
  for (std::size_t at = answer.find("-1"); at != std::string::npos; at = answer.find("-1")) answer.erase(at, 2);
  return answer;
}

std::string CorrectAnswerText(int question_index, std::string_view suffix) {
  const LocalizationManager* localization = LocalizationManager::Instance();
  const std::string key = LevelTextKey("CorrectKey", LevelNumber(), question_index) + std::string(suffix);
  return localization ? localization->GetText(key) : std::string();
}

}  // namespace game
