#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace engine {

/// An open zip file whose entries are read on demand. Names are matched without regard to case.
class ZipArchive {
 public:
  static std::optional<ZipArchive> Open(const std::string& path);

  std::vector<std::string> Names() const;
  bool Has(std::string_view name) const;
  /// Nothing for a missing or damaged entry.
  std::optional<std::string> Read(std::string_view name) const;

 private:
  std::shared_ptr<zip> archive_;
};

}  // namespace engine
