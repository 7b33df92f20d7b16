#include "content_builder/support/cache.h"

#include <fcntl.h>
#include <sys/file.h>

#include "content_builder/support/handle.h"

namespace content_builder {

fs::path Cache::File(std::string_view recipe, const Maker& make) const {
  const std::string key = Key(recipe);
  const fs::path path = folder_ / key.substr(0, 2) / key;
  if (fs::exists(path)) return path;

  // The lock only saves doing the work twice; the entry is whole with or without it.
  fs::create_directories(path.parent_path());
  const fs::path lock_path = path.string() + ".lock";
  const Descriptor lock(open(lock_path.c_str(), O_CREAT | O_RDONLY | O_CLOEXEC, 0666));
  flock(lock.Number(), LOCK_EX);
  if (!fs::exists(path)) WriteFile(path, make());
  fs::remove(lock_path);
  return path;
}

}  // namespace content_builder
