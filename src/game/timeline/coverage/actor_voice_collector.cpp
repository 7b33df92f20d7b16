/*
 * Records when the listener was in each room and when each actor spoke there, and works out how
 * much of the speech was heard. One table is a grid of rooms by actors with the speech times, the
 * other a list of stays for each room. OnStart and AfterTimelineInitOver build the grid from the
 * scene and load the saved record; the update calls then add blocks, and an ending or a restart
 * merges the stays and saves. The display class intersects both tables on its own step to show a
 * percentage.
 */
#include "game/timeline/coverage/actor_voice_collector.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/render/screen.h"
#include "engine/scene/codec.h"
#include "engine/ui/text.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/timeline/timeline_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/rooms/room_controller.h"

namespace game {

void TimeBlock::Describe(engine::Type<TimeBlock>& type) {
  type.Field("TimeOfStarting", &TimeBlock::TimeOfStarting).Field("TimeOfEnding", &TimeBlock::TimeOfEnding);
}

void PlayerInRoomGroup::Describe(engine::Type<PlayerInRoomGroup>& type) {
  type.Field("RoomIndex", &PlayerInRoomGroup::RoomIndex)
      .Field("LstPlayerTimeData", &PlayerInRoomGroup::LstPlayerTimeData);
}

void ActorInDistributeGroup::Describe(engine::Type<ActorInDistributeGroup>& type) {
  type.Field("ActorIndex", &ActorInDistributeGroup::ActorIndex)
      .Field("RoomIndex", &ActorInDistributeGroup::RoomIndex)
      .Field("LstAcVoiceTimeData", &ActorInDistributeGroup::LstAcVoiceTimeData);
}

void PlayerCollectVoiceData::Describe(engine::Type<PlayerCollectVoiceData>& type) {
  type.Field("LevelID", &PlayerCollectVoiceData::LevelID)
      .Field("ArrayPlayerInRoomGroup", &PlayerCollectVoiceData::ArrayPlayerInRoomGroup)
      .Field("LstNpcVoiceRoomDataCollection", &PlayerCollectVoiceData::LstNpcVoiceRoomDataCollection);
}

// One file serves all levels; LevelID inside it tells whose times it holds, so saving one level
// replaces another's.
std::string PlayerCollectVoiceData::FilePath() { return engine::PersistentDataPath() + "/VoiceCollectData.data"; }

void PlayerCollectVoiceData::InitCollectVoiceData() { *this = PlayerCollectVoiceData(); }

bool PlayerCollectVoiceData::WriteToFile() const {
  return engine::ReplaceFile(FilePath(), engine::WriteJson(engine::Codec<PlayerCollectVoiceData>::Write(*this)));
}

void ActorVoiceCollectorDataManager::Describe(engine::Type<ActorVoiceCollectorDataManager>& /*type*/) {}

// A missing or empty file returns false without a warning. The content is read into a separate
// object and moved over at the end, so a read that fails halfway leaves the caller's record as it
// was.
bool ActorVoiceCollectorDataManager::Load(PlayerCollectVoiceData& record) const {
  const std::optional<std::string> text = engine::ReadPlayerFile(PlayerCollectVoiceData::FilePath());
  if (!text || text->empty()) return false;
  const std::optional<engine::Value> parsed = engine::ParseJson(*text);
  PlayerCollectVoiceData read;
  engine::Reader reader(PlayerCollectVoiceData::FilePath());
  reader.lenient = true;
  if (!parsed || !parsed->IsRecord() || !engine::Codec<PlayerCollectVoiceData>::Read(*parsed, read, reader)) {
    engine::LogWarning("The listening record cannot be read; a fresh one is kept");
    return false;
  }
  record = std::move(read);
  return true;
}

bool ActorVoiceCollectorDataManager::Save(const PlayerCollectVoiceData& record) const { return record.WriteToFile(); }

void ActorVoiceCollector::Describe(engine::Type<ActorVoiceCollector>& type) {
  type.Method("UpdatePlayerRoomIndex", &ActorVoiceCollector::UpdatePlayerRoomIndex)
      .Method("ForwardOrBackward", &ActorVoiceCollector::ForwardOrBackward)
      .Method("StopPlayerTimeTick", &ActorVoiceCollector::StopPlayerTimeTick)
      .Method("AfterTimelineInitOver", &ActorVoiceCollector::AfterTimelineInitOver)
      .Method("UpdateTotalVoice", &ActorVoiceCollector::UpdateTotalVoice)
      .Method("GetTotalVoiceTime", &ActorVoiceCollector::GetTotalVoiceTime)
      .Method("PlayPlayerTimeTick", &ActorVoiceCollector::PlayPlayerTimeTick)
      .Method("_closeTimeBlock", &ActorVoiceCollector::_closeTimeBlock);
}

void ActorVoiceCollector::DeleteCollectVoiceData() { engine::RemoveFile(PlayerCollectVoiceData::FilePath()); }

// Sizes the grid from the rooms and actors found in the scene and empties its cells, dropping
// times not yet saved. The indices serve as positions, so they must lie below the counts: with 3
// rooms, a RoomIndex of 3 has no cell and is reported.
void ActorVoiceCollector::SetUpTables() {
  m_oneTimeline = engine::FindComponent<OneTimeline>();
  m_nLastPlayerRoomIndex = -1;
  const std::vector<RoomController*> rooms = engine::FindComponents<RoomController>();
  m_lstActor.clear();
  for (Actor* actor : engine::FindComponents<Actor>()) m_lstActor.emplace_back(actor);
  m_nRowCounts = static_cast<int>(rooms.size());
  m_nColCounts = static_cast<int>(m_lstActor.size());
  m_arrayDataCollection.assign(m_nRowCounts, std::vector<ActorInDistributeGroup>(m_nColCounts));
  for (const RoomController* room : rooms) {
    for (const auto& actor : m_lstActor) {
      if (ActorInDistributeGroup* cell = Cell(room->RoomIndex, actor->ActorIndex)) {
        *cell = {actor->ActorIndex, room->RoomIndex, {}};
      } else {
        engine::LogError("Room or actor index is error");
      }
    }
  }
}

ActorInDistributeGroup* ActorVoiceCollector::Cell(int room, int actor) {
  if (room < 0 || room >= m_nRowCounts || actor < 0 || actor >= m_nColCounts) return nullptr;
  return &m_arrayDataCollection[room][actor];
}

// The tables come before Load, which compares the record with their size, and so does the data
// manager, without which Load returns at once.
void ActorVoiceCollector::OnStart() {
  show = true;
  windowRect.x = (engine::Screen::Width() - windowRect.width) / 2;
  windowRect.y = (engine::Screen::Height() - windowRect.height) / 2;
  SetUpTables();
  m_dataManager = Get<ActorVoiceCollectorDataManager>();
  m_collectVoiceScriptObject.InitCollectVoiceData();
  Load();
}

// The stays get a row for each room here, since Load fills them itself only when it keeps the
// record; without the rows UpdatePlayerRoomIndex would ignore the listener.
void ActorVoiceCollector::AfterTimelineInitOver() {
  SetUpTables();
  m_arrayPlayerInRoomGroup.emplace(m_nRowCounts);
  m_collectVoiceScriptObject.InitCollectVoiceData();
  Load();
}

// Keeps a record of this level if its grid has the scene's size, or if it forms no whole grid, in
// which case its size proves nothing and what fits is used. Otherwise it builds an empty record.
// The file itself stays unchanged until the next save.
void ActorVoiceCollector::Load() {
  if (!m_dataManager) return;
  GlobalManager::IsNewGame() = false;
  m_dataManager->Load(m_collectVoiceScriptObject);
  const GameMgr* level = GameMgr::GetInstance();
  const int level_id = level ? level->CurrentLevelID : 0;
  PlayerCollectVoiceData& record = m_collectVoiceScriptObject;
  if (record.LevelID == level_id) {
    const std::optional<std::pair<int, int>> grid = WholeGrid(record);
    if (!grid || *grid == std::pair(m_nRowCounts, m_nColCounts)) {
      KeepWhatFits(record);
      return;
    }
    // The file is keyed by the level number alone, which chapters of different sets share: what another chapter
    // wrote is a whole grid of its own rooms and actors. Said once, though the scene loads the file twice.
    if (!std::exchange(m_bToldMisfit, true)) {
      engine::LogWarning(
          "The listening record of level {} is another chapter's: it does not fit {} rooms and {} actors, "
          "and this chapter starts afresh",
          level_id, m_nRowCounts, m_nColCounts);
    }
  }
  record.ArrayPlayerInRoomGroup.assign(m_nRowCounts, PlayerInRoomGroup());
  record.LevelID = level_id;
  record.LstNpcVoiceRoomDataCollection.clear();
  for (int room = 0; room < m_nRowCounts; ++room) {
    for (int actor = 0; actor < m_nColCounts; ++actor)
      record.LstNpcVoiceRoomDataCollection.push_back({actor, room, {}});
  }
}

// Gives the rooms and actors of a record whose groups form a full grid in order, or nothing. With
// 2 rooms and 6 groups there are 3 actors, and group 4 must be room 1, actor 1; 7 groups for 2
// rooms are no grid.
std::optional<std::pair<int, int>> ActorVoiceCollector::WholeGrid(const PlayerCollectVoiceData& record) {
  const auto rooms = static_cast<int>(record.ArrayPlayerInRoomGroup.size());
  const auto groups = static_cast<int>(record.LstNpcVoiceRoomDataCollection.size());
  // Zero rooms must be caught before the remainder, which would divide by zero; a record with
  // neither rooms nor groups counts as 0 by 0.
  if (rooms == 0 || groups % rooms != 0) return groups == 0 ? std::optional(std::pair(0, 0)) : std::nullopt;
  const int actors = groups / rooms;
  for (int index = 0; index < groups; ++index) {
    const ActorInDistributeGroup& group = record.LstNpcVoiceRoomDataCollection[index];
    if (group.RoomIndex != index / actors || group.ActorIndex != index % actors) return std::nullopt;
  }
  return std::pair(rooms, actors);
}

// Copies the record's times into the tables, then rebuilds its groups from the grid. The flag
// shared with Load keeps a second load from repeating the reports; a record of 5 rooms in a scene
// of 3 gives two, one for each extra room.
void ActorVoiceCollector::KeepWhatFits(PlayerCollectVoiceData& record) {
  const bool tell = !std::exchange(m_bToldMisfit, true);
  std::vector<PlayerInRoomGroup>& rooms = record.ArrayPlayerInRoomGroup;
  for (auto room = static_cast<std::size_t>(m_nRowCounts); tell && room < rooms.size(); ++room) {
    engine::LogError("Room or actor index is error");
  }
  // A room that the record lacks starts without blocks, so that the listener is followed there too.
  rooms.resize(static_cast<std::size_t>(m_nRowCounts));
  m_arrayPlayerInRoomGroup = rooms;
  for (const ActorInDistributeGroup& group : record.LstNpcVoiceRoomDataCollection) {
    if (ActorInDistributeGroup* cell = Cell(group.RoomIndex, group.ActorIndex)) {
      *cell = group;
    } else if (tell) {
      engine::LogError("Room or actor index is error");
    }
  }
  // What is saved is this chapter's whole grid again, with what was skipped left out.
  record.LstNpcVoiceRoomDataCollection.clear();
  for (int room = 0; room < m_nRowCounts; ++room) {
    for (int actor = 0; actor < m_nColCounts; ++actor) {
      record.LstNpcVoiceRoomDataCollection.push_back(
          {actor, room, m_arrayDataCollection[room][actor].LstAcVoiceTimeData});
    }
  }
}

// Extends the listener's stay in a room, or opens one. Entering at 12 s outside the known blocks
// adds 12 to 0, a stay with no length yet; the next call at 12.5 in the same room makes it 12 to
// 12.5.
void ActorVoiceCollector::UpdatePlayerRoomIndex(int nRoomIndex) {
  if (!m_arrayPlayerInRoomGroup || nRoomIndex < 0 || nRoomIndex >= static_cast<int>(m_arrayPlayerInRoomGroup->size())) {
    return;
  }
  const OneTimeline* timeline = CurrentStoryTimeline();
  if (!timeline) return;
  const auto now = static_cast<float>(timeline->GetCurrentTime());
  std::vector<PlayerTimeData>& blocks = (*m_arrayPlayerInRoomGroup)[nRoomIndex].LstPlayerTimeData;
  const bool stale =
      m_nLastUpdatePlayerInfoIndex < 0 || m_nLastUpdatePlayerInfoIndex >= static_cast<int>(blocks.size());
  if (nRoomIndex != m_nLastPlayerRoomIndex || stale) {
    // A moment inside a recorded stay reuses that stay, so hearing a passage again adds no
    // duplicate, and its end grows only once the time passes it.
    const auto holding = std::find_if(blocks.begin(), blocks.end(), [now](const PlayerTimeData& block) {
      return block.TimeOfStarting <= now && now <= block.TimeOfEnding;
    });
    if (holding != blocks.end()) {
      m_nLastUpdatePlayerInfoIndex = static_cast<int>(holding - blocks.begin());
    } else {
      blocks.push_back({now, 0});
      m_nLastUpdatePlayerInfoIndex = static_cast<int>(blocks.size()) - 1;
    }
    m_nLastPlayerRoomIndex = nRoomIndex;
  } else if (!blocks.empty()) {
    if (m_curGameState == GameMgr::GameState_Play) {
      PlayerTimeData& block = blocks[m_nLastUpdatePlayerInfoIndex];
      if (now >= block.TimeOfStarting && now > block.TimeOfEnding) block.TimeOfEnding = now;
    } else {
      blocks.push_back({now, now});
    }
  }
  m_curGameState = GameMgr::GameState_Play;
}

// A jump makes the last room unknown, so that the next update searches for a block at the new time
// instead of stretching the old one across the gap.
void ActorVoiceCollector::ForwardOrBackward() {
  m_curGameState = GameMgr::GameState_Pause;
  m_nLastPlayerRoomIndex = -1;
}

// Files the speech under the room where the actor is now. The start identifies the block and is
// compared exactly, so callers must pass the same value throughout one speech. The first call with
// 5 and 5.2 stores 5 to 5; a second one makes it 5 to 5.2.
void ActorVoiceCollector::UpdateActorTime(int nActorIndex, float fStarting, float fEnding) {
  const auto found = std::find_if(m_lstActor.begin(), m_lstActor.end(), [nActorIndex](const auto& actor) {
    return actor && actor->ActorIndex == nActorIndex;
  });
  if (found == m_lstActor.end()) return;
  ActorInDistributeGroup* cell = Cell((*found)->CurrentRoomIndex, (*found)->ActorIndex);
  if (!cell) {
    engine::LogError("acIndis is not found");
    return;
  }
  bool matched = false;
  for (ActorVoiceTimeData& block : cell->LstAcVoiceTimeData) {
    if (block.TimeOfStarting != fStarting) continue;
    block.TimeOfEnding = std::max(block.TimeOfEnding, fEnding);
    matched = true;
  }
  if (!matched) cell->LstAcVoiceTimeData.push_back({fStarting, fStarting});
}

int ActorVoiceCollector::ComparePlayerInRoom(const PlayerTimeData& a, const PlayerTimeData& b) {
  if (a.TimeOfStarting != b.TimeOfStarting) return a.TimeOfStarting < b.TimeOfStarting ? -1 : 1;
  if (a.TimeOfEnding != b.TimeOfEnding) return a.TimeOfEnding < b.TimeOfEnding ? -1 : 1;
  return 0;
}

// After sorting by start, only the last merged stay can overlap the next. Stays of 0 to 5, 3 to 8,
// 8 to 10 and 9 to 9.5 become 0 to 8 and 8 to 10: touching ones stay apart and a contained one
// goes. Overlaps left in would let HeardSeconds count the same speech twice.
void ActorVoiceCollector::MergePlayerBlocks() {
  if (!m_arrayPlayerInRoomGroup) return;
  for (PlayerInRoomGroup& group : *m_arrayPlayerInRoomGroup) {
    std::vector<PlayerTimeData>& blocks = group.LstPlayerTimeData;
    if (blocks.size() < 2) continue;
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const auto& a, const auto& b) { return ComparePlayerInRoom(a, b) < 0; });
    std::vector<PlayerTimeData> merged{blocks.front()};
    for (std::size_t i = 1; i < blocks.size(); ++i) {
      PlayerTimeData& reference = merged.back();
      const PlayerTimeData& next = blocks[i];
      if (next.TimeOfEnding <= reference.TimeOfEnding) continue;
      if (next.TimeOfStarting < reference.TimeOfEnding) {
        reference.TimeOfEnding = next.TimeOfEnding;
        continue;
      }
      merged.push_back(next);
    }
    blocks = std::move(merged);
  }
}

