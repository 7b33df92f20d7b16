/*
 * Answers each call from the World that is current at that moment and keeps no state of its own;
 * quitting only records a status and a message there.
 */
#include "engine/scene/run_wide.h"

#include "engine/scene/world.h"

namespace engine {

Clock& Time() { return World::Current().clock; }

int RandomInt(int min, int max) { return World::Current().random.Int(min, max); }
float RandomFloat(float min, float max) { return World::Current().random.Float(min, max); }
void SeedRandom(std::uint32_t seed) { World::Current().random.Seed(seed); }
std::uint32_t RunSeed() { return World::Current().options.seed; }

const std::string& DataPath() { return World::Current().options.content_folder; }
const std::string& StreamingAssetsPath() { return World::Current().streaming_assets_folder; }
const std::string& PersistentDataPath() { return World::Current().options.persistent_folder; }
const std::string& SystemLocale() { return World::Current().options.locale; }

void Quit(int exit_status) {
  std::optional<int>& status = World::Current().exit_status;
  // The first nonzero status stays: Quit(2) after Quit(0) takes effect, but after Quit(2) neither
  // Quit(0) nor Quit(3) changes it.
  if (status.value_or(0) == 0) status = exit_status;
}

void QuitWithMessage(std::string message) {
  if (World::Current().exit_message.empty()) World::Current().exit_message = std::move(message);
  Quit(2);
}

}  // namespace engine
