/*
 * Checks that background sound follows where the player is and which language is set. For room
 * tones, a trigger is entered by hand and its flag picks the controller that plays, with the sound
 * manager holding the current one, so the order of the entries matters. For the dialogue banks,
 * the language is set on a new text manager before the loader is asked for its bank.
 */
#include "game/framework/localization/localization_manager.h"
#include "game/world/rooms/room_trigger.h"
#include "game/world/sound/ambient_controller.h"
#include "game/world/sound/sound_bank_loader.h"
#include "game/world/sound/sound_manager.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

class AmbienceTest : public StoryTest {
 protected:
  // Two controllers and two triggers share a flag that differs just in letter case. An exact
  // comparison would treat them as different tones, and one that ignores case has two controllers
  // to choose from.
  AmbienceTest() {
    Spawn(R"([
      {"name": "Avatar", "tag": "Player", "components": [{"type": "SphereCollider"}]},
      {"name": "ToneA", "components": [{"type": "AmbientSound", "event": "Play_ProbeHum"},
        {"type": "AmbientController", "RoomToneFlag": "Tone_A", "StopAMBEvent": "Stop_ProbeHum"}]},
      {"name": "ToneACopy", "components": [{"type": "AmbientSound", "event": "Play_ProbeHum"},
        {"type": "AmbientController", "RoomToneFlag": "tone_a", "StopAMBEvent": "Stop_ProbeHum"}]},
      {"name": "ToneB", "components": [{"type": "AmbientSound", "event": "Play_ProbeHiss"},
        {"type": "AmbientController", "RoomToneFlag": "Tone_B", "StopAMBEvent": "Stop_ProbeHiss"}]},
      {"name": "TriggerA", "components": [{"type": "RoomTrigger", "RoomToneFlag": "Tone_A"}]},
      {"name": "TriggerACopy", "components": [{"type": "RoomTrigger", "RoomToneFlag": "TONE_A"}]},
      {"name": "TriggerB", "components": [{"type": "RoomTrigger", "RoomToneFlag": "Tone_B"}]}])");
    RunFrames();
  }

  // Calls the trigger's handler directly with the player's collider, so no object has to move and
  // no physics step is needed.
  void Enter(std::string_view trigger) {
    engine::FindObject(trigger)->Get<RoomTrigger>()->OnTriggerEnter(
        *engine::FindObject("Avatar")->Get<engine::SphereCollider>());
  }
  static AmbientController& Tone(std::string_view name) { return *engine::FindObject(name)->Get<AmbientController>(); }
};

// Entering a trigger for the tone that already plays must change nothing, or the sound would start
// over or pass to the copy. A different flag stops the old tone and makes the new one current.
TEST_F(AmbienceTest, OneRoomTonePlaysAtATimeAndFlagsIgnoreLetterCase) {
  Enter("TriggerA");
  EXPECT_TRUE(Tone("ToneA").IsPlayingSound);
  EXPECT_FALSE(Tone("ToneACopy").IsPlayingSound) << "the playing one keeps on for a flag that differs only in case";
  Enter("TriggerACopy");
  EXPECT_TRUE(Tone("ToneA").IsPlayingSound);
  EXPECT_FALSE(Tone("ToneACopy").IsPlayingSound);
  Enter("TriggerB");
  EXPECT_FALSE(Tone("ToneA").IsPlayingSound);
  EXPECT_TRUE(Tone("ToneB").IsPlayingSound);
  EXPECT_EQ(SoundManager::GetInstance()->CurrentAmbientGo.Get(), engine::FindObject("ToneB"));
}

// Language 0 picks the CN bank and 1 the EN bank. Asking for the bank also switches on the object
// that unloads the other language's bank, which is why both start out inactive and are checked
// after the call.
TEST_F(AmbienceTest, TheDialogueBankFollowsTheLanguage) {
  for (const int language : {0, 1}) {
    auto& texts = engine::CreateObject("Texts").Add<LocalizationManager>();
    texts.currentLanguageID = language;
    auto& banks = engine::CreateObject("Banks").Add<SoundBankLoader>();
    banks.Bank_Name_CN = "Probes_CN";
    banks.Bank_Name_EN = "Probes_EN";
    auto& unload_cn = engine::CreateObject("UnloadCn");
    auto& unload_en = engine::CreateObject("UnloadEn");
    unload_cn.SetActive(false);
    unload_en.SetActive(false);
    banks.unload_cn = &unload_cn;
    banks.unload_en = &unload_en;
    EXPECT_EQ(banks.GetLanguage(), language == 0 ? "Probes_CN" : "Probes_EN");
    EXPECT_EQ(unload_en.IsActiveSelf(), language == 0);
    EXPECT_EQ(unload_cn.IsActiveSelf(), language == 1);
    // The objects go at the end of each round, so that the second language meets new managers and
    // not those set up for the first.
    for (engine::SceneObject* made : {&texts.object(), &banks.object(), &unload_cn, &unload_en})
      engine::DestroyNow(made);
  }
}

}  // namespace
}  // namespace game