// Other states are merely noted. On an ending or a restart the stays are merged first, then both
// tables are copied into the record and saved; the groups keep their order, on which WholeGrid
// depends.
void ActorVoiceCollector::StopPlayerTimeTick(GameMgr::GameState gameSet) {
  m_curGameState = gameSet;
  if (gameSet != GameMgr::GameState_Ending && gameSet != GameMgr::GameState_Restart) return;
  MergePlayerBlocks();
  PlayerCollectVoiceData& record = m_collectVoiceScriptObject;
  if (m_arrayPlayerInRoomGroup) record.ArrayPlayerInRoomGroup = *m_arrayPlayerInRoomGroup;
  for (ActorInDistributeGroup& group : record.LstNpcVoiceRoomDataCollection) {
    if (const ActorInDistributeGroup* cell = Cell(group.RoomIndex, group.ActorIndex)) {
      group.LstAcVoiceTimeData = cell->LstAcVoiceTimeData;
    }
  }
  if (m_dataManager && !m_dataManager->Save(record)) engine::LogError("The listening record could not be written");
}

const PlayerInRoomGroup* ActorVoiceCollector::GetPlayerInRoomGroup(int nRoomIndex) const {
  if (!m_arrayPlayerInRoomGroup || nRoomIndex < 0 || nRoomIndex >= static_cast<int>(m_arrayPlayerInRoomGroup->size())) {
    return nullptr;
  }
  return &(*m_arrayPlayerInRoomGroup)[nRoomIndex];
}

