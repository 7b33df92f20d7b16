/*
 * Registers the sequencer's types and hooks its directors into the frame.
 */
#include "engine/sequencer/register.h"

#include "engine/scene/world.h"
#include "engine/sequencer/activation_track.h"
#include "engine/sequencer/director.h"
#include "engine/sequencer/scene_clips.h"
#include "engine/sequencer/sound_track.h"

namespace engine {

void RegisterSequencerTypes(TypeRegistry& types) {
  types.Add<Director, Timeline, Track, GroupTrack, ActivationTrack, SoundTrack>();
  types.Add<Clip, SoundClip, SampleClip, KeyframeClip, CallClip>();
}

// Directors move after the frame calls and routines, and before animators and tweens, which
// therefore work on top of the timeline's results.
void InstallSequencer(World& world) { world.Every(Phase::Directors, Director::AdvanceAll); }

}  // namespace engine
