#pragma once

#include "engine/audio/mixer.h"

// How sound travels through rooms and portals to the listener.
namespace engine {

class SceneObject;

/// How a spatial sound on the object reaches the listener, with a gain of 0 when it does not.
ChannelMix HearFrom(const SceneObject& source);
Reverb ListenersReverb();

}  // namespace engine
