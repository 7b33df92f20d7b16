#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"

// What any code may ask of the running world without knowing the World class.
namespace engine {

namespace detail {
int NewRunWideSlot();
void* FindRunWide(int slot);
void* KeepRunWide(int slot, std::shared_ptr<void> instance);
}  // namespace detail

/// The one T of this run, made on first use and destroyed after the last scene object. It stands in for static
/// variables, so that every test starts clean.
template <class T>
T& RunWide() {
  static const int slot = detail::NewRunWideSlot();
  void* instance = detail::FindRunWide(slot);
  return *static_cast<T*>(instance ? instance : detail::KeepRunWide(slot, std::make_shared<T>()));
}

/// The run-wide "static instance" of a class: `Published<Level>() = this;`.
template <class T>
Ref<T>& Published() {
  struct Slot {
    Ref<T> instance;
  };
  return RunWide<Slot>().instance;
}

inline constexpr float kPhysicsStep = 0.02f;

struct Clock {
  /// Scaled seconds since the last frame; kPhysicsStep inside a physics step.
  float delta = 0;
  float unscaled_delta = 0;
  double now = 0;
  double unscaled_now = 0;
  /// Scaled.
  double since_scene_load = 0;
  long long frame = 0;
  /// Set it to pause or speed up the game from the next frame on.
  float scale = 1;
};
Clock& Time();
inline float DeltaTime() { return Time().delta; }

/// Runs the callback at the beginning of the next frame.
void Post(Callback<> notice);

/// The game's chance. From `min` up to but not including `max`; `min` when the range is empty.
int RandomInt(int min, int max);
/// Both ends included.
float RandomFloat(float min = 0, float max = 1);
/// Starts the game's chance afresh: every later draw follows from `seed`.
void SeedRandom(std::uint32_t seed);
/// The seed that the run began with, for a chance of its own (`Chance`) whose draws must neither disturb the game's
/// nor start afresh with it.
std::uint32_t RunSeed();

/// The built content folder, its "StreamingAssets", and the folder of the player's files. No trailing slash.
const std::string& DataPath();
const std::string& StreamingAssetsPath();
const std::string& PersistentDataPath();

/// Such as "en_US" or "zh_CN".
const std::string& SystemLocale();

/// Ends the run after this frame.
void Quit(int exit_status = 0);
/// Ends the run with exit status 2 and tells the player why.
void QuitWithMessage(std::string message);

}  // namespace engine
