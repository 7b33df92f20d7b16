/*
 * Merges what the units give into shared tables keyed by name. A name may be given repeatedly as
 * long as the values are equal; otherwise the first stays and the later one is reported with the
 * origin of both. Values are moved out of the unit, so it is used up afterwards.
 */
#include "content_builder/content.h"

namespace content_builder {
namespace {

enum class Case { kMatters, kIgnored };

Json::object_t& Section(Json& parent, const std::string& name) {
  // An absent section is added as an empty object, while one that exists is left alone, so callers
  // need not ask first.
  Json& section = parent.emplace(name, Json::object()).first.value();
  if (!section.is_object()) throw std::runtime_error("\"" + name + "\" must be an object");
  return section.get_ref<Json::object_t&>();
}

void Merge(Entries& entries, Json::object_t& values, Case letter_case, const std::string& source, Problems& problems) {
  for (auto& [name, value] : values) {
    Entry entry{name, std::move(value), source + ": " + name};
    problems.Attempt(source + ": " + name, [&] {
      // Only the key is folded; the entry keeps its own spelling. In a section that ignores case,
      // Door and door meet under the key door.
      const auto [held, added] = entries.try_emplace(letter_case == Case::kIgnored ? Folded(entry.name) : entry.name);
      if (added) {
        held->second = std::move(entry);
      } else if (held->second.value != entry.value) {
        throw std::runtime_error("differs from " + held->second.origin);
      }
    });
  }
}

}  // namespace

void Content::Add(Json& unit, const std::string& source, Problems& problems) {
  // Lists may be nested, since each part comes back through here.
  if (unit.is_array()) {
    for (Json& part : unit) Add(part, source, problems);
    return;
  }
  AllowFields(unit, {"files", "bundles", "texts", "sounds", "videos"});
  Merge(files, Section(unit, "files"), Case::kMatters, source, problems);
  Merge(texts, Section(unit, "texts"), Case::kIgnored, source, problems);
  Merge(videos, Section(unit, "videos"), Case::kMatters, source, problems);
  for (const auto& [path, entries] : Section(unit, "bundles")) {
    // The loop sees the bundles as const, so the section is looked up again to be able to move
    // from it. The path exists already, so nothing is inserted during the loop.
    Merge(bundles[path], Section(unit["bundles"], path), Case::kMatters, source, problems);
  }
  for (auto& [name, bank] : Section(unit, "sounds")) {
    AllowFields(bank, {"sounds", "events"});
    Merge(banks[name].sounds, Section(bank, "sounds"), Case::kIgnored, source, problems);
    Merge(banks[name].events, Section(bank, "events"), Case::kIgnored, source, problems);
  }
}

std::string Folded(std::string name) {
  for (char& letter : name) {
    // Changes ASCII letters alone: Door1 becomes door1, and the bytes of other UTF-8 letters stay
    // as they are.
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return name;
}

}  // namespace content_builder
