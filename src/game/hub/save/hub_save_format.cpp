/*
 * Turns a PlayerSavingData into a byte stream that describes its own members, and back. One member
 * table serves both directions: the writer walks it for names, types and values, and the reader
 * looks up each name the file declares. The tag array is not stored among the values; its member
 * holds an id, and the array record with that id follows the class. The reading steps share one
 * Reader that moves forward through the bytes, so they must run in stream order, and the first one
 * that fails makes the whole decode give nothing.
 */
#include "game/hub/save/hub_save_format.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <variant>
#include <vector>

namespace game {

namespace {

// Record kinds of the layout.
enum Record : std::uint8_t {
  kHeader = 0,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kArraySinglePrimitive = 15,
};

enum BinaryType : std::uint8_t { kPrimitive = 0, kPrimitiveArray = 7 };
enum PrimitiveType : std::uint8_t { kBoolean = 1, kInt32 = 8 };

// Ids inside one file. The class and the array need different ones because the tag reference is
// resolved by number; the library id is written twice, in the library record and at the end of the
// class description.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kTagArrayId = 3;
constexpr std::string_view kClassName = "PlayerSavingData";

using IntMember = std::int32_t PlayerSavingData::*;
using BoolMember = bool PlayerSavingData::*;
// An empty marker: the array is optional and stored by reference, so it cannot go through the
// plain member pointers.
struct TagsMember {};
using Member = std::variant<IntMember, BoolMember, TagsMember>;

struct MemberInfo {
  std::string_view name;
  Member member;
};

// The encoder walks this table once each for names, binary types, primitive types and values. Only
// the position ties the four together, so every pass must keep this order. A new member needs a
// row here and a larger array size.
const std::array<MemberInfo, 14>& Members() {
  static const std::array<MemberInfo, 14> members{{
      {"CurrentLevelID", &PlayerSavingData::CurrentLevelID},
      {"HallFirst", &PlayerSavingData::HallFirst},
      {"DesktopListened", &PlayerSavingData::DesktopListened},
      {"LevelChooseListened", &PlayerSavingData::LevelChooseListened},
      {"DiaryListened", &PlayerSavingData::DiaryListened},
      {"ClueListened", &PlayerSavingData::ClueListened},
      {"HallSecond", &PlayerSavingData::HallSecond},
      {"FromLevelScene", &PlayerSavingData::FromLevelScene},
      {"ArrayNameTag", TagsMember{}},
      {"JustFinished", &PlayerSavingData::JustFinished},
      {"LevelFirstAudio", &PlayerSavingData::LevelFirstAudio},
      {"LevelSecondAudio", &PlayerSavingData::LevelSecondAudio},
      {"UnlockLevelID", &PlayerSavingData::UnlockLevelID},
      {"TutorialFinishedCounts", &PlayerSavingData::TutorialFinishedCounts},
  }};
  return members;
}

// ---- writing

class Writer {
 public:
  void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
  void Int(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // Lowest byte first: 300 goes out as 2C 01 00 00, and -1 as four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
  }
  // The length goes first in groups of seven bits, low first, the top bit saying another group follows.
  void String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // The body runs at least once, so an empty text still writes its zero length. A length of 300
    // gives AC 02: the low seven bits 2C with the top bit set, then 2.
    do {
      const auto low = static_cast<std::uint8_t>(length & 0x7f);
      length >>= 7;
      Byte(length ? low | 0x80 : low);
    } while (length);
    bytes += text;
  }

  std::string bytes;
};

// ---- reading

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool Byte(std::uint8_t& value) {
    if (rest_.empty()) return false;
    value = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return true;
  }
  bool Int(std::int32_t& value) {
    if (rest_.size() < 4) return false;
    std::uint32_t bits = 0;
    // The inner cast to an unsigned byte matters: where char is signed, a byte of 0x80 or more
    // would otherwise extend its sign over all higher bits.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(rest_[i])) << (8 * i);
    value = static_cast<std::int32_t>(bits);
    rest_.remove_prefix(4);
    return true;
  }
  bool String(std::string_view& text) {
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
      std::uint8_t part = 0;
      if (group == 5 || !Byte(part)) return false;
      // The fifth group starts at bit 28. Allowing at most 7 keeps the length within 31 bits and
      // also refuses a sixth group, since a set top bit is above 7.
      if (group == 4 && part > 0x07) return false;
      length |= static_cast<std::uint32_t>(part & 0x7f) << (7 * group);
      if (!(part & 0x80)) break;
    }
    if (length > rest_.size()) return false;
    // The text is a view into the input, not a copy, so it is valid only as long as the caller's
    // bytes are.
    text = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return true;
  }
  bool Skip(std::size_t count) {
    if (count > rest_.size()) return false;
    rest_.remove_prefix(count);
    return true;
  }
  std::size_t Left() const { return rest_.size(); }

 private:
  std::string_view rest_;
};

