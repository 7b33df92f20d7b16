#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/voice.h"

namespace engine {

/// Values by name, kept for single objects and for the world as a whole.
template <class T>
class ScopedValues {
 public:
  void Set(std::uint32_t name, T value, SceneObject* object) {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.first != kWorld && !entry.second.object; });
    entries_[{Scope(object), name}] = {value, object};
  }

  /// The object's own value, else the world's.
  std::optional<T> Get(std::uint32_t name, const SceneObject* object = nullptr) const {
    auto found = entries_.find({Scope(object), name});
    if (found == entries_.end()) found = entries_.find({kWorld, name});
    return found == entries_.end() ? std::nullopt : std::optional(found->second.value);
  }

 private:
  struct Entry {
    T value;
    Ref<SceneObject> object;
  };

  static constexpr int kWorld = -1;
  static int Scope(const SceneObject* object) { return object ? object->InstanceId() : kWorld; }

  std::map<std::pair<int, std::uint32_t>, Entry> entries_;
};

/// The parameters, switches and mutes that have been set, and what they mean for a voice.
class SoundControls {
 public:
  void Mute(const VoiceFilter& filter);
  void Unmute(const VoiceFilter& filter);
  bool IsMuted(const Voice& voice) const;

  float Volume(const Voice& voice) const;
  float Rate(const Voice& voice) const;
  /// From 0 to 1: how much the voice sounds as if it came out of a small loudspeaker.
  float Monitoring(const Voice& voice) const;
  bool IsBinaural() const;

  ScopedValues<float> parameters;
  ScopedValues<std::uint32_t> switches;
  bool music_muted = false;

 private:
  struct Muting {
    VoiceFilter filter;
    bool had_object;
  };

  std::vector<Muting> mutes_;
};

}  // namespace engine
