/*
 * Posts a sound family's events by joining a prefix to the shared name, and separately keeps a
 * list of sound names by room. That list is fed by event id: FindEventInfo turns the id into the
 * shared name through the table that SoundEventIds::Entries reads, and AddSoundEvent and
 * DelSoundEvent put the name in or take it out. PlaySound and StopSound do not touch the list.
 */
#include "game/world/sound/sound_manager.h"

#include <algorithm>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/scene/asset.h"
#include "engine/ui/text.h"

namespace game {
namespace {

/// The play event of a family is this, then the sub-event name that the family's other events share.
constexpr std::string_view kPlayPrefix = "PLAY_";

}  // namespace

void SoundManager::Describe(engine::Type<SoundManager>& type) {
  type.Field("HarvoldText", &SoundManager::HarvoldText)
      .Field("OzrText", &SoundManager::OzrText)
      .Field("QuenbyText", &SoundManager::QuenbyText)
      .Method("ClearText", &SoundManager::ClearText)
      .Method("GetCurrentVoiceIndex", &SoundManager::GetCurrentVoiceIndex);
}

void SoundManager::OnStart() { eventFields = SoundEventIds::Entries(); }

std::vector<SoundEventIds::Entry> SoundEventIds::Entries() {
  std::vector<Entry> entries;
  const auto* table = engine::Resources().Load<engine::TextAsset>(kAsset);
  if (!table) return entries;
  std::istringstream lines(table->text);
  std::string name;
  std::uint32_t id = 0;
  // Reading ends at the first pair that is not a word and a number, and the entries before it are
  // kept. "Play_Door 42" becomes PLAY_DOOR with id 42.
  while (lines >> name >> id) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    entries.push_back({name, id});
  }
  return entries;
}

std::string SoundManager::FindEventInfo(std::uint32_t event_id) const {
  // While the table is empty, each look-up tries to load it again, so look-ups also work before
  // OnStart.
  if (eventFields.empty()) eventFields = SoundEventIds::Entries();
  for (const SoundEventIds::Entry& entry : eventFields) {
    // The voices look up their play events; an entry of another family loses as many characters all the same.
    if (entry.id == event_id)
      return entry.name.size() > kPlayPrefix.size() ? entry.name.substr(kPlayPrefix.size()) : "";
  }
  return {};
}

void SoundManager::AddSoundEvent(std::uint32_t /*playingID*/, std::uint32_t id, int roomIndex) {
  const std::string name = FindEventInfo(id);
  if (!name.empty()) dicRoomEvent[roomIndex].push_back(name);
}

void SoundManager::DelSoundEvent(std::uint32_t /*playingID*/, std::uint32_t id, int roomIndex) {
  const std::string name = FindEventInfo(id);
  const auto room = dicRoomEvent.find(roomIndex);
  if (name.empty() || room == dicRoomEvent.end()) return;
  // A name is listed once for each start, and only the first match is erased: a sound added twice
  // and removed once is still listed.
  const auto found = std::find(room->second.begin(), room->second.end(), name);
  if (found != room->second.end()) room->second.erase(found);
}

namespace {
bool PostFamily(const std::string& prefix, const std::string& subEventName, engine::SceneObject* obj) {
  // A result of 0 counts as a failed post, and the callers that log then stay quiet.
  return engine::Audio::Get().PostEvent(prefix + subEventName, obj) != 0;
}
}  // namespace

void SoundManager::MuteSound(const std::string& subEventName, engine::SceneObject* obj) {
  PostFamily("MUTE_", subEventName, obj);
}

void SoundManager::UnMuteSound(const std::string& subEventName, engine::SceneObject* obj) {
  if (PostFamily("UNMUTE_", subEventName, obj)) engine::LogInfo("UnMuteSound");
}

void SoundManager::PlaySound(const std::string& subEventName, engine::SceneObject* obj) {
  if (PostFamily("Play_", subEventName, obj)) engine::LogInfo("PlaySound");
}

void SoundManager::StopSound(const std::string& subEventName, engine::SceneObject* obj) {
  if (PostFamily("Stop_", subEventName, obj)) engine::LogInfo("StopSound");
}

void SoundManager::ClearText() {
  for (const auto& text : {OzrText, QuenbyText, HarvoldText}) {
    if (text) text->SetText("");
  }
}

}  // namespace game
