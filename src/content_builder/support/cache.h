#pragma once

#include <functional>
#include <string>

#include "content_builder/support/files.h"

namespace content_builder {

/// Results of slow work, filed under a hash of all that went into them. Threads and processes may share one.
class Cache {
 public:
  using Maker = std::function<std::string()>;

  Cache(fs::path folder, std::string builder_version)
      : folder_(std::move(folder)), builder_version_(std::move(builder_version)) {}

  std::string Key(std::string_view recipe) const { return Hash(builder_version_ + Hash(recipe)); }

  /// The file with the recipe's result, made now if nobody has made it before. A failure is not remembered.
  fs::path File(std::string_view recipe, const Maker& make) const;

 private:
  fs::path folder_;
  std::string builder_version_;
};

}  // namespace content_builder
