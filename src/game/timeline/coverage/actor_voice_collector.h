#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/game_mgr.h"
#include "game/timeline/coverage/player_collect_voice_data.h"

namespace engine {
class Text;
}

namespace game {

class Actor;
class OneTimeline;

/// Reads and writes the stored coverage record.
class ActorVoiceCollectorDataManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ActorVoiceCollectorDataManager>& type);

  /// False, leaving the record alone, for a missing, empty or unreadable file.
  bool Load(PlayerCollectVoiceData& record) const;
  bool Save(const PlayerCollectVoiceData& record) const;

  // Names of the stored members; the file goes by the record's own field names.
  std::string TagLevelID = "LevelID", TagRoomIndex = "RoomIndex", TagTimeOfStarting = "TimeOfStarting",
              TagTimeOfEnding = "TimeOfEnding", TagLstPlayerTimeData = "LstPlayerTimeData",
              TagArrayPlayerInRoomGroup = "ArrayPlayerInRoomGroup",
              TagActorInDistributeGroup = "ActorInDistributeGroup", TagLstAcVoiceTimeData = "LstAcVoiceTimeData",
              TagActorIndex = "ActorIndex", TagActorRoomIndex = "ActorRoomIndex";
};

/// Measures how much of each actor's speech the listener heard in the room where it was spoken, in story seconds.
class ActorVoiceCollector final : public engine::Component {
 public:
  static void Describe(engine::Type<ActorVoiceCollector>& type);
  /// Forgets the stored statistics, as a new game does.
  static void DeleteCollectVoiceData();

  void OnStart() override;
  /// The debugging window is never drawn: each pass of the overlay only takes its request back.
  void OnOverlay() override { show = false; }

  void UpdatePlayerRoomIndex(int nRoomIndex);
  /// A fast move skips story time, which is not counted.
  void ForwardOrBackward();
  void UpdateActorTime(int nActorIndex, float fStarting, float fEnding);
  /// Saves at the ending or a restart.
  void StopPlayerTimeTick(GameMgr::GameState gameSet);
  void AfterTimelineInitOver();
  void UpdateTotalVoice(float fTotalTime) { m_fTotalTime = fTotalTime; }
  float GetTotalVoiceTime() const { return m_fTotalTime; }

  /// Null for a room that has no group.
  const PlayerInRoomGroup* GetPlayerInRoomGroup(int nRoomIndex) const;
  const std::vector<std::vector<ActorInDistributeGroup>>& GetCollectionData() const { return m_arrayDataCollection; }
  int GetDataRows() const { return m_nRowCounts; }
  int GetDataCols() const { return m_nColCounts; }
  /// The part of a voice block that the listener block covers.
  static bool IsVoiceFixedPlayerAction(float fVoiceStart, float fVoiceEnd, int nRoomIndex, PlayerTimeData tmData,
                                       float& fFixedStart, float& fFixedEnd);
  static int ComparePlayerInRoom(const PlayerTimeData& a, const PlayerTimeData& b);
  // The listener's blocks grow and close in UpdatePlayerRoomIndex and StopPlayerTimeTick; these steps, and the body of
  // the debugging window, have nothing left to do.
  void PlayPlayerTimeTick() {}
  void _closeTimeBlock() {}
  void DialogWindow(int /*windowID*/) {}

  std::vector<std::vector<ActorInDistributeGroup>> m_arrayDataCollection;
  std::vector<engine::Ref<Actor>> m_lstActor;
  int m_nRowCounts = 0;
  int m_nColCounts = 0;
  int m_nLastPlayerRoomIndex = -1;
  engine::Ref<OneTimeline> m_oneTimeline;
  /// Absent until made or loaded.
  std::optional<std::vector<PlayerInRoomGroup>> m_arrayPlayerInRoomGroup;
  PlayerCollectVoiceData m_collectVoiceScriptObject;
  GameMgr::GameState m_curGameState = GameMgr::GameState_Ready;
  float m_fTotalTime = 0;
  int m_nLastUpdatePlayerInfoIndex = 0;
  /// A debugging window over the statistics, centred on the screen when the collector starts; nothing draws it.
  engine::Rect windowRect{0, 0, 200, 300};
  bool show = false;
  engine::Ref<ActorVoiceCollectorDataManager> m_dataManager;

 private:
  void SetUpTables();
  void Load();
  /// The rooms and actors of the record when it is what a chapter writes: a room group for each room and a voice group
  /// for each room and actor, room by room.
  static std::optional<std::pair<int, int>> WholeGrid(const PlayerCollectVoiceData& record);
  /// Takes this chapter's own record, and skips, with a line each, a room past the last and a voice group outside the
  /// grid.
  void KeepWhatFits(PlayerCollectVoiceData& record);
  void MergePlayerBlocks();
  ActorInDistributeGroup* Cell(int room, int actor);

  /// What does not fit in the record is said once, though the scene loads the file twice.
  bool m_bToldMisfit = false;
};

/// Shows the heard share of the speech as a percentage.
class ActorVoiceCollectorGizmos final : public engine::Component {
 public:
  static void Describe(engine::Type<ActorVoiceCollectorGizmos>& type);

  void OnStart() override;
  void OnStep() override;
  /// Heard seconds of speech.
  float HeardSeconds() const;

  engine::Ref<engine::Text> TxtRate;
  float TotalGizmosWidth = 10, CubeSize = 0.1f, BackgroundHeight = 1, ElementHeight = 0.2f;
  float TestTotalDuration = 0;
  float DebugTotalLevelCollectionTime = 0;
  engine::Ref<OneTimeline> m_oneTimeLine;
  engine::Ref<ActorVoiceCollector> ActorVoiceCol;
  engine::Color ColorOfBackground{0, 0, 0, 0.5f}, ColorOfLine{1, 1, 1, 1};
  std::vector<engine::Color> LstColorActor;
  std::string TagCollectionRate;
  bool DrawBlock = false;
  // Kept with the drawing's layout; nothing reads them.
  std::vector<engine::Vec2> LstTimeBlock;
  float m_fStart = 0, m_fDuration = 0;
  int m_nDataRow = 0, m_nDataCol = 0;
  float m_fCurValue = 0;
};

}  // namespace game
