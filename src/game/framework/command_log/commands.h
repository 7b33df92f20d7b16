/*
 * Holds the actions that the command log can record, as small objects sharing one base. A command
 * is built with its values, its constructor hands the base a fixed kind word, and Record later
 * joins that word and the values into text. RecordManager needs only the base, so a new kind of
 * action takes a new subclass with its own Record.
 */
#pragma once

#include <string>

namespace game {

/// One action of the player or the game, as a line of the command log.
class CommandBase {
 public:
  explicit CommandBase(std::string kind = {}) : _commandDescribe(std::move(kind)) {}
  // Virtual so that a command can be deleted through a CommandBase pointer.
  virtual ~CommandBase() = default;

  // The commands below override only Record, so running, undoing or replaying one through the base
  // does nothing.
  virtual void ExecuteCommand() {}
  virtual void RevocationCommand() {}
  virtual std::string Record() const { return {}; }
  virtual void Replay(const std::string& /*record*/) {}

  /// The kind word that begins the record.
  const std::string& CommandDescribe() const { return _commandDescribe; }
  // Changes the word at the start of later records, since Record reads it at each call.
  void SetCommandDescribe(std::string kind) { _commandDescribe = std::move(kind); }

 private:
  std::string _commandDescribe;
};

class CommandGame final : public CommandBase {
 public:
  CommandGame(std::string name, std::string Param1)
      : CommandBase("Game"), gameLogic(std::move(name)), param1(std::move(Param1)) {}
  std::string Record() const override;

  std::string gameLogic;
  std::string param1;
};

class CommandPlayer final : public CommandBase {
 public:
  CommandPlayer(int PrevRoomIndex, int CurrentRoomIndex)
      : CommandBase("Move"), prevRoomIndex(PrevRoomIndex), currentRoomIndex(CurrentRoomIndex) {}
  std::string Record() const override;

  int prevRoomIndex;
  int currentRoomIndex;
};

class CommandReport final : public CommandBase {
 public:
  CommandReport(std::string nameResults, std::string questionResults)
      : CommandBase("Report"), NameResults(std::move(nameResults)), QuestionResults(std::move(questionResults)) {}
  std::string Record() const override;

  std::string NameResults;
  std::string QuestionResults;
};

class CommandTimeline final : public CommandBase {
 public:
  // EnumName puts these names into the record, so renaming one changes the log text.
  enum class OperationMode { OperationMode_Start, OperationMode_Pause, OperationMode_Resume, OperationMode_Stop };

  CommandTimeline(OperationMode opt, float CurTime) : CommandBase("TL"), operation(opt), time(CurTime) {}
  std::string Record() const override;

  OperationMode operation;
  // Kept in full here; only Record rounds it.
  float time;
};

class CommandUI final : public CommandBase {
 public:
  /// Written to the log under these spellings.
  enum class UIOperationMode {
    UIOperationMode_FlagActor,
    UIOperationMode_EraseActor,
    UIOperationMode_FlagQuestion,
    UIOperationMode_EraseQuestion,
    UIOpreationMode_ChangeMode,
    UIOpreationMode_Play,
    UIOpreationMode_Pause,
    UIOpreationMode_Resume,
    UIOpreationMode_Replay,
  };

  CommandUI(UIOperationMode mode, int param1, int param2)
      : CommandBase("UI"), currentOptMode(mode), currentParam1(param1), currentParam2(param2) {}
  std::string Record() const override;

  UIOperationMode currentOptMode;
  int currentParam1;
  int currentParam2;
};

}  // namespace game
