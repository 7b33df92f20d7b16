/*
 * Reads and writes SoundId fields and checks event and bank names against the content. Names read
 * from text are looked up in a shared Catalogue, gathered from the catalogue file when it is
 * constructed; ids given as numbers bypass that check.
 */
#include "engine/audio/sound_id.h"

#include <unordered_set>

#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/xml.h"
#include "engine/scene/codec.h"
#include "engine/scene/run_wide.h"

namespace engine {
namespace {

/// The events of every bank in the content, loaded or not. Content without a catalogue is given the benefit of the
/// doubt.
class Catalogue {
 public:
  Catalogue() {
    const auto text =
        ReadFile(fmt::format("{}/{}/{}", StreamingAssetsPath(), Audio::kBankFolder, Audio::kCatalogueFile));
    const auto root = text ? ParseXml(*text) : std::nullopt;
    // `events_` stays unset when the file is absent or does not parse, and Lacks then objects to
    // no name. A parsed file without events gives an empty set, which lacks every name.
    if (root) Gather(*root, events_.emplace());
  }

  bool Lacks(std::string_view name) const { return !name.empty() && events_ && !events_->contains(SoundHash(name)); }

 private:
  using Ids = std::unordered_set<std::uint32_t>;

  // Goes through the whole tree, so an Event element counts at any depth.
  static void Gather(const XmlElement& element, Ids& ids) {
    const std::string* name = element.Attribute("Name");
    if (name && element.name == "Event") ids.insert(SoundHash(*name));
    for (const XmlElement& child : element.children) Gather(child, ids);
  }

  std::optional<Ids> events_;
};

std::string UnknownEvent(std::string_view name) { return fmt::format("unknown sound event \"{}\"", name); }

}  // namespace

bool SoundId::Read(const Value& value, Reader& reader) {
  if (value.IsInteger() || value.IsNull()) {
    *this = static_cast<std::uint32_t>(value.AsInteger());
    return true;
  }
  if (!value.IsString()) return reader.Expected("the name of a sound event", value);
  if (RunWide<Catalogue>().Lacks(value.AsString())) return reader.Fault(UnknownEvent(value.AsString()));
  *this = value.AsString();
  return true;
}

// A hash cannot be turned back into its name, so an id made from a number is written as that
// number, which Read accepts.
Value SoundId::Write() const { return name.empty() ? Value(std::int64_t{id}) : Value(name); }

void CheckSoundBank(std::string_view name) {
  if (!name.empty() && !FileExists(BankPath(name))) LogFault("unknown sound bank \"{}\"", name);
}

}  // namespace engine
