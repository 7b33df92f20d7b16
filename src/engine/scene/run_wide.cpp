#include "engine/scene/run_wide.h"

#include "engine/scene/world.h"

namespace engine {

Clock& Time() { return World::Current().clock; }

// The standard distributions differ between libraries, and a seed must give the same run everywhere.
int RandomInt(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<std::int64_t>(World::Current().random() % (std::int64_t{max} - min)));
}

float RandomFloat(float min, float max) {
  return static_cast<float>(min + (double{max} - min) * World::Current().random() / std::mt19937::max());
}

const std::string& DataPath() { return World::Current().options.content_folder; }
const std::string& StreamingAssetsPath() { return World::Current().streaming_assets_folder; }
const std::string& PersistentDataPath() { return World::Current().options.persistent_folder; }
const std::string& SystemLocale() { return World::Current().options.locale; }

void Quit(int exit_status) {
  std::optional<int>& status = World::Current().exit_status;
  if (status.value_or(0) == 0) status = exit_status;
}

void QuitWithMessage(std::string message) {
  if (World::Current().exit_message.empty()) World::Current().exit_message = std::move(message);
  Quit(2);
}

}  // namespace engine
