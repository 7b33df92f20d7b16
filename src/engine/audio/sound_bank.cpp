/*
 * Loads sound banks, which are zip archives with a bank.json index and clips, and finds events and
 * sounds by hash. Load goes through Read, which turns the index into BankSound and SoundAction
 * records; one bad entry rejects the whole bank. Clips are not decoded then: each gets a
 * ClipReader that waits until its take's `read` is called. Lookups walk the banks from the front,
 * so the order of `banks_` decides which definition holds.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/audio.h"
#include "engine/audio/decibels.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/core/zip_archive.h"
#include "engine/scene/run_wide.h"

namespace engine {
namespace {

using Kind = SoundAction::Kind;

constexpr std::pair<std::string_view, Kind> kActionNames[] = {
    {"play", Kind::Play},     {"stop", Kind::Stop}, {"stop_all", Kind::StopAll}, {"pause", Kind::Pause},
    {"resume", Kind::Resume}, {"mute", Kind::Mute}, {"unmute", Kind::Unmute},
};

// Goes through SoundId and not straight to SoundHash, because SoundId gives an empty name the id
// 0, which stands for none.
std::uint32_t IdOf(const Value& name) { return SoundId(name.AsString()).id; }

/// Reads a clip when it is wanted, and shares it for as long as anything plays it.
class ClipReader {
 public:
  ClipReader(ZipArchive archive, std::string file) : archive_(std::move(archive)), file_(std::move(file)) {}

  std::shared_ptr<const Pcm> Read() {
    // Once a clip has proved damaged this returns null at once, so the error is logged a single
    // time and the archive is not read again.
    if (auto shared = in_use_.lock(); shared || damaged_) return shared;
    const auto bytes = archive_.Read(file_);
    auto pcm = bytes ? DecodeWav(*bytes) : std::nullopt;
    if (!pcm) {
      LogError("The sound clip {} is missing or damaged", file_);
      damaged_ = true;
      return nullptr;
    }
    auto shared = std::make_shared<const Pcm>(std::move(*pcm));
    // Only a weak reference is kept: the samples are freed with their last user, and the next Read
    // decodes them anew.
    in_use_ = shared;
    return shared;
  }

 private:
  ZipArchive archive_;
  std::string file_;
  std::weak_ptr<const Pcm> in_use_;
  bool damaged_ = false;
};

// Leaves `id` and `bank` at 0 for BankShelf::Read to fill in. The volume is in decibels, so -20
// becomes a gain of 0.1.
std::optional<BankSound> ReadSound(const Value& value, const ZipArchive& archive) {
  BankSound sound{.bus = IdOf(value["bus"]),
                  .switch_group = IdOf(value["switch"]),
                  .gain = FromDecibels(static_cast<float>(value["volume"].AsNumber())),
                  .pace = static_cast<float>(value["pace"].AsNumber()),
                  .limit = static_cast<int>(value["limit"].AsInteger()),
                  .spatial = value["spatial"].AsBool(true),
                  .loop = value["loop"].AsBool()};
  for (const Value& clip : value["clips"].AsList()) {
    const double seconds = clip["seconds"].AsNumber();
    // A take must have a length above zero, since that length is announced without decoding the
    // clip.
    if (seconds <= 0) return std::nullopt;
    auto reader = std::make_shared<ClipReader>(archive, clip["file"].AsString());
    // The function shares ownership of the reader, so copies of a take use one cache and can still
    // read after the bank is unloaded.
    sound.takes.push_back({{seconds, [reader] { return reader->Read(); }}, IdOf(clip["state"])});
  }
  return sound.takes.empty() ? std::nullopt : std::optional(std::move(sound));
}

std::optional<SoundAction> ReadAction(const Value& value) {
  for (const auto& [name, kind] : kActionNames) {
    if (name != value["action"].AsString()) continue;
    return SoundAction{.kind = kind,
                       .sound = IdOf(value["sound"]),
                       .bus = IdOf(value["bus"]),
                       .fade = static_cast<float>(value["fade"].AsNumber()),
                       .global = value["global"].AsBool()};
  }
  // An unknown action name ends here and makes Read refuse the bank.
  return std::nullopt;
}

}  // namespace

std::string BankPath(std::string_view name) {
  return fmt::format("{}/{}/{}.bnk", StreamingAssetsPath(), Audio::kBankFolder, name);
}

std::optional<BankShelf::Bank> BankShelf::Read(std::string_view name) {
  // A name that fails StaysInsideFolder is never opened; it ends like a missing file, with no
  // bank.
  const auto archive = StaysInsideFolder(name) ? ZipArchive::Open(BankPath(name)) : std::nullopt;
  const auto text = archive ? archive->Read("bank.json") : std::nullopt;
  const auto index = text ? ParseJson(*text) : std::nullopt;
  if (!index || !index->IsRecord()) return std::nullopt;

  Bank bank{.id = SoundHash(name)};
  for (const auto& [sound_name, value] : (*index)["sounds"].AsRecord()) {
    auto sound = ReadSound(value, *archive);
    if (!sound) return std::nullopt;
    sound->id = SoundHash(sound_name);
    sound->bank = bank.id;
    bank.sounds.emplace(sound->id, std::move(*sound));
  }
  for (const auto& [event_name, value] : (*index)["events"].AsRecord()) {
    // The entry is made even when the list is empty, so FindEvent can tell an event without
    // actions from an unknown one.
    std::vector<SoundAction>& actions = bank.events[SoundHash(event_name)];
    for (const Value& item : value.AsList()) {
      const auto action = ReadAction(item);
      if (!action) return std::nullopt;
      actions.push_back(*action);
    }
  }
  return bank;
}

bool BankShelf::Load(std::string_view name) {
  const auto loaded = std::ranges::find(banks_, SoundHash(name), &Bank::id);
  if (loaded != banks_.end()) {
    // A bank already loaded is not read again but moved to the front, as if loaded last: with A,
    // B, C, loading C gives C, A, B.
    std::rotate(banks_.begin(), loaded, loaded + 1);
    return true;
  }
  auto bank = Read(name);
  if (bank) {
    banks_.insert(banks_.begin(), std::move(*bank));
  } else {
    LogError("The sound bank \"{}\" is missing or damaged", name);
  }
  return bank.has_value();
}

// Loads are not counted: one call drops the bank however often it was loaded. False when it was
// not loaded.
bool BankShelf::Unload(std::string_view name) {
  return std::erase_if(banks_, [id = SoundHash(name)](const Bank& bank) { return bank.id == id; }) > 0;
}

// The pointer leads into the bank itself, so it must not be kept past the bank's unloading.
const std::vector<SoundAction>* BankShelf::FindEvent(std::uint32_t id) const {
  for (const Bank& bank : banks_) {
    if (const auto found = bank.events.find(id); found != bank.events.end()) return &found->second;
  }
  return nullptr;
}

const BankSound* BankShelf::FindSound(std::uint32_t id) const {
  for (const Bank& bank : banks_) {
    if (const auto found = bank.sounds.find(id); found != bank.sounds.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace engine
