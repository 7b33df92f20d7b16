#pragma once

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

namespace content_builder {

using Json = nlohmann::json;

/// Throws unless the value is an object with no fields but these, so that a misspelt one is not passed over.
inline void AllowFields(const Json& object, std::initializer_list<std::string_view> names) {
  if (!object.is_object()) throw std::runtime_error(std::string("expected an object, found ") + object.type_name());
  for (const auto& [name, value] : object.items()) {
    if (std::ranges::find(names, name) == names.end()) throw std::runtime_error("unknown field \"" + name + "\"");
  }
}

}  // namespace content_builder