// Finds the part of the speech from vs to ve that falls within the stay. For speech from 10 to 20,
// a stay of 12 to 15 gives 12 to 15, 5 to 25 gives 10 to 20, 5 to 15 gives 10 to 15, and 15 to 30
// gives 15 to 20. Where two conditions hold at a shared end, they give the same range. Without a
// match both results are 0.
bool ActorVoiceCollector::IsVoiceFixedPlayerAction(float vs, float ve, int /*nRoomIndex*/, PlayerTimeData tmData,
                                                   float& fFixedStart, float& fFixedEnd) {
  const float ts = tmData.TimeOfStarting;
  const float te = tmData.TimeOfEnding;
  fFixedStart = 0;
  fFixedEnd = 0;
  bool result = false;
  const auto take = [&](float start, float end) {
    fFixedStart = start;
    fFixedEnd = end;
    result = true;
  };
  if (vs <= ts && te <= ve) take(ts, te);
  if (ts < vs && ve <= te) take(vs, ve);
  if (ts < vs && te <= ve && te > vs) take(vs, te);
  if (ts > vs && te >= ve && ts < ve) take(ts, ve);
  return result;
}

void ActorVoiceCollectorGizmos::Describe(engine::Type<ActorVoiceCollectorGizmos>& type) {
  type.Field("TxtRate", &ActorVoiceCollectorGizmos::TxtRate)
      .Field("TotalGizmosWidth", &ActorVoiceCollectorGizmos::TotalGizmosWidth)
      .Field("CubeSize", &ActorVoiceCollectorGizmos::CubeSize)
      .Field("BackgroundHeight", &ActorVoiceCollectorGizmos::BackgroundHeight)
      .Field("ElementHeight", &ActorVoiceCollectorGizmos::ElementHeight)
      .Field("TestTotalDuration", &ActorVoiceCollectorGizmos::TestTotalDuration)
      .Field("ColorOfBackground", &ActorVoiceCollectorGizmos::ColorOfBackground)
      .Field("ColorOfLine", &ActorVoiceCollectorGizmos::ColorOfLine)
      .Field("LstColorActor", &ActorVoiceCollectorGizmos::LstColorActor)
      .Field("TagCollectionRate", &ActorVoiceCollectorGizmos::TagCollectionRate)
      .Field("DrawBlock", &ActorVoiceCollectorGizmos::DrawBlock)
      .Field("LstTimeBlock", &ActorVoiceCollectorGizmos::LstTimeBlock);
}

