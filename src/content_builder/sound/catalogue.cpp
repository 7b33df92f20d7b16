/*
 * Lists the events of the banks as XML with ids and durations, and as a plain table of names and
 * ids. An id is a hash of the folded name, so an event has the same id in each bank and in both
 * lists. Durations are read from the clips' WAV files, which the studio makes if the cache lacks
 * them. The events must have passed the planner's check, since the lookup of a played sound relies
 * on finding it.
 */
#include "content_builder/sound/catalogue.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <ranges>

#include "content_builder/sound/sound_studio.h"
#include "content_builder/support/formats.h"

namespace content_builder {
namespace {

constexpr uint32_t kFnvOffsetBasis = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

// This is 32-bit FNV-1, which multiplies before it mixes in the byte; the other order would change
// the ids. The product wraps: for "a" it is 0x050c5d1f, and the byte 0x61 turns that into
// 0x050c5d7e.
uint32_t IdOf(const std::string& name) {
  uint32_t hash = kFnvOffsetBasis;
  for (const unsigned char byte : Folded(name)) hash = (hash * kFnvPrime) ^ byte;
  return hash;
}

std::string UpperCase(std::string name) {
  for (char& letter : name) {
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  }
  return name;
}

// The banks of two languages share their names, so the event's own bank comes first.
std::vector<const Json*> SoundsPlayedBy(const Json& event, const Bank& own, const std::map<std::string, Bank>& banks) {
  std::vector<const Json*> sounds;
  for (const Json& action : event) {
    if (action["action"] != "play") continue;
    const auto in_own = own.sounds.find(Folded(action["sound"]));
    // FindSound gives null for an unknown sound, and this line does not test for it. CheckEvent
    // has already dropped such events.
    sounds.push_back(in_own != own.sounds.end() ? &in_own->second.value : &FindSound(banks, action["sound"])->value);
  }
  return sounds;
}

void DescribeDuration(pugi::xml_node element, const std::vector<const Json*>& sounds, const SoundStudio& studio) {
  // One looping sound is enough to make the whole event endless, whatever the others last.
  if (std::ranges::any_of(sounds, [](const Json* sound) { return sound->value("loop", false); })) {
    element.append_attribute("DurationType") = "Infinite";
    return;
  }
  std::vector<double> lengths;
  for (const Json* sound : sounds) {
    for (const Json& clip : sound->at("clips")) lengths.push_back(studio.Seconds(ClipRecipe(clip)));
  }
  // An event that plays nothing, such as one that only stops a sound, gets no duration attributes.
  if (lengths.empty()) return;
  element.append_attribute("DurationType") = "OneShot";
  // Clips of 0.5 and 1.25 seconds give "0.5000" and "1.2500". The temporary string may go at once,
  // as pugixml copies the value.
  element.append_attribute("DurationMin") = fmt::format("{:.4f}", std::ranges::min(lengths)).c_str();
  element.append_attribute("DurationMax") = fmt::format("{:.4f}", std::ranges::max(lengths)).c_str();
}

pugi::xml_node AppendNamed(pugi::xml_node parent, const char* kind, const std::string& name) {
  pugi::xml_node element = parent.append_child(kind);
  element.append_attribute("Id") = IdOf(name);
  element.append_attribute("Name") = name.c_str();
  return element;
}

}  // namespace

std::string Catalogue(const std::map<std::string, Bank>& banks, const SoundStudio& studio) {
  pugi::xml_document document;
  const pugi::xml_node list = document.append_child("Catalogue").append_child("SoundBanks");
  for (const auto& [name, bank] : banks) {
    const pugi::xml_node events = AppendNamed(list, "SoundBank", name).append_child("IncludedEvents");
    for (const Entry& event : bank.events | std::views::values) {
      DescribeDuration(AppendNamed(events, "Event", event.name), SoundsPlayedBy(event.value, bank, banks), studio);
    }
  }
  return XmlText(document);
}

std::string EventIdTable(const std::map<std::string, Bank>& banks) {
  std::map<uint32_t, std::string> names;
  std::string table;
  for (const Bank& bank : banks | std::views::values) {
    for (const Entry& event : bank.events | std::views::values) {
      const std::string name = UpperCase(event.name);
      const auto [held, added] = names.try_emplace(IdOf(name), name);
      // The same name in a second bank passes and adds no line; only a different name with an
      // equal id throws.
      if (held->second != name) throw std::runtime_error(event.origin + " has the same id as " + held->second);
      if (added) table += fmt::format("{} {}\n", name, held->first);
    }
  }
  return table;
}

const Entry* FindSound(const std::map<std::string, Bank>& banks, const std::string& name) {
  // Banks are searched in the order of their names, and the first match wins.
  for (const Bank& bank : banks | std::views::values) {
    if (const auto found = bank.sounds.find(Folded(name)); found != bank.sounds.end()) return &found->second;
  }
  return nullptr;
}

Json ClipRecipe(Json clip) {
  // The state only selects a clip, so clips that differ in nothing else share one wave. ReadLine
  // and Synthesise do not list the field as allowed either.
  clip.erase("state");
  return clip;
}

}  // namespace content_builder
