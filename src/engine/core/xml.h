#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<XmlElement> children;
  /// All text inside the element, that of nested elements too.
  std::string text;

  const std::string* Attribute(std::string_view attribute) const;
};

/// The root element; nothing for a text that is not well-formed.
std::optional<XmlElement> ParseXml(std::string_view text);

}  // namespace engine
