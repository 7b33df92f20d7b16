/*
 * Handles UTF-8 text, strict number parsing and run-time patterns. Work on characters decodes to
 * UTF-32 first, while searching, trimming and splitting stay on bytes. The number parsers share
 * one template, which FillPattern uses for argument indexes and Styled uses to read arguments back
 * as numbers.
 */
#include "engine/core/text.h"

#include <md5.h>

#include <charconv>

namespace engine {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Covers just ranges where the small letter lies at a fixed distance: 0x41 becomes 0x61, and 0x401
// becomes 0x451. 0xD7 is the multiplication sign, which sits among the capitals but has no lower
// case.
char32_t LowerCase(char32_t c) {
  const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  if (within('A', 'Z') || (within(0xC0, 0xDE) && c != 0xD7) || within(0x391, 0x3A9) || within(0x410, 0x42F)) {
    return c + 0x20;
  }
  return within(0x400, 0x40F) ? c + 0x50 : c;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte goes even if the rest proves invalid, so a decoding loop always moves on and the
  // next byte is tried as a lead itself.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading one bits give the length: 0xE2 has three, so two bytes follow and its low four
  // bits count. E2 82 AC becomes 0x20AC. A stray continuation byte gives 0 here and is refused.
  const std::size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacementCharacter;
  char32_t character = lead & (0x3F >> following);
  for (const unsigned char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // The smallest value that needs each length; it refuses overlong forms such as C0 80 for 0.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  if (character < kSmallest[following] || character > 0x10FFFF || surrogate) return kReplacementCharacter;
  text.remove_prefix(following);
  return character;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is dropped; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Text left over or a number out of range gives nothing, and so do "inf" and "nan", which
  // from_chars accepts for floating types.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

// An argument that does not fit its style comes back unchanged, such as "1.5" with D2. A style
// without a digit count gets 2.
std::string Styled(const std::string& argument, std::string_view style) {
  if (style.empty()) return argument;
  const int digits = std::clamp(ParseInt(style.substr(1)).value_or(2), 0, 32);
  if (const auto whole = ParseInt64(argument); whole && (style[0] == 'D' || style[0] == 'd')) {
    // The minus sign takes up width, so -5 with D2 gets width 3 and becomes "-05".
    return fmt::format("{:0{}}", *whole, digits + (*whole < 0));
  }
  if (const auto number = ParseNumber<double>(argument); number && (style[0] == 'F' || style[0] == 'f')) {
    return fmt::format("{:.{}f}", *number, digits);
  }
  return argument;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = LowerCase(character);
  return EncodeUtf8(characters);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For a text of blanks alone, npos is cut to the size here, and npos + 1 wraps to 0 below, which
  // gives an empty result.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string result;
  // An empty `what` would match at the front forever, so it leaves the text as it is. Inserted
  // text is not searched again.
  for (std::size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
    result.append(text.substr(0, at)).append(with);
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    // Counts the bytes after the lead: 0x20AC passes two limits, so the lead is 0xE0 | 2 and two
    // bytes with six bits each follow.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    constexpr unsigned char kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Characters(std::string_view text, int first, int count) {
  const std::u32string characters = DecodeUtf8(text);
  return EncodeUtf8(characters.substr(std::clamp<int>(first, 0, characters.size()), std::max(count, 0)));
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string ToText(Vec3 vector) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z); }

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string result;
  while (!pattern.empty()) {
    // For "{1:D2}" with the arguments "a" and "7", the place is "1:D2", the index 1 and the style
    // "D2", which adds "07".
    const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
    const std::string_view place = close == pattern.npos ? "" : pattern.substr(1, close - 1);
    const std::size_t colon = std::min(place.find(':'), place.size());
    const int index = ParseInt(place.substr(0, colon)).value_or(-1);
    if (index >= 0 && index < std::ssize(arguments)) {
      result += Styled(arguments.begin()[index], place.substr(std::min(colon + 1, place.size())));
      pattern.remove_prefix(close + 1);
    } else {
      // Copies a single byte, so in "{{0}" the second brace can still open a place.
      result += pattern[0];
      pattern.remove_prefix(1);
    }
  }
  return result;
}

std::string Md5(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

}  // namespace engine
