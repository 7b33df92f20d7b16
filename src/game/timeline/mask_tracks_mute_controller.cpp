/*
 * Sets the muted flag on the dialogue tracks directly inside the first root group named MaskGroup,
 * once per component, by the edition and language in force at that moment.
 */
#include "game/timeline/mask_tracks_mute_controller.h"

#include "engine/sequencer/director.h"
#include "game/framework/global_manager.h"
#include "game/timeline/tracks/voice_tracks.h"

namespace game {

void MaskTracksMuteController::Describe(engine::Type<MaskTracksMuteController>& type) {
  type.Method("RefreshMaskTracksMuteStatus", &MaskTracksMuteController::RefreshMaskTracksMuteStatus);
}

void MaskTracksMuteController::OnStart() {
  if (!director) director = Get<engine::Director>();
}

void MaskTracksMuteController::RefreshMaskTracksMuteStatus() {
  if (muteDone) return;
  if (!director) director = Get<engine::Director>();
  if (!director) return;
  timeline = director->GetTimeline();
  if (!timeline) return;
  // Marked only once a timeline is in hand, so a call that comes too early can be repeated.
  muteDone = true;
  const GlobalManager* global = GlobalManager::GetInstance();
  const LocalizationManager* texts = LocalizationManager::GetInstance();
  // A missing manager counts as not heard, which mutes the tracks.
  const bool heard = global && global->MainlandVersion && texts && texts->currentLanguageID == 0;
  for (const auto& root : timeline->tracks) {
    if (root->name != "MaskGroup") continue;
    if (auto* group = dynamic_cast<engine::GroupTrack*>(root.get())) {
      for (const auto& child : group->tracks) {
        if (dynamic_cast<AudioEventTrack*>(child.get())) child->muted = !heard;
      }
    }
    break;
  }
}

}  // namespace game
