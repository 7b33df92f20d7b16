/*
 * Checks the sounds and events of the banks, gives each sound its standard events, and plans a
 * packed file for each bank and two tables that cover them all. Planning only gathers recipes and
 * closures. The clips are packed when those closures run, and they refer to the banks, which must
 * stay unchanged until then. PlanBanks checks the sounds of all banks before any event, and
 * completes a bank's events before taking its recipe. The tables share one recipe built from those
 * of the banks, so a change in one bank renews both.
 */
#include "content_builder/sound/banks.h"

#include <fmt/format.h>

#include <ranges>

#include "content_builder/sound/catalogue.h"
#include "content_builder/sound/sound_studio.h"
#include "content_builder/support/formats.h"

namespace content_builder {
namespace {

constexpr char kBankFolder[] = "StreamingAssets/Audio/Banks/";
constexpr char kIdTablePath[] = "Resources/Data/SoundEventIds.txt";
constexpr char kOrigin[] = "the sound banks";

constexpr const char* kStandardEvents[] = {"Play", "Stop", "Mute", "Unmute"};
constexpr std::string_view kActions[] = {"play", "stop", "pause", "resume", "mute", "unmute", "stop_all"};

void DropFaulty(Entries& entries, Problems& problems, const std::function<void(const Json&)>& check) {
  std::erase_if(entries, [&](const auto& named) {
    // An entry goes when its check throws; the others stay.
    return !problems.Attempt(named.second.origin, [&] { check(named.second.value); });
  });
}

void CheckSound(const Json& sound, const SoundStudio& studio) {
  AllowFields(sound, {"clips", "switch", "bus", "volume", "spatial", "loop", "limit", "pace"});
  if (!sound.at("clips").is_array() || sound["clips"].empty())
    throw std::runtime_error("a sound needs a list of clips");
  // Identity is called only for what it throws. A spoken clip that lacks a voice and has no
  // recording is caught here, while layers are merely dumped to text, so their faults show when
  // the wave is made.
  for (const Json& clip : sound["clips"]) studio.Identity(ClipRecipe(clip));
}

void CheckEvent(const Json& event, const std::map<std::string, Bank>& banks) {
  if (!event.is_array()) throw std::runtime_error("an event is a list of actions");
  for (const Json& action : event) {
    AllowFields(action, {"action", "sound", "bus", "fade", "global"});
    const std::string kind = action.at("action");
    if (std::ranges::find(kActions, kind) == std::end(kActions)) throw std::runtime_error("unknown action " + kind);
    // Only play has to name a sound. Other actions may leave it out, but a sound they do name must
    // be in some bank.
    if (kind != "play" && !action.contains("sound")) continue;
    const std::string sound = action.at("sound");
    if (!FindSound(banks, sound)) throw std::runtime_error("no bank has the sound " + sound);
  }
}

void AddStandardEvents(Bank& bank) {
  for (const Entry& sound : bank.sounds | std::views::values) {
    for (const char* verb : kStandardEvents) {
      const std::string name = fmt::format("{}_{}", verb, sound.name);
      Json event;
      event[0]["action"] = Folded(verb);
      event[0]["sound"] = sound.name;
      // An event already listed under the same folded name stays, because try_emplace does not
      // replace it. Otherwise a sound Door gets Play_Door, Stop_Door, Mute_Door and Unmute_Door.
      bank.events.try_emplace(Folded(name), Entry{name, std::move(event), sound.origin});
    }
  }
}

std::string Pack(const Bank& bank, const SoundStudio& studio) {
  std::map<std::string, std::string> files;
  Json index = {{"sounds", Json::object()}, {"events", Json::object()}};
  for (const Entry& sound : bank.sounds | std::views::values) {
    // The sound is copied into the index, so rewriting its clips below leaves the bank as it was.
    Json& described = index["sounds"][sound.name] = sound.value;
    for (Json& clip : described["clips"]) {
      const Json recipe = ClipRecipe(clip);
      // The name comes from the identity, so equal clips share one file in the bank, even across
      // sounds.
      const std::string file = Hash(studio.Identity(recipe)) + ".wav";
      files[file] = ReadFile(studio.WaveFile(recipe));
      Json packed = {{"file", file}, {"seconds", studio.Seconds(recipe)}};
      if (clip.contains("state")) packed["state"] = clip["state"];
      clip = packed;
    }
  }
  for (const Entry& event : bank.events | std::views::values) index["events"][event.name] = event.value;
  files["bank.json"] = index.dump();
  return Zip(files);
}

Output BankOutput(const std::string& name, const Bank& bank, const SoundStudio& studio) {
  // Clips name their recordings but not the contents, so the hash of the recordings has to be part
  // of the recipe.
  Output output{"the bank " + name, studio.RecordingsHash(), [&bank, &studio] { return Pack(bank, studio); }};
  for (const Entry& event : bank.events | std::views::values) output.recipe += event.name + event.value.dump();
  for (const Entry& sound : bank.sounds | std::views::values) {
    output.recipe += sound.name + sound.value.dump();
    for (const Json& clip : sound.value["clips"]) {
      // Only the effect on the cache matters here: Pack later asks for the same recipe and finds
      // the wave made.
      output.preparations.push_back({sound.origin, [&clip, &studio] { studio.WaveFile(ClipRecipe(clip)); }});
    }
  }
  return output;
}

}  // namespace

void PlanBanks(std::map<std::string, Bank>& banks, const SoundStudio& studio, OutputFolder& folder,
               Problems& problems) {
  for (Bank& bank : banks | std::views::values) {
    // A sound dropped here also fails the events that name it in the second pass, unless another
    // bank has it.
    DropFaulty(bank.sounds, problems, [&](const Json& sound) { CheckSound(sound, studio); });
  }
  std::string recipes;
  for (auto& named : banks) {
    Bank& bank = named.second;
    DropFaulty(bank.events, problems, [&](const Json& event) { CheckEvent(event, banks); });
    AddStandardEvents(bank);
    Output output = BankOutput(named.first, bank, studio);
    // The recipe has to be read before the output is moved into the plan below.
    recipes += named.first + Hash(output.recipe);
    problems.Attempt(named.first, [&] { folder.Plan(kBankFolder + named.first + ".bnk", std::move(output)); });
  }
  folder.Plan(std::string(kBankFolder) + "SoundbanksInfo.xml",
              {kOrigin, recipes, [&banks, &studio] { return Catalogue(banks, studio); }});
  folder.Plan(kIdTablePath, {kOrigin, recipes, [&banks] { return EventIdTable(banks); }});
}

}  // namespace content_builder
