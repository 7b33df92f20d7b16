/*
 * Builds the log text of each command as its kind word, a colon and its fields split by commas.
 */
#include "game/framework/command_log/commands.h"

#include "engine/core/text.h"

namespace game {

std::string CommandGame::Record() const { return fmt::format("{0}:{1},{2}", CommandDescribe(), gameLogic, param1); }

// A move from room 3 to room 4 reads "Move:3,4".
std::string CommandPlayer::Record() const {
  return fmt::format("{0}:{1},{2}", CommandDescribe(), prevRoomIndex, currentRoomIndex);
}

std::string CommandReport::Record() const {
  return fmt::format("{0}:{1},{2}", CommandDescribe(), NameResults, QuestionResults);
}

std::string CommandTimeline::Record() const {
  // The time is rounded to two decimals, so 1.5 is written as 1.50.
  return fmt::format("{0}:{1},{2:.2f}", CommandDescribe(), engine::EnumName(operation), time);
}

std::string CommandUI::Record() const {
  return fmt::format("{0}:{1},{2},{3}", CommandDescribe(), engine::EnumName(currentOptMode), currentParam1,
                     currentParam2);
}

}  // namespace game
