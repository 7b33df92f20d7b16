#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a temporary file beside `path`, flushes it to the disk and renames it, so that the file is always whole. On
/// failure it logs an error, returns false and leaves the old file as it was.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
/// True when the file is gone afterwards.
bool RemoveFile(const std::string& path);
/// Creates the parents too; true when the folder is there afterwards.
bool CreateFolders(const std::string& path);
/// Paths relative to the folder, sorted.
std::vector<std::string> FilesBelow(const std::string& folder);

/// Whether a name can be appended to a folder without leading out of it.
bool StaysInsideFolder(std::string_view name);

}  // namespace engine
