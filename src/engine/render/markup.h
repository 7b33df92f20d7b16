#pragma once

#include <vector>

#include "engine/render/typesetter.h"

namespace engine {

/// Cuts a text into spans of one look, starting from the style's. A tag that is left open lasts to the end, a closing
/// tag without its opening one is dropped, and what is no known tag stays as text.
std::vector<TextSpan> ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
