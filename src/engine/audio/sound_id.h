#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Reader;
class Value;

/// The 32-bit FNV-1 hash of the lower-cased name, by which events, sounds, buses, parameters and switches are known.
constexpr std::uint32_t SoundHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char letter : name) {
    hash =
        (hash * 16777619u) ^ static_cast<unsigned char>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
  }
  return hash;
}

/// Names a sound event, or none. As a field it is the event's name in content; a name that the catalogue lacks is a
/// content fault.
struct SoundId {
  SoundId() = default;
  SoundId(std::uint32_t id) : id(id) {}
  SoundId(std::string_view name) : id(name.empty() ? 0 : SoundHash(name)), name(name) {}
  SoundId(const std::string& name) : SoundId(std::string_view(name)) {}
  SoundId(const char* name) : SoundId(std::string_view(name)) {}

  explicit operator bool() const { return id != 0; }
  bool operator==(const SoundId& other) const { return id == other.id; }

  bool Read(const Value& value, Reader& reader);
  Value Write() const;

  std::uint32_t id = 0;
  /// Empty when made from a number.
  std::string name;
};

/// For CheckContent overrides of classes that keep a bank's name as plain text. Logs a fault when there is no such
/// bank; an empty name passes.
void CheckSoundBank(std::string_view name);

/// One posting of an event; 0 is none.
using PlayingId = std::uint32_t;

/// What the poster of an event is told, always on a later frame: first how long each of its sounds lasts, then that all
/// of them are over, whether they ran out or were stopped.
struct SoundNotice {
  enum class Kind { Duration, End };

  Kind kind = Kind::End;
  PlayingId playing_id = 0;
  std::uint32_t event_id = 0;
  /// For Duration; one round of a loop.
  float milliseconds = 0;
};

}  // namespace engine
