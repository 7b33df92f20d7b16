#pragma once

#include <string>

#include "content_builder/support/json.h"

namespace content_builder {

class SoundStudio;

/// An MP4 file of the recipe's title cards, with a sound track when it has music or speech.
std::string EncodeFilm(const Json& recipe, const SoundStudio& studio);

}  // namespace content_builder