struct DeclaredMember {
  std::string_view name;
  std::uint8_t binary = 0;
  std::uint8_t primitive = 0;
};

// Null for a name the table lacks; the caller must still read that member's value to stay in step
// with the stream.
const MemberInfo* Known(std::string_view name) {
  for (const MemberInfo& info : Members()) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

bool ReadHeader(Reader& in) {
  std::uint8_t kind = 0;
  std::int32_t ignored = 0;
  if (!in.Byte(kind) || kind != kHeader) return false;
  // The four numbers must be present, but their values are not checked.
  for (int i = 0; i < 4; ++i) {
    if (!in.Int(ignored)) return false;
  }
  return true;
}

// The class record's head and member list; libraries before it are read past.
bool ReadClassHead(Reader& in, std::vector<DeclaredMember>& declared) {
  std::uint8_t kind = 0;
  std::int32_t id = 0;
  std::string_view text;
  if (!in.Byte(kind)) return false;
  // Leaves `kind` at the first record that is not a library; having no library at all is fine too.
  while (kind == kBinaryLibrary) {
    if (!in.Int(id) || !in.String(text) || !in.Byte(kind)) return false;
  }
  if (kind != kClassWithMembersAndTypes && kind != kSystemClassWithMembersAndTypes) return false;
  std::int32_t count = 0;
  if (!in.Int(id) || !in.String(text) || text != kClassName || !in.Int(count)) return false;
  // Each member takes at least a name length and a type.
  if (count < 0 || static_cast<std::size_t>(count) > in.Left() / 2) return false;
  // The bound above comes before this allocation: with 10 bytes left, a count of 6 is refused, so
  // a damaged count cannot ask for a huge list.
  declared.resize(static_cast<std::size_t>(count));
  for (DeclaredMember& member : declared) {
    if (!in.String(member.name)) return false;
  }
  // The types follow as separate runs after all the names, in the same order, so each run needs
  // its own loop.
  for (DeclaredMember& member : declared) {
    if (!in.Byte(member.binary) || (member.binary != kPrimitive && member.binary != kPrimitiveArray)) return false;
  }
  for (DeclaredMember& member : declared) {
    if (!in.Byte(member.primitive)) return false;
    // A plain member may be a boolean or an int, an array only one of ints. Any other type is
    // refused because ReadValues would not know how many bytes to take.
    const bool fits = member.binary == kPrimitive ? member.primitive == kBoolean || member.primitive == kInt32
                                                  : member.primitive == kInt32;
    if (!fits) return false;
  }
  // Only the class kind with a library ends in a library id; the system kind goes straight on to
  // the values.
  return kind == kSystemClassWithMembersAndTypes || in.Int(id);
}

struct PendingArray {
  bool wanted = false;
  std::int32_t id = 0;
};

// Values follow one another without names or separators, so the file's declared type decides how
// many bytes each takes: one for a boolean, four for an int. Unknown members are read and dropped.
bool ReadValues(Reader& in, const std::vector<DeclaredMember>& declared, PlayerSavingData& record, PendingArray& tags) {
  for (const DeclaredMember& member : declared) {
    const MemberInfo* info = Known(member.name);
    if (member.binary == kPrimitiveArray) {
      std::uint8_t kind = 0;
      if (!in.Byte(kind)) return false;
      // A null array leaves ArrayNameTag absent, which is not the same as an empty one.
      if (kind == kObjectNull) continue;
      std::int32_t id = 0;
      if (kind != kMemberReference || !in.Int(id)) return false;
      // The array itself comes after the class, so only its id is noted for ReadTail.
      if (info && std::holds_alternative<TagsMember>(info->member)) tags = {true, id};
      continue;
    }
    if (member.primitive == kBoolean) {
      std::uint8_t value = 0;
      if (!in.Byte(value)) return false;
      // A known name declared with another type is read and dropped, so the field keeps its
      // default.
      if (info && std::holds_alternative<BoolMember>(info->member))
        record.*std::get<BoolMember>(info->member) = value != 0;
    } else {
      std::int32_t value = 0;
      if (!in.Int(value)) return false;
      if (info && std::holds_alternative<IntMember>(info->member)) record.*std::get<IntMember>(info->member) = value;
    }
  }
  return true;
}

bool ReadTail(Reader& in, PlayerSavingData& record, PendingArray& tags) {
  for (;;) {
    std::uint8_t kind = 0;
    if (!in.Byte(kind)) return false;
    // The end is good only if a referenced array has turned up; bytes after it are not looked at.
    if (kind == kMessageEnd) return !tags.wanted;
    if (kind != kArraySinglePrimitive) return false;
    std::int32_t id = 0;
    std::int32_t length = 0;
    std::uint8_t primitive = 0;
    if (!in.Int(id) || !in.Int(length) || !in.Byte(primitive) || primitive != kInt32) return false;
    // Dividing what is left avoids overflow in the product: 20 tags need at least 80 bytes here.
    if (length < 0 || static_cast<std::size_t>(length) > in.Left() / 4) return false;
    // Only the referenced array is kept. Others are stepped over, as is a second one with the same
    // id, since `wanted` is cleared after the first.
    if (tags.wanted && id == tags.id) {
      std::vector<std::int32_t>& values = record.ArrayNameTag.emplace(static_cast<std::size_t>(length));
      // The results can be ignored because the length check has already made sure that the bytes
      // are there.
      for (std::int32_t& value : values) in.Int(value);
      tags.wanted = false;
    } else if (!in.Skip(static_cast<std::size_t>(length) * 4)) {
      return false;
    }
  }
}

}  // namespace

