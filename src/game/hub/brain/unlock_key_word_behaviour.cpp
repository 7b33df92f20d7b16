/*
 * Unlocks a clip's keyword in the keyword system and hands its word to the radar's trigger to
 * float.
 */
#include "game/hub/brain/unlock_key_word_behaviour.h"

#include "game/hub/brain/key_words_system.h"
#include "game/hub/explore/radar_canvas_controller.h"

namespace game {

void UnLockKeyWordBehaviour::Describe(engine::Type<UnLockKeyWordBehaviour>& type) {
  type.Base<engine::Clip>().Field("KeyWordId", &UnLockKeyWordBehaviour::KeyWordId);
}

void UnLockKeyWordBehaviour::OnPlay() {
  if (IsResuming()) return;
  auto* trigger = engine::FindComponent<RadarCanvasFloatingWordTrigger>();
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  // Ids start at 1, so the default 0 does nothing; without a trigger the keyword stays locked too.
  if (!trigger || KeyWordId < 1 || !system) return;
  const KeyWord* keyword = system->GetKeyWordByID(KeyWordId);
  if (!keyword) return;
  system->UnLockKeyWord(KeyWordId);
  trigger->AddWord(trigger->DefaultStartFloatingTrans.Get(), keyword->m_Word, KeyWordId);
}

}  // namespace game