void ActorVoiceCollectorGizmos::OnStart() {
  m_oneTimeLine = engine::FindComponent<OneTimeline>();
  ActorVoiceCol = engine::FindComponent<ActorVoiceCollector>();
}

// Adds up the overlaps of speech and stays in the same room: speech from 10 to 20 with stays of 5
// to 12 and 18 to 30 gives 2 + 2 = 4. Actors speaking at once in one room count separately.
float ActorVoiceCollectorGizmos::HeardSeconds() const {
  const float length = m_oneTimeLine ? m_oneTimeLine->GetDuration() : TestTotalDuration;
  if (!ActorVoiceCol || length <= 0) return 0;
  float heard = 0;
  const auto& grid = ActorVoiceCol->GetCollectionData();
  for (int room = 0; room < static_cast<int>(grid.size()); ++room) {
    const PlayerInRoomGroup* listener = ActorVoiceCol->GetPlayerInRoomGroup(room);
    if (!listener) continue;
    for (const ActorInDistributeGroup& cell : grid[room]) {
      for (const ActorVoiceTimeData& voice : cell.LstAcVoiceTimeData) {
        for (const PlayerTimeData& stay : listener->LstPlayerTimeData) {
          float start = 0;
          float end = 0;
          // A stay whose end is still 0 can match with an end before its start; the second test
          // keeps it from lowering the sum.
          if (ActorVoiceCollector::IsVoiceFixedPlayerAction(voice.TimeOfStarting, voice.TimeOfEnding, room, stay, start,
                                                            end) &&
              end > start) {
            heard += end - start;
          }
        }
      }
    }
  }
  return heard;
}

// The figures are updated even without a text to show them. The cast drops the fraction, so 20 of
// 30 seconds shows 66%. Without a localization manager the tag itself is shown.
void ActorVoiceCollectorGizmos::OnStep() {
  if (!ActorVoiceCol) return;
  m_nDataRow = ActorVoiceCol->GetDataRows();
  m_nDataCol = ActorVoiceCol->GetDataCols();
  m_fCurValue = HeardSeconds();
  DebugTotalLevelCollectionTime = ActorVoiceCol->GetTotalVoiceTime();
  // Without any speech to hear the share is nothing, not a division by zero.
  const int rate =
      DebugTotalLevelCollectionTime > 0 ? static_cast<int>(m_fCurValue / DebugTotalLevelCollectionTime * 100) : 0;
  if (!TxtRate) return;
  const LocalizationManager* texts = LocalizationManager::GetInstance();
  TxtRate->SetText(fmt::format("{0}{1}%", texts ? texts->GetText(TagCollectionRate) : TagCollectionRate, rate));
}

}  // namespace game
