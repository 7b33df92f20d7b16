#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/mono_singleton.h"

namespace engine {
class Text;
}

namespace game {

/// The sound events of our banks by name (upper case) and id, in the order the content builder lists them.
struct SoundEventIds {
  static constexpr std::string_view kAsset = "Data/SoundEventIds.txt";
  struct Entry {
    std::string name;
    std::uint32_t id = 0;
  };
  /// Empty when the table is missing.
  static std::vector<Entry> Entries();
};

/// Posts the events of a sound's family (play, stop, mute, unmute) by the name they share, and remembers what is
/// playing where.
class SoundManager final : public MonoSingleton<SoundManager> {
 public:
  static void Describe(engine::Type<SoundManager>& type);
  void OnStart() override;

  /// The event's name without its first five characters ("PLAY_"); empty for an unknown id.
  std::string FindEventInfo(std::uint32_t event_id) const;
  void AddSoundEvent(std::uint32_t playingID, std::uint32_t id, int roomIndex);
  void DelSoundEvent(std::uint32_t playingID, std::uint32_t id, int roomIndex);

  void MuteSound(const std::string& subEventName, engine::SceneObject* obj);
  void UnMuteSound(const std::string& subEventName, engine::SceneObject* obj);
  void PlaySound(const std::string& subEventName, engine::SceneObject* obj);
  void StopSound(const std::string& subEventName, engine::SceneObject* obj);
  void MuteRoomSound(int /*roomIndex*/) {}

  int GetCurrentVoiceIndex() { return CurrentVoiceIndex++; }
  void ClearText();

  int CurrentVoiceIndex = 0;
  engine::Ref<engine::Text> HarvoldText, OzrText, QuenbyText;
  /// By room: the sounds that were started there and not yet stopped.
  std::map<int, std::vector<std::string>> dicRoomEvent;
  /// The room tone that plays, and its emitter.
  std::string CurrentAmbientFlag;
  engine::Ref<engine::SceneObject> CurrentAmbientGo;

 private:
  /// Taken at start, or at the first look-up before it.
  mutable std::vector<SoundEventIds::Entry> eventFields;
};

}  // namespace game
