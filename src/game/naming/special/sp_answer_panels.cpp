/*
 * Defines the six special question panels by their traits, slot counts and rules for a right
 * answer. Each constructor hands its traits to one of two bases: a fixed set of slots, or a chain.
 * To judge an answer, a panel reads its stored string and compares it with localized text for the
 * level and question. The first panel compares rows regardless of their order; the others compare
 * the whole string with the empty slots removed.
 */
#include "game/naming/special/sp_answer_panels.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "game/naming/level_names.h"

namespace game {

namespace {

using Type = ENameFrameType;
using Slot = SpecialAnswerSlot;

// The log lines are as the stored games' players have always read them, tags and all.
constexpr SpecialPanelTraits kDLC1{Slot::FreeDlc_Answer1,       AnswerType::AnswerType_Single,
                                   Type::eNameFrameType_Normal, true,
                                   "DLC1 ReadSaveData: ",       "DLC1 WriteSaveData: ",
                                   "New DLC SaveDataString",    "SpAnswerPanelDlc1 ReadSaveData error"};
// The flag and the last text go together: true with a message for the fixed-slot panels, false
// with null for the chain panels.
constexpr SpecialPanelTraits kDLC2{
    Slot::FreeDlc_Answer2, AnswerType::AnswerType_Single, Type::eNameFrameType_Normal, false,
    "DLC2 ReadSaveData: ", "DLC2 WriteSaveData: ",        "New DLC SaveDataString",    nullptr};
constexpr SpecialPanelTraits kDLC3{
    Slot::FreeDlc_Answer3, AnswerType::AnswerType_Single, Type::eNameFrameType_Normal, false,
    "DLC3 ReadSaveData: ", "DLC3 WriteSaveData: ",        "New DLC3 SaveDataString",   nullptr};
// The panel number doesn't follow the save slot here: panels 4, 5 and 6 use answers 2, 3 and 1 of
// the second DLC. Changing a slot would make a panel read another one's stored answer.
constexpr SpecialPanelTraits kDLC4{Slot::SecondDlc_Answer2,       AnswerType::AnswerType_SingleAlias,
                                   Type::eNameFrameType_Alias,    true,
                                   "DLC2 answer2 ReadSaveData: ", "Second DLC 2 WriteSaveData: ",
                                   "New DLC SaveDataString",      "SpAnswerPanelDlc4 ReadSaveData error"};
constexpr SpecialPanelTraits kDLC5{
    Slot::SecondDlc_Answer3,       AnswerType::AnswerType_SingleAlias, Type::eNameFrameType_Alias, false,
    "Second DLC 3 ReadSaveData: ", "Second DLC 3 WriteSaveData: ",     "New DLC SaveDataString",   nullptr};
constexpr SpecialPanelTraits kDLC6{Slot::SecondDlc_Answer1,       AnswerType::AnswerType_SingleAlias,
                                   Type::eNameFrameType_Alias,    true,
                                   "DLC2 answer1 ReadSaveData: ", "Second DLC 1 WriteSaveData: ",
                                   "New DLC SaveDataString",      "SpAnswerPanelDlc1 ReadSaveData error"};

// A row is two neighbouring slots of two characters each.
constexpr std::size_t kRowWidth = 4;

int ActorCount() { return static_cast<int>(LevelActors().size()); }

// Empty slots are removed first, so "03-112" matches an expected "0312" wherever the gap lies. The
// order of the filled slots still counts. The alternative text is looked up only when allowed and
// when the main one doesn't match.
bool IsExpected(const std::string& answer, int question, bool alternative) {
  const std::string given = GetNoEmptyAnswer(answer);
  return given == CorrectAnswerText(question) || (alternative && given == CorrectAnswerText(question, "EX"));
}

}  // namespace

void SpAnswerPanelDLC1::Describe(engine::Type<SpAnswerPanelDLC1>& type) {
  type.Base<FixedSlotPanel>()
      .Field("ActTextGoList", &SpAnswerPanelDLC1::ConnectTextGoList)
      .Method("ProcessResult", &SpAnswerPanelDLC1::ProcessResult);
}

SpAnswerPanelDLC1::SpAnswerPanelDLC1() : FixedSlotPanel(kDLC1) {}

// One slot per actor: 6 actors give 6 slots, a string of 12 characters and 3 rows to compare.
int SpAnswerPanelDLC1::SlotCount() const { return ActorCount(); }

bool SpAnswerPanelDLC1::IsAnswerCorrect() {
  const std::optional<std::string> answer = ReadString();
  if (!answer) {
    engine::LogInfo("SpAnswerPanelDlc1 isAnswerCorrect error");
    return false;
  }
  // The stored string goes in with its "-1" fields, unlike in the other panels, so an unfilled
  // slot still takes up its place in a row.
  return ProcessResult(*answer, GetCorrectKeyString());
}

bool SpAnswerPanelDLC1::ProcessResult(const std::string& strCurrentAnswer, const std::string& strCorrectAnswer) const {
  // Equal lengths are also what lets the loop below cut both strings at the same offsets.
  if (strCurrentAnswer.size() != strCorrectAnswer.size()) {
    engine::LogInfo("Current key string's length doesnt fit the Correct one. Current:{} Correct:{}",
                    strCurrentAnswer.size(), strCorrectAnswer.size());
    return false;
  }
  std::vector<std::string> current;
  std::vector<std::string> correct;
  for (std::size_t at = 0; at + kRowWidth <= strCurrentAnswer.size(); at += kRowWidth) {
    current.push_back(strCurrentAnswer.substr(at, kRowWidth));
    correct.push_back(strCorrectAnswer.substr(at, kRowWidth));
  }
  // Sorting makes the order of the rows irrelevant but not the order within a row: "03040102"
  // matches "01020304", while "02010304" doesn't. Repeated rows must occur equally often on both
  // sides.
  std::sort(current.begin(), current.end());
  std::sort(correct.begin(), correct.end());
  std::string expected_log = "CorrectKeyStrList: ";
  for (const std::string& row : correct) expected_log += row + " ";
  std::string current_log = "CurrentKeyStrList: ";
  for (const std::string& row : current) current_log += row + " ";
  engine::LogInfo("{}", expected_log);
  engine::LogInfo("{}", current_log);
  return current == correct;
}

void SpAnswerPanelDLC2::Describe(engine::Type<SpAnswerPanelDLC2>& type) {
  type.Base<ChainPanel>().Method("GetCorrectKeyStringEX", &SpAnswerPanelDLC2::GetCorrectKeyStringEX);
}

SpAnswerPanelDLC2::SpAnswerPanelDLC2() : ChainPanel(kDLC2) {}

// A missing save record is treated as an empty string here, where the fixed-slot panels answer
// false straight away. The "EX" text is accepted as a second solution.
bool SpAnswerPanelDLC2::IsAnswerCorrect() {
  const std::string answer = ReadString().value_or(std::string());
  engine::LogInfo("{}{:20}{}", answer, "", std::string(40, '-'));
  return IsExpected(answer, question_index_, true);
}

std::string SpAnswerPanelDLC2::GetCorrectKeyStringEX() const { return CorrectAnswerText(question_index_, "EX"); }

void SpAnswerPanelDLC3::Describe(engine::Type<SpAnswerPanelDLC3>& type) { type.Base<ChainPanel>(); }

SpAnswerPanelDLC3::SpAnswerPanelDLC3() : ChainPanel(kDLC3) {}

// Has a single solution; no alternative text is tried.
bool SpAnswerPanelDLC3::IsAnswerCorrect() {
  return IsExpected(ReadString().value_or(std::string()), question_index_, false);
}

void SpAnswerPanelDLC4::Describe(engine::Type<SpAnswerPanelDLC4>& type) {
  // The same inherited list is registered as "ActTextGoList" in the first panel. The names differ
  // by panel, so a lookup by name must use the right one.
  type.Base<FixedSlotPanel>().Field("CorrespondTextGoList", &SpAnswerPanelDLC4::ConnectTextGoList);
}

SpAnswerPanelDLC4::SpAnswerPanelDLC4() : FixedSlotPanel(kDLC4) {}

// Two slots per actor: 5 actors give 10 slots and a string of 20 characters.
int SpAnswerPanelDLC4::SlotCount() const { return 2 * ActorCount(); }

bool SpAnswerPanelDLC4::IsAnswerCorrect() {
  const std::optional<std::string> answer = ReadString();
  // The left side guards the dereference: without a save record the result is false and nothing is
  // compared.
  return answer && IsExpected(*answer, question_index_, false);
}

void SpAnswerPanelDLC5::Describe(engine::Type<SpAnswerPanelDLC5>& type) {
  type.Base<ChainPanel>().Method("GetCorrectKeyStringEX", &SpAnswerPanelDLC5::GetCorrectKeyStringEX);
}

SpAnswerPanelDLC5::SpAnswerPanelDLC5() : ChainPanel(kDLC5) {}

// Like the second panel, takes either the main or the "EX" text as right.
bool SpAnswerPanelDLC5::IsAnswerCorrect() {
  return IsExpected(ReadString().value_or(std::string()), question_index_, true);
}

std::string SpAnswerPanelDLC5::GetCorrectKeyStringEX() const { return CorrectAnswerText(question_index_, "EX"); }

void SpAnswerPanelDLC6::Describe(engine::Type<SpAnswerPanelDLC6>& type) {
  type.Base<FixedSlotPanel>()
      .Field("CorrespondTextGoList", &SpAnswerPanelDLC6::ConnectTextGoList)
      .Field("textList", &SpAnswerPanelDLC6::textList);
}

SpAnswerPanelDLC6::SpAnswerPanelDLC6() : FixedSlotPanel(kDLC6) {}

// Two slots for each actor but one: 5 actors give 8. The lower bound keeps an empty level from
// yielding -2.
int SpAnswerPanelDLC6::SlotCount() const { return std::max(2 * ActorCount() - 2, 0); }

void SpAnswerPanelDLC6::Init() {
  // Checked here as well, so that a panel already set up doesn't go through the steps after the
  // base call again.
  if (Inited) return;
  FixedSlotPanel::Init();
  // The text list is hidden only in this one scene. The object name is searched for a part, so a
  // name with something added before or after it still matches.
  if (engine::Scenes().ActiveName() != "SecondDLCLevel1" || object().name.find("AnswerPanelDLC6") == std::string::npos)
    return;
  // A list already assigned is kept; the child is looked up by name only when there is none.
  if (!textList) textList = object().Find("TextList");
  engine::SetActive(textList.Get(), false);
}

bool SpAnswerPanelDLC6::IsAnswerCorrect() {
  const std::optional<std::string> answer = ReadString();
  return answer && IsExpected(*answer, question_index_, false);
}

}  // namespace game
