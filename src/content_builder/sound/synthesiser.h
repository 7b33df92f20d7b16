#pragma once

#include "content_builder/sound/wave.h"
#include "content_builder/support/json.h"

namespace content_builder {

/// Makes a clip from layers of tones and noise, as docs/content.md describes. A recipe always gives the same samples.
Wave Synthesise(const Json& recipe);

}  // namespace content_builder
