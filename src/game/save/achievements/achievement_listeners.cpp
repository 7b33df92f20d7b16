/*
 * Turns game events into achievements. Each listener component subscribes in OnStart, by event
 * name and handler name, and its handlers check the level in play where that matters, keep a few
 * flags between events and call Earn once the condition holds. Earn passes the result to
 * AchievementManager, so the listeners keep no record of what was earned. The room listener stores
 * its progress in the save; the story and singing listeners hold theirs in member flags, which
 * depend on start events arriving before end events.
 */
#include "game/save/achievements/achievement_listeners.h"

#include "game/framework/events/event_manager.h"
#include "game/framework/game_mgr.h"
#include "game/save/game_save_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_controller.h"

namespace game {

namespace {

// Every name here is used by at least two listeners, so they share one spelling; a misspelt event
// string would still compile.
constexpr const char* kRoomEnter = "EVENT_ID_ROOM_PLAYER_ENTER";
constexpr const char* kTimelineRefresh = "EVENT_ID_TIME_LINE_REFRESH";
constexpr const char* kFastForward = "EVENT_ID_GAME_FAST_FORWARD";
constexpr const char* kFastBackward = "EVENT_ID_GAME_FAST_BACKWARD";
constexpr const char* kDrag = "EVENT_ID_GAME_DRAG";
constexpr const char* kSingStart = "EVENT_ID_ROOM_VESSA_START_TO_SING";
constexpr const char* kSingStop = "EVENT_ID_ROOM_VESSA_STOP_SINGING";
// Base level ids run from 0 to 4.
constexpr int kBaseLevels = 5;
/// Before the level manager, whose start already raises events.
constexpr int kListenersStartRank = GameMgr::kStartRank - 1;

// Without a manager the achievement is dropped: nothing is queued for a later try.
void Earn(AchievementManager::KestrumAchievement_Typ achievement) {
  if (AchievementManager* achievements = AchievementManager::GetInstance())
    achievements->ActivateAchievement(achievement);
}

/// The base game's level being played, or -1 elsewhere.
int BaseLevel() {
  // With a DlcVersionTag of 0, level 4 gives 4 and level 5 gives -1; any other tag gives -1
  // whatever the level. A result of 0 or more also proves that the level manager exists, which
  // PlayerEnterVessaRoom relies on.
  const GameMgr* level = GameMgr::GetInstance();
  if (!level || level->DlcVersionTag != 0) return -1;
  return level->CurrentLevelID >= 0 && level->CurrentLevelID < kBaseLevels ? level->CurrentLevelID : -1;
}

// Compares the number alone, so a chapter set's level with the same number matches too. It guards
// handlers that only change flags; those that award for a LevelID of the base game ask
// InBaseLevel.
bool InLevel(int level_id) {
  const GameMgr* level = GameMgr::GetInstance();
  return level && level->CurrentLevelID == level_id;
}

// Unlike BaseLevel, this sets no upper bound on the id: it only asks for a base-game level equal
// to the one given.
bool InBaseLevel(int level_id) {
  const GameMgr* level = GameMgr::GetInstance();
  return level && level->DlcVersionTag == 0 && level->CurrentLevelID == level_id;
}

}  // namespace

void AchievementManager::Describe(engine::Type<AchievementManager>& type) {
  type.Field("AchievementManagerInit", &AchievementManager::AchievementManagerInit);
}

void KestrumEventSystem::Describe(engine::Type<KestrumEventSystem>& type) {
  using Self = KestrumEventSystem;
  // The handlers are registered under the same strings that OnStart passes to Listen, so a renamed
  // handler has to change in both places.
  type.Method("OnRoomVessaStartToSing", &Self::OnRoomVessaStartToSing)
      .Method("OnRoomVessaStopSinging", &Self::OnRoomVessaStopSinging)
      .Method("OnRoomPlayerEnterRoom", &Self::OnRoomPlayerEnterRoom)
      .Method("OnGameLevelStart", &Self::OnGameLevelStart)
      .Method("OnGameLevelEnd", &Self::OnGameLevelEnd)
      .Method("OnGameFastForward", &Self::OnGameFastForward)
      .Method("OnGameFastBackward", &Self::OnGameFastBackward)
      .Method("OnGameDrag", &Self::OnGameDrag);
}

void KestrumEventSystem::OnStart() {
  Listen(*this, kSingStart, "OnRoomVessaStartToSing");
  Listen(*this, kSingStop, "OnRoomVessaStopSinging");
  Listen(*this, kRoomEnter, "OnRoomPlayerEnterRoom");
  Listen(*this, GameEvent::EVENT_ID_GAME_LEVEL_START, "OnGameLevelStart");
  Listen(*this, GameEvent::EVENT_ID_GAME_LEVEL_END, "OnGameLevelEnd");
  Listen(*this, kFastForward, "OnGameFastForward");
  Listen(*this, kFastBackward, "OnGameFastBackward");
  Listen(*this, kDrag, "OnGameDrag");
}

void KestrumAllLevelAllRoomListener::Describe(engine::Type<KestrumAllLevelAllRoomListener>& type) {
  // Ranks one below GameMgr, so that the subscriptions exist before its start raises the first
  // events.
  type.StartRank(kListenersStartRank);
  type.Method("TimeLineRefresh", &KestrumAllLevelAllRoomListener::TimeLineRefresh)
      .Method("PlayerEnterVessaRoom", &KestrumAllLevelAllRoomListener::PlayerEnterVessaRoom);
}

void KestrumAllLevelAllRoomListener::OnStart() {
  Listen(*this, kRoomEnter, "PlayerEnterVessaRoom");
  Listen(*this, kTimelineRefresh, "TimeLineRefresh");
}

// Tells the save how many rooms the level has, counted from the RoomController components found at
// this moment. A count of zero is not passed on, so a refresh without rooms leaves the save's
// marks alone.
void KestrumAllLevelAllRoomListener::TimeLineRefresh(const CustomEvent&) {
  const int level = BaseLevel();
  if (level < 0) return;
  const int rooms = static_cast<int>(engine::FindComponents<RoomController>().size());
  GameSaveManager* save = GameSaveManager::Instance();
  if (save && rooms > 0) save->InitLevelRoomInfo(level, rooms);
}

void KestrumAllLevelAllRoomListener::PlayerEnterVessaRoom(const CustomEvent&) {
  const int level = BaseLevel();
  GameSaveManager* save = GameSaveManager::Instance();
  if (level < 0 || !save) return;
  // The manager needs no null test here, because BaseLevel has already found it. Without an avatar
  // the room is passed as -1.
  const Player* avatar = GameMgr::GetInstance()->Avatar();
  save->UpdateRoomInfo(level, avatar ? avatar->CurrentRoomIndex : -1);
  // Asked after the update, so that the room just entered counts. It is asked on every entry, so
  // Earn can run again once all rooms are past.
  if (save->IsAllRoomPast()) Earn(AchievementManager::ACHIEVEMENT_ALLROOMWALKED);
}

void KestrumGameFinishedListener::Describe(engine::Type<KestrumGameFinishedListener>& type) {
  type.StartRank(kListenersStartRank);
  type.Method("OnGameFinishedAshTray", &KestrumGameFinishedListener::OnGameFinishedAshTray)
      .Method("OnGameFinishedMedicine", &KestrumGameFinishedListener::OnGameFinishedMedicine)
      .Method("OnGameFinishedOtherPatient", &KestrumGameFinishedListener::OnGameFinishedOtherPatient);
}

void KestrumGameFinishedListener::OnStart() {
  Listen(*this, "EVENT_ID_Game_Finish_ASHTRAY", "OnGameFinishedAshTray");
  Listen(*this, "EVENT_ID_Game_Finish_MEDICINE", "OnGameFinishedMedicine");
  Listen(*this, "EVENT_ID_Game_Finish_OTHER_PATIENT", "OnGameFinishedOtherPatient");
}

// None of the three endings checks the level or keeps state: whoever raises the event has decided
// that the ending was reached.
void KestrumGameFinishedListener::OnGameFinishedAshTray(const CustomEvent&) {
  Earn(AchievementManager::ACHIEVEMENT_ASHTRAY);
}

void KestrumGameFinishedListener::OnGameFinishedMedicine(const CustomEvent&) {
  engine::LogInfo("[Achievement]3");
  Earn(AchievementManager::ACHIEVEMENT_MEDICINE);
}

void KestrumGameFinishedListener::OnGameFinishedOtherPatient(const CustomEvent&) {
  Earn(AchievementManager::ACHIEVEMENT_PSY);
}

void KestrumListenStoryWithoutToolsListener::Describe(engine::Type<KestrumListenStoryWithoutToolsListener>& type) {
  using Self = KestrumListenStoryWithoutToolsListener;
  type.StartRank(kListenersStartRank);
  type.Field("LevelID", &Self::LevelID)
      .Field("NoToolAchievement", &Self::NoToolAchievement)
      .Method("Story_LevelStart", &Self::Story_LevelStart)
      .Method("Story_LevelEnd", &Self::Story_LevelEnd)
      .Method("Story_FastForward", &Self::Story_FastForward)
      .Method("Story_FastBackward", &Self::Story_FastBackward)
      .Method("Story_Drag", &Self::Story_Drag);
}

void KestrumListenStoryWithoutToolsListener::OnStart() {
  Listen(*this, GameEvent::EVENT_ID_GAME_LEVEL_START, "Story_LevelStart");
  Listen(*this, GameEvent::EVENT_ID_GAME_LEVEL_END, "Story_LevelEnd");
  Listen(*this, kFastForward, "Story_FastForward");
  Listen(*this, kFastBackward, "Story_FastBackward");
  Listen(*this, kDrag, "Story_Drag");
}

// Forgets the tools used in an earlier run of the same level. CurrentLevelID must already name the
// new level when the start event is raised, or the old flags stay.
void KestrumListenStoryWithoutToolsListener::Story_LevelStart(const CustomEvent&) {
  if (InLevel(LevelID)) m_bFastForward = m_bFastBackward = m_bDrag = false;
}

// One use of any tool since the level's start is enough to lose the award. With LevelID 2, a drag
// in level 2 sets m_bDrag, the end of level 2 then earns nothing, and the next start of level 2
// clears the flag for a new try.
void KestrumListenStoryWithoutToolsListener::Story_LevelEnd(const CustomEvent&) {
  if (InBaseLevel(LevelID) && !m_bFastForward && !m_bFastBackward && !m_bDrag) Earn(NoToolAchievement);
}

// The flag is only ever set here and in no case taken back, so winding forward and then returning
// to the same moment still counts as use. Events from other levels are ignored, since every
// instance hears them all.
void KestrumListenStoryWithoutToolsListener::Story_FastForward(const CustomEvent&) {
  if (InLevel(LevelID)) m_bFastForward = true;
}

void KestrumListenStoryWithoutToolsListener::Story_FastBackward(const CustomEvent&) {
  if (InLevel(LevelID)) m_bFastBackward = true;
}

void KestrumListenStoryWithoutToolsListener::Story_Drag(const CustomEvent&) {
  if (InLevel(LevelID)) m_bDrag = true;
}

void KestrumVessaSingListener::Describe(engine::Type<KestrumVessaSingListener>& type) {
  using Self = KestrumVessaSingListener;
  type.StartRank(kListenersStartRank);
  type.Field("NameOfVessaObject", &Self::NameOfVessaObject)
      .Field("LevelID", &Self::LevelID)
      .Method("PlayerEnterVessaRoom", &Self::PlayerEnterVessaRoom)
      .Method("VessaStartToSing", &Self::VessaStartToSing)
      .Method("VessaStopSinging", &Self::VessaStopSinging)
      .Method("Story_FastForward", &Self::Story_FastForward)
      .Method("Story_FastBackward", &Self::Story_FastBackward)
      .Method("Story_Drag", &Self::Story_Drag)
      .Method("TimeLineRefresh", &Self::TimeLineRefresh);
}

void KestrumVessaSingListener::OnStart() {
  Listen(*this, kRoomEnter, "PlayerEnterVessaRoom");
  Listen(*this, kSingStart, "VessaStartToSing");
  Listen(*this, kSingStop, "VessaStopSinging");
  Listen(*this, kFastForward, "Story_FastForward");
  Listen(*this, kFastBackward, "Story_FastBackward");
  Listen(*this, kDrag, "Story_Drag");
  Listen(*this, kTimelineRefresh, "TimeLineRefresh");
}

// Works out whether the avatar and the named actor share a room, and ends the current attempt if
// they do not. Both are looked up on first need and then kept. Until both are found the handler
// leaves the flags as they were.
void KestrumVessaSingListener::PlayerEnterVessaRoom(const CustomEvent&) {
  if (!InBaseLevel(LevelID)) return;
  if (!m_Player) m_Player = GameMgr::GetInstance()->Avatar();
  if (!m_Player) return;
  if (!m_actorVessa) {
    // The loop does not stop at a match, so among actors with the same name the last one found is
    // kept.
    for (Actor* actor : engine::FindComponents<Actor>()) {
      if (actor->object().name == NameOfVessaObject) m_actorVessa = actor;
    }
  }
  if (!m_actorVessa) return;
  m_bIsPlayerInVessaRoom = m_actorVessa->CurrentRoomIndex == m_Player->CurrentRoomIndex;
  // Leaving during the song drops the attempt for good: coming back sets the room flag again, but
  // only the next start of singing can set m_bVessaStart.
  if (!m_bIsPlayerInVessaRoom) m_bVessaStart = false;
}

// Opens a new attempt. Interference from before the song is forgotten, and the attempt counts only
// if the avatar was in her room at the last room event.
void KestrumVessaSingListener::VessaStartToSing(const CustomEvent&) {
  if (!InLevel(LevelID)) return;
  m_bExceptionOp = false;
  m_bVessaStart = m_bIsPlayerInVessaRoom;
}

// Common body of the three time-control handlers. It leaves m_bVessaStart alone, so presence and
// interference are tracked separately.
void KestrumVessaSingListener::Interfere(const CustomEvent&) {
  if (InLevel(LevelID)) m_bExceptionOp = true;
}

// A refresh of the timeline lifts the interference mark but does not open an attempt.
void KestrumVessaSingListener::TimeLineRefresh(const CustomEvent&) {
  if (InLevel(LevelID)) m_bExceptionOp = false;
}

// Both conditions must have survived until the end. Entering her room, hearing the start and then
// dragging leaves m_bVessaStart true and m_bExceptionOp true, so the stop earns nothing; without
// the drag it earns.
void KestrumVessaSingListener::VessaStopSinging(const CustomEvent&) {
  if (InBaseLevel(LevelID) && m_bVessaStart && !m_bExceptionOp) Earn(AchievementManager::ACHIEVEMENT_VESSASINGER);
}

void KestrumLevelFinishedListener::Describe(engine::Type<KestrumLevelFinishedListener>& type) {
  type.StartRank(kListenersStartRank);
  type.Field("DLCID", &KestrumLevelFinishedListener::DLCID)
      .Field("LevelID", &KestrumLevelFinishedListener::LevelID)
      .Field("AchievementTyp", &KestrumLevelFinishedListener::AchievementTyp)
      .Method("LevelFinished", &KestrumLevelFinishedListener::LevelFinished);
}

void KestrumLevelFinishedListener::OnStart() {
  Listen(*this, GameEvent::EVENT_ID_GAME_LEVEL_FINISHED, "LevelFinished");
}

// The tag test rules out base-game levels whatever id CurrentDlcIdOrMain returns. After it, both
// the set and the level number must match, since level numbers repeat from set to set.
void KestrumLevelFinishedListener::LevelFinished(const CustomEvent&) {
  const GameMgr* level = GameMgr::GetInstance();
  if (level && level->DlcVersionTag != 0 && CurrentDlcIdOrMain() == DLCID && level->CurrentLevelID == LevelID) {
    Earn(AchievementTyp);
  }
}

void KestrumDlcLevel2ndListener::Describe(engine::Type<KestrumDlcLevel2ndListener>& type) {
  type.StartRank(kListenersStartRank);
  type.Field("DlcID", &KestrumDlcLevel2ndListener::DlcID)
      .Field("AchievementTyp", &KestrumDlcLevel2ndListener::AchievementTyp)
      .Method("DLCLevel2ndFinished", &KestrumDlcLevel2ndListener::DLCLevel2ndFinished);
}

void KestrumDlcLevel2ndListener::OnStart() { Listen(*this, GameEvent::EVENT_ID_DLC_LEVEL2ND, "DLCLevel2ndFinished"); }

// Compares only the set's id: neither the level nor its tag matters for this event.
void KestrumDlcLevel2ndListener::DLCLevel2ndFinished(const CustomEvent&) {
  if (CurrentDlcIdOrMain() == DlcID) Earn(AchievementTyp);
}

}  // namespace game
