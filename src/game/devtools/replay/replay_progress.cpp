/*
 * Keeps the recorded entities, collects their state lines while recording, routes lines back to
 * them by number while replaying, and converts the header to and from JSON. allEntity owns the
 * entities, while allEntityDic holds plain pointers to them that the player fills after FromJson;
 * until then ParsingStateData finds no entity. Reading a header is all or nothing: one entity that
 * cannot be read refuses it.
 */
#include "game/devtools/replay/replay_progress.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "game/devtools/replay/replay_markers.h"

namespace game {

namespace {

constexpr std::string_view kVersion = "1.0";

engine::Value EntityJson(const ReplayEntity& entity) {
  engine::Value json;
  // The class of the object decides the type name, and EntityFromJson picks the class again from
  // that name.
  const auto* player = dynamic_cast<const ReplayPlayerEntity*>(&entity);
  json.Set("$type", std::string(player ? ReplayProgress::kPlayerEntityType : ReplayProgress::kEntityType));
  json.Set("mTemplateName", entity.mTemplateName);
  json.Set("entityIndex", entity.entityIndex);
  if (player) {
    json.Set("splineJson", player->splineJson);
    json.Set("splineani", player->splineani);
    json.Set("splineAsset", player->splineAsset);
    json.Set("textureURL", player->textureURL);
  }
  return json;
}

bool HasType(const engine::Value& json, std::string_view type) {
  // The kind is tested before the subscript, so a list or a bare value just fails to match.
  return json.IsRecord() && json["$type"].IsString() && json["$type"].AsString() == type;
}

std::unique_ptr<ReplayEntity> EntityFromJson(const engine::Value& json) {
  std::unique_ptr<ReplayEntity> entity;
  if (HasType(json, ReplayProgress::kPlayerEntityType)) {
    auto player = std::make_unique<ReplayPlayerEntity>();
    player->splineJson = json["splineJson"].AsString();
    player->splineani = json["splineani"].AsString();
    player->splineAsset = json["splineAsset"].AsString();
    player->textureURL = json["textureURL"].AsString();
    entity = std::move(player);
  } else if (HasType(json, ReplayProgress::kEntityType)) {
    entity = std::make_unique<ReplayEntity>();
  } else {
    return nullptr;
  }
  if (!json["entityIndex"].IsInteger()) return nullptr;
  const std::int64_t index = json["entityIndex"].AsInteger();
  // Checked in 64 bits before the cast, which would otherwise turn a large number into some other
  // index.
  if (index < 0 || index > std::numeric_limits<int>::max()) return nullptr;
  entity->entityIndex = static_cast<int>(index);
  entity->mTemplateName = json["mTemplateName"].AsString();
  return entity;
}

}  // namespace

// mPerRecordInterval is not touched; the recorder sets it after the reset.
void ReplayProgress::ResetReplayProgress() {
  replaySystemVersion = kVersion;
  allEntity.clear();
  // Must be emptied along with allEntity, since its pointers lead to the entities just destroyed.
  allEntityDic.clear();
  audioURL.clear();
  mMaxTimePosition = 0;
  mTotalSaveDatalineCount = 0;
}

std::unique_ptr<ReplayEntity> ReplayProgress::CreateNewReplayEntity(ReplayEntityType type) {
  if (type == ReplayEntityType::Player) return std::make_unique<ReplayPlayerEntity>();
  return std::make_unique<ReplayEntity>();
}

ReplayEntity& ReplayProgress::AddNewReplayEntity(ReplayObject& member) {
  // The entity is on the heap, so the returned reference stays valid when the vector grows, until
  // the list is cleared.
  allEntity.push_back(CreateNewReplayEntity(member.entityType));
  allEntity.back()->InitReplayEntity(&member.object(), "", member.entityIndex);
  return *allEntity.back();
}

ReplayEntity& ReplayProgress::AddNewReplayParentEntity(ReplayParentObject& group, int parentIndex) {
  // Add a group before its members: the player looks members up in the last group it met in the
  // list.
  allEntity.push_back(CreateNewReplayEntity(group.entityType));
  allEntity.back()->InitReplayEntity(&group.object(), group.mTemplateName, parentIndex);
  return *allEntity.back();
}

std::vector<std::string> ReplayProgress::InsertEntityNewState(int tick) {
  std::vector<std::string> lines;
  for (const auto& entity : allEntity) {
    std::string line = entity->InsertNewEntityState(tick);
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<int> ReplayProgress::ParsingStateData(std::string_view line) {
  // For "10001;12;1.5,0,-2||||" the separators are at 5 and 8, which gives index 10001, tick 12
  // and "1.5,0,-2||||" for the entity.
  const std::size_t first = line.find(';');
  const std::size_t second = first == line.npos ? line.npos : line.find(';', first + 1);
  if (second == line.npos) return std::nullopt;
  const std::optional<int> index = engine::ParseInt(engine::Trim(line.substr(0, first)));
  const std::optional<int> tick = engine::ParseInt(engine::Trim(line.substr(first + 1, second - first - 1)));
  if (!index || !tick) return std::nullopt;
  const auto found = allEntityDic.find(*index);
  if (found == allEntityDic.end()) {
    engine::LogError("@ entity dictionary has no entityIndex: {}", *index);
    // With -1 the player goes on to the next line, while nullopt makes it stop reading the file.
    return -1;
  }
  ReplayEntity& entity = *found->second;
  if (!entity.CanReplay()) return -1;
  if (!entity.ParsingStateData(*tick, *index, line.substr(second + 1))) return std::nullopt;
  return *tick;
}

std::string ReplayProgress::ToJson() const {
  engine::Value json;
  json.Set("$type", std::string(kProgressType));
  json.Set("replaySystemVersion", replaySystemVersion);
  engine::Value::List entities;
  for (const auto& entity : allEntity) entities.push_back(EntityJson(*entity));
  json.Set("allEntity", std::move(entities));
  json.Set("audioURL", audioURL);
  json.Set("mPerRecordInterval", mPerRecordInterval);
  json.Set("mMaxTimePosition", mMaxTimePosition);
  json.Set("mTotalSaveDatalineCount", mTotalSaveDatalineCount);
  engine::Value dictionary;
  // Just the type is written, not the pointers; the player rebuilds the map from allEntity.
  dictionary.Set("$type", std::string(kDictionaryType));
  json.Set("allEntityDic", std::move(dictionary));
  return engine::WriteJson(json);
}

std::optional<ReplayProgress> ReplayProgress::FromJson(std::string_view text) {
  std::string error;
  const std::optional<engine::Value> json = engine::ParseJson(text, &error);
  // Logs the reason and returns nullopt, which becomes the empty result at each return below.
  const auto refuse = [](std::string_view why) {
    engine::LogError("replay header is malformed: {}", why);
    return std::nullopt;
  };
  if (!json) return refuse(error);
  if (!HasType(*json, kProgressType)) return refuse("not a ReplayProgress");
  const engine::Value& dictionary = (*json)["allEntityDic"];
  // A header without the dictionary is accepted. When there is one, its type is checked and its
  // contents are ignored.
  if (!dictionary.IsNull() && !HasType(dictionary, kDictionaryType)) return refuse("unknown type of allEntityDic");
  if (!(*json)["allEntity"].IsList() || !(*json)["mPerRecordInterval"].IsNumber() ||
      !(*json)["mMaxTimePosition"].IsInteger() || !(*json)["mTotalSaveDatalineCount"].IsInteger()) {
    return refuse("a member is missing or of the wrong kind");
  }
  ReplayProgress progress;
  progress.replaySystemVersion = (*json)["replaySystemVersion"].AsString();
  progress.audioURL = (*json)["audioURL"].AsString();
  // The range is not checked here: the player replaces an interval that is not above zero.
  progress.mPerRecordInterval = static_cast<float>((*json)["mPerRecordInterval"].AsNumber());
  const std::int64_t last = (*json)["mMaxTimePosition"].AsInteger();
  // The tick counter is an int, so the bounds are tested before the cast can change the value.
  if (last < 0 || last > std::numeric_limits<int>::max()) return refuse("mMaxTimePosition out of range");
  progress.mMaxTimePosition = static_cast<int>(last);
  progress.mTotalSaveDatalineCount = (*json)["mTotalSaveDatalineCount"].AsInteger();
  for (const engine::Value& item : (*json)["allEntity"].AsList()) {
    std::unique_ptr<ReplayEntity> entity = EntityFromJson(item);
    if (!entity) return refuse("an entity of unknown type or without a number");
    progress.allEntity.push_back(std::move(entity));
  }
  return progress;
}

}  // namespace game
