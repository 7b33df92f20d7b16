/*
 * The text is read once from the front, and each recognized tag ends the running span and begins
 * another with the look then in force. OpenTags holds that look: counts for bold and italic,
 * stacks for colours and sizes. The style supplies whatever no open tag sets.
 */
#include "engine/render/markup.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/codec.h"

namespace engine {
namespace {

constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 500;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},   {"black", kBlack},     {"red", {1, 0, 0}},        {"green", {0, 0.5f, 0}},
    {"blue", {0, 0, 1}}, {"yellow", {1, 1, 0}}, {"orange", {1, 0.65f, 0}}, {"grey", {0.5f, 0.5f, 0.5f}},
    {"cyan", {0, 1, 1}}, {"magenta", {1, 0, 1}}};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : kNamedColors) {
    if (name == text) return color;
  }
  Color color;
  return FromValue(Value(std::string(text)), color) ? std::optional(color) : std::nullopt;
}

/// The tags that are open at a place in the text.
struct OpenTags {
  /// False when `tag`, given without its brackets, is none.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "i") {
      ++(tag == "b" ? bold : italic);
    } else if (tag == "/b" || tag == "/i") {
      int& depth = tag == "/b" ? bold : italic;
      // Without the floor, a stray "/b" would leave -1 and cancel the next "b".
      depth = std::max(depth - 1, 0);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
    } else {
      return OpenWithValue(tag);
    }
    return true;
  }

  bool OpenWithValue(std::string_view tag) {
    // Without a "=", npos + 1 wraps to 0 and the whole tag is kept, which does no harm as it
    // matches neither prefix below.
    const std::string value = ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
    if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
      colors.push_back(*color);
      return true;
    }
    const float size = tag.starts_with("size=") ? ParseFloat(value).value_or(0) : 0;
    // 900 becomes 500; a zero, negative or unreadable size makes the tag plain text.
    if (size > 0) sizes.push_back(std::min(size, kLargestSize));
    return size > 0;
  }

  TextSpan EmptySpan(const TextStyle& style) const {
    // The innermost open tag wins, and closing it brings back the one around it.
    return {.size = sizes.empty() ? style.size : sizes.back(),
            .bold = style.bold || bold > 0,
            .italic = style.italic || italic > 0,
            .color = colors.empty() ? std::nullopt : std::optional(colors.back())};
  }

  int bold = 0, italic = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
};

std::string Sanitized(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  std::ranges::replace(characters, U'\0', U'\uFFFD');
  return EncodeUtf8(characters);
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text, const TextStyle& style) {
  const std::string valid = Sanitized(text);
  OpenTags open;
  std::vector<TextSpan> spans{open.EmptySpan(style)};
  for (std::string_view rest = valid; !rest.empty();) {
    // Only the next 24 bytes are searched for the end, so a lone "<" costs little and stays text.
    const std::size_t end = style.markup && rest[0] == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    if (end != rest.npos && open.Apply(ToLower(rest.substr(1, end - 1)))) {
      spans.push_back(open.EmptySpan(style));
      rest.remove_prefix(end + 1);
    } else {
      // Going byte by byte splits no UTF-8 character between spans, as the byte of "<" is never
      // part of a longer one.
      spans.back().text += rest[0];
      rest.remove_prefix(1);
    }
  }
  // Text that opens with a tag leaves an empty first span; empty text gives no spans at all.
  std::erase_if(spans, [](const TextSpan& span) { return span.text.empty(); });
  return spans;
}

}  // namespace engine
