#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace content_builder {

/// What a build reads and where it writes.
struct BuildOptions {
  /// Holds the libraries, pictures, shaders and recordings.
  std::filesystem::path sources;
  /// Every .jsonnet file below it is a unit.
  std::filesystem::path units;
  std::filesystem::path output;
  std::filesystem::path cache;
  /// Results of another version are not used.
  std::string builder_version;
};

/// What a build did.
struct BuildReport {
  int files_written = 0;
  std::set<std::string> problems;
};

/// Brings the output folder up to date. Whatever is free of problems is built.
BuildReport Build(const BuildOptions& options);

}  // namespace content_builder
