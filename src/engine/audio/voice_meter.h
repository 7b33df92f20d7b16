#pragma once

namespace engine {

struct Voice;

/// The amplitude of the voice's middle band at its position, before it is placed in the world; 1 is full scale. For a
/// voice whose samples have not been read, because nobody hears it, this is a likeness of speech.
float MiddleBandLevel(const Voice& voice);

}  // namespace engine
