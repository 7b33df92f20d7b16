/*
 * Enters the timeline components, tracks and clips in the engine's type registry through one call.
 */
#include "game/timeline/register.h"

#include "engine/scene/type.h"
#include "game/timeline/coverage/actor_voice_collector.h"
#include "game/timeline/mask_tracks_mute_controller.h"
#include "game/timeline/monitor/monitor_controllers.h"
#include "game/timeline/movement/transform_tween.h"
#include "game/timeline/movement/tutorial_clips.h"
#include "game/timeline/timeline_manager.h"
#include "game/timeline/tracks/story_clips.h"
#include "game/timeline/tracks/voice_tracks.h"

namespace game {

// A new component, track or clip of this folder has to be added to one of these lists to be known
// to the registry.
void RegisterTimelineTypes(engine::TypeRegistry& types) {
  types.Add<TimelineManager, OneTimeline, MaskTracksMuteController, SceneLevelEndingComponent,
            SoundEventMixerBehaviour>();
  // ReverseTimelineBehaviour and AudioPreviewPlayable are absent because their clips create them
  // directly in MakeBehaviour.
  types.Add<SoundEventTrack, SoundEventClip, AudioEventTrack, AudioEventClip, SubtitleBehaviour,
            KestrumEventPlayableBehaviour, ReverseTimelineAsset, AudioPreview, AudioPreviewTrack>();
  types.Add<TransformTweenTrack, TransformTweenClip, TransformShowTrack, TransformShowClip, TimeLinePauseBehaviour,
            TimeLineShowObjectBehaviour, TimeLineTutorialTipsWindowBehaviour>();
  types.Add<MonitorAudioController, MonitorOutputController>();
  types.Add<ActorVoiceCollector, ActorVoiceCollectorDataManager, ActorVoiceCollectorGizmos>();
}

}  // namespace game