std::string EncodePlayerSavingData(const PlayerSavingData& record) {
  Writer out;
  out.Byte(kHeader);
  out.Int(kRootId);
  out.Int(-1);
  out.Int(1);
  out.Int(0);

  out.Byte(kBinaryLibrary);
  out.Int(kLibraryId);
  out.String(kHubSaveLibraryName);

  out.Byte(kClassWithMembersAndTypes);
  out.Int(kRootId);
  out.String(kClassName);
  out.Int(static_cast<std::int32_t>(Members().size()));
  for (const MemberInfo& info : Members()) out.String(info.name);
  for (const MemberInfo& info : Members()) {
    out.Byte(std::holds_alternative<TagsMember>(info.member) ? kPrimitiveArray : kPrimitive);
  }
  // The tag member also gets kInt32, which for an array names the type of its elements.
  for (const MemberInfo& info : Members())
    out.Byte(std::holds_alternative<BoolMember>(info.member) ? kBoolean : kInt32);
  out.Int(kLibraryId);

  for (const MemberInfo& info : Members()) {
    if (const auto* number = std::get_if<IntMember>(&info.member)) {
      // The first star gives the member pointer held in the table, and `.*` applies it to the
      // record.
      out.Int(record.**number);
    } else if (const auto* flag = std::get_if<BoolMember>(&info.member)) {
      out.Byte(record.**flag ? 1 : 0);
    } else if (record.ArrayNameTag) {
      out.Byte(kMemberReference);
      out.Int(kTagArrayId);
    } else {
      out.Byte(kObjectNull);
    }
  }

  // Must test the same condition as the reference above: a reference without its array makes
  // ReadTail refuse the file.
  if (record.ArrayNameTag) {
    out.Byte(kArraySinglePrimitive);
    out.Int(kTagArrayId);
    out.Int(static_cast<std::int32_t>(record.ArrayNameTag->size()));
    out.Byte(kInt32);
    for (const std::int32_t value : *record.ArrayNameTag) out.Int(value);
  }
  out.Byte(kMessageEnd);
  // A member of a local is not moved on return by itself; without the move the bytes would be
  // copied.
  return std::move(out.bytes);
}

std::optional<PlayerSavingData> DecodePlayerSavingData(std::string_view bytes) {
  Reader in(bytes);
  std::vector<DeclaredMember> declared;
  // Filled step by step but returned only after all steps succeed, so a caller never sees a
  // half-read record.
  PlayerSavingData record;
  PendingArray tags;
  if (!ReadHeader(in) || !ReadClassHead(in, declared) || !ReadValues(in, declared, record, tags) ||
      !ReadTail(in, record, tags)) {
    return std::nullopt;
  }
  return record;
}

}  // namespace game
