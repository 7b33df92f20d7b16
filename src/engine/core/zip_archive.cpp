/*
 * Reads zip files through libzip. Open hands the archive to a shared pointer, so copies of a
 * ZipArchive use one handle and the last of them closes it. Entries are found by name and read
 * whole into memory.
 */
#include "engine/core/zip_archive.h"

#include <zip.h>

namespace engine {

std::optional<ZipArchive> ZipArchive::Open(const std::string& path) {
  zip_t* opened = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  if (!opened) return std::nullopt;
  ZipArchive archive;
  // zip_discard closes the archive without writing anything back.
  archive.archive_.reset(opened, zip_discard);
  return archive;
}

std::vector<std::string> ZipArchive::Names() const {
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive_.get(), 0); ++i) {
    if (const char* name = zip_get_name(archive_.get(), i, 0)) names.emplace_back(name);
  }
  return names;
}

bool ZipArchive::Has(std::string_view name) const {
  return zip_name_locate(archive_.get(), std::string(name).c_str(), ZIP_FL_NOCASE) >= 0;
}

std::optional<std::string> ZipArchive::Read(std::string_view name) const {
  // libzip needs a terminated string, which a view does not promise, hence the temporary copy.
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
      zip_fopen(archive_.get(), std::string(name).c_str(), ZIP_FL_NOCASE), zip_fclose);
  if (!entry) return std::nullopt;
  std::string bytes;
  for (char block[1 << 16];;) {
    const zip_int64_t count = zip_fread(entry.get(), block, sizeof block);
    // An error drops the bytes read so far; a count of 0 marks the end.
    if (count < 0) return std::nullopt;
    if (count == 0) return bytes;
    bytes.append(block, count);
  }
}

}  // namespace engine
