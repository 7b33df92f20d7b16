#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class Note;

/// What the run remembers across scenes without saving it. All of it is reached through statics; the component on
/// "GlobalDataInstance" lets content reach it too, and releases the menu's sound bank at the end.
class GlobalData final : public engine::Component {
 public:
  static void Describe(engine::Type<GlobalData>& type);
  void OnDestroy() override;

  /// Made on the first use of any member.
  static GlobalData* Instance();

  /// The level that the flow is on. Assign to these: `GlobalData::LastLevelID() = 2`.
  static int& LastLevelID();
  static bool& NoteFunc();
  static bool& FlagGuideFinish();
  /// Set while the first tutorial of the run is showing.
  static bool& InTutorial1();
  static bool& HasLoadedBank();
  static bool& HasLoadedDLCBank();
  static int& ActorCount();
  /// The name key of each actor of the current level, or -1.
  static std::vector<int>& m_ActorKeyList();
  /// Whether each of the guides 1 to 5 has been shown.
  static std::map<int, bool>& GuildAlreadyShowDic();

  /// Counts a level's start, restores its names and answers, and tells the command log.
  static void AddSceneTimes(const std::string& scene);
  static int GetSceneTimes(const std::string& scene);

  /// The first sending of an event also forgets the name keys.
  static void SetGraphEventSent(const std::string& event);
  static bool IsGraphEventSentBefore(const std::string& event);

  /// Puts the saved names on the actors and the saved answers in the slots.
  static void ReadResult();
  /// Keeps the actors' names in the key list.
  static void WriteResult();

  static void ClearSceneTimesData(bool reset_tutorial_count);
  static void ReInitData();
  static void LoadDataForGlobalData();
  static bool IsSavingDataInited();

  static void ForceSaveTutorials();
  static int GetTutorialFinishCounts();
  static void SetTutorialFinsihCounts(int count);

  /// Made on first use, and lost by ClearSceneTimesData.
  static Note& GetNoteData(int level, int actor);

 private:
  bool NotesAreOn() const { return NoteFunc(); }
  void SetNotesOn(bool on) { NoteFunc() = on; }
};

/// Sends an event to the scene's first graph. False when the scene has none.
bool SendToSceneGraph(const std::string& event);
/// Sends and counts an event unless it has gone out before in this run. True when it went out now.
bool SendToSceneGraphOnce(const std::string& event);

}  // namespace game
