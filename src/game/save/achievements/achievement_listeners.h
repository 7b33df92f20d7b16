/*
 * Declares the components that watch game events for achievements, and an event system whose
 * handlers are empty. Every class follows one pattern: Describe registers the handlers by name,
 * OnStart subscribes them, and each handler takes a CustomEvent. The public data fields set up an
 * instance, so one class can serve several levels or chapter sets, while the private flags carry
 * an attempt from one event to the next.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "game/framework/events/events.h"
#include "game/framework/mono_singleton.h"
#include "game/save/achievements/achievement_manager.h"

namespace game {

// Forward declarations are enough for the Ref members below; the source file includes the full
// types before it reads their fields.
class Actor;
class Player;

/// Hears the same events as the listeners and does nothing with them; a place for a platform's own statistics.
class KestrumEventSystem final : public MonoSingleton<KestrumEventSystem> {
 public:
  // Values count up from 0 in this order, so an entry put in the middle would renumber those after
  // it.
  enum KestrumEventTyp : int {
    KestrumEventTyp_None,
    KestrumEventTyp_VessaSingsStart,
    KestrumEventTyp_VessaSingsOver,
    KestrumEventTyp_AshTrayAndEscape,
    KestrumEventTyp_Medicine,
    KestrumEventTyp_OtherPatient,
    KestrumEventTyp_PlayerEnterRoom,
    KestrumEventTyp_TimeLineFastForward,
    KestrumEventTyp_TimeLineFastBackward,
    KestrumEventTyp_TimeLineDrag,
    KestrumEventTyp_TimeLineRestart,
    KestrumEventTyp_TimeLineRoundStart,
    KestrumEventTyp_TimeLineRoundOver,
  };

  static void Describe(engine::Type<KestrumEventSystem>& type);
  void OnStart() override;

  void EventTrigger(KestrumEventTyp) {}
  void EventTriggerString(const std::string&) {}
  void OnRoomVessaStartToSing(const CustomEvent&) {}
  void OnRoomVessaStopSinging(const CustomEvent&) {}
  void OnRoomPlayerEnterRoom(const CustomEvent&) {}
  void OnGameLevelStart(const CustomEvent&) {}
  void OnGameLevelEnd(const CustomEvent&) {}
  void OnGameFastForward(const CustomEvent&) {}
  void OnGameFastBackward(const CustomEvent&) {}
  void OnGameDrag(const CustomEvent&) {}
};

/// Every room of the five levels entered. Its record is the save's room marks.
class KestrumAllLevelAllRoomListener final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumAllLevelAllRoomListener>& type);
  void OnStart() override;
  void TimeLineRefresh(const CustomEvent& event);
  void PlayerEnterVessaRoom(const CustomEvent& event);
};

// Three endings, each announced by its own event and tied to its own achievement. It holds no
// state and no settings.
class KestrumGameFinishedListener final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumGameFinishedListener>& type);
  void OnStart() override;
  void OnGameFinishedAshTray(const CustomEvent& event);
  void OnGameFinishedMedicine(const CustomEvent& event);
  void OnGameFinishedOtherPatient(const CustomEvent& event);
};

/// A level's story heard to its end without moving story time by hand.
class KestrumListenStoryWithoutToolsListener final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumListenStoryWithoutToolsListener>& type);
  void OnStart() override;
  void Story_LevelStart(const CustomEvent& event);
  void Story_LevelEnd(const CustomEvent& event);
  void Story_FastForward(const CustomEvent& event);
  void Story_FastBackward(const CustomEvent& event);
  void Story_Drag(const CustomEvent& event);

  // Compared with GameMgr's CurrentLevelID. The award also needs a base-game level, so give each
  // level its own instance, with NoToolAchievement set to match.
  int LevelID = 0;
  AchievementManager::KestrumAchievement_Typ NoToolAchievement = AchievementManager::ACHIEVEMENT_NOTOOLS_R1;

 private:
  // All three are cleared when the level starts, and each is set by its own event; the award needs
  // all three still false at the level's end.
  bool m_bFastForward = false;
  bool m_bFastBackward = false;
  bool m_bDrag = false;
};

/// The singer's whole song heard in her room.
class KestrumVessaSingListener final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumVessaSingListener>& type);
  void OnStart() override;
  void PlayerEnterVessaRoom(const CustomEvent& event);
  void VessaStartToSing(const CustomEvent& event);
  void VessaStopSinging(const CustomEvent& event);
  // Each time control keeps its own handler name for registration, though all three have the same
  // effect.
  void Story_FastForward(const CustomEvent& event) { Interfere(event); }
  void Story_FastBackward(const CustomEvent& event) { Interfere(event); }
  void Story_Drag(const CustomEvent& event) { Interfere(event); }
  void TimeLineRefresh(const CustomEvent& event);

  // Must equal the scene object's name exactly; with no match the singer is never found and no
  // attempt can begin.
  std::string NameOfVessaObject;
  int LevelID = 0;

 private:
  void Interfere(const CustomEvent& event);

  // Refreshed only on room-enter events, so it describes the last such event and not the present
  // moment.
  bool m_bIsPlayerInVessaRoom = false;
  // True while an attempt is open: the song began with the avatar in her room, and no room event
  // since then has found the two apart.
  bool m_bVessaStart = false;
  // Set by winding or dragging; cleared by a new song or a timeline refresh.
  bool m_bExceptionOp = false;
  engine::Ref<Player> m_Player;
  engine::Ref<Actor> m_actorVessa;
};

/// A chapter set's level finished.
class KestrumLevelFinishedListener final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumLevelFinishedListener>& type);
  void OnStart() override;
  void LevelFinished(const CustomEvent& event);

  // The set's id and the level number within that set; both have to match the level just finished.
  std::uint32_t DLCID = 0;
  int LevelID = 0;
  AchievementManager::KestrumAchievement_Typ AchievementTyp = AchievementManager::ACHIEVEMENT_DLC_1;
};

/// A chapter set's credits reached.
class KestrumDlcLevel2ndListener final : public engine::Component {
 public:
  static void Describe(engine::Type<KestrumDlcLevel2ndListener>& type);
  void OnStart() override;
  void DLCLevel2ndFinished(const CustomEvent& event);

  std::uint32_t DlcID = 0;
  AchievementManager::KestrumAchievement_Typ AchievementTyp = AchievementManager::ACHIEVEMENT_DLC_2;
};

}  // namespace game
