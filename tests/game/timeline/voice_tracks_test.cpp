/*
 * Plays one voice clip at a time on an actor and checks both what the actor is told and what can
 * be heard. Each test builds a director with one track bound to the actor, starts it, and steps
 * frames before it looks at the actor's flags, the sound manager's list for the room and the level
 * of the output. One-off voices and dialogue differ in three ways here: the frame on which they
 * start, whether the rooms mute them, and whether they come back after a pause.
 */
#include "game/timeline/tracks/voice_tracks.h"

#include "game/framework/game_mgr.h"
#include "game/world/actors/actor.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/sound/sound_manager.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

/// Two rooms; the listener in room 0, an actor who speaks in room 1 two steps ahead of the ears.
class VoiceTracksTest : public StoryTest {
 protected:
  // The first frames run before the level state and the rooms are set, so that the components have
  // started. The two rooms are left unconnected, and a test that needs them joined does it itself.
  VoiceTracksTest() {
    Spawn(R"([
      {"name": "Rooms", "components": [{"type": "RoomManager", "RoomList": ["/Hall", "/Store"]}]},
      {"name": "Hall", "components": [{"type": "RoomController", "RoomIndex": 0}, {"type": "SoundRoom"}]},
      {"name": "Store", "components": [{"type": "RoomController", "RoomIndex": 1}, {"type": "SoundRoom"}]},
      {"name": "Avatar", "tag": "Player", "components": [{"type": "Player"}]},
      {"name": "Level", "components": [{"type": "GameMgr", "Player": "/Avatar", "NameOfLevelEnding1": "Ending1", "NameOfLevelEnding2": "Ending2", "NameOfLevelEnding3": "Ending3"}]},
      {"name": "Teller", "tag": "Actor", "position": [0, 0, 2],
       "components": [{"type": "SoundEmitter"}, {"type": "Actor", "ActorIndex": 0}]}])");
    RunFrames();
    GameMgr::GetInstance()->CurrentLevelState = LevelState_GamePlaying;
    LevelPlayer()->SetPlayerRoomIndex(0);
    teller = engine::FindObject("Teller")->Get<Actor>();
    teller->CurrentRoomIndex = 1;
  }

  // The extra fields are put right behind the duration, so they must begin with a comma.
  engine::Director& Voice(std::string_view track, std::string_view clip, std::string_view more = "") {
    return MakeDirector(MakeTimeline(fmt::format(
        R"({{"tracks": [{{"type": "{}", "name": "Teller", "target": "/Teller", "clips": [
            {{"type": "{}", "start": 0, "duration": 1.5 {}}}]}}]}})",
        track, clip, more)));
  }

  RoomManager& Rooms() { return *RoomManager::GetInstance(); }
  const std::vector<std::string>& Said(int room) { return SoundManager::GetInstance()->dicRoomEvent[room]; }
  // Listens to 0.3 seconds of output and takes anything above -60 as sound. This checks the result
  // of muting itself, where the actor's Mute flag is merely what was asked for.
  bool Heard() { return Listen(0.3).Level() > -60; }

  Actor* teller;
};

// Muting is decided once, when the voice is posted. The rooms are still apart then, so joining
// them later doesn't bring the voice back. A muted voice still counts as playing and is listed for
// its room until the pause takes it out.
TEST_F(VoiceTracksTest, AOneOffVoiceIsMutedByTheRoomsWhenItStartsAndStaysSo) {
  engine::Director& director = Voice("SoundEventTrack", "SoundEventClip", R"(, "SoundEvent": "Play_ProbeHum")");
  director.Play();
  RunFrames();
  EXPECT_FALSE(teller->IsPlayingSound) << "nothing is posted on the first frame";
  RunFrames();
  ASSERT_TRUE(teller->IsPlayingSound);
  EXPECT_TRUE(teller->Mute);
  EXPECT_EQ(teller->eventSubName, "PROBEHUM");
  EXPECT_THAT(Said(1), testing::ElementsAre("PROBEHUM"));
  EXPECT_FALSE(Heard());

  Rooms().SetRoomConnected(0, 1);
  EXPECT_FALSE(Heard()) << "a voice that plays is not muted again";

  director.Pause();
  EXPECT_FALSE(teller->IsPlayingSound);
  EXPECT_TRUE(Said(1).empty());
  director.Resume();
  RunFrames(3);
  EXPECT_FALSE(teller->IsPlayingSound) << "a paused one-off stays silent";
  EXPECT_FALSE(Heard());
}

// The rooms are joined before the voice starts, since that is the moment at which its muting is
// settled.
TEST_F(VoiceTracksTest, AOneOffVoiceInAConnectedRoomIsHeard) {
  Rooms().SetRoomConnected(0, 1);
  engine::Director& director = Voice("SoundEventTrack", "SoundEventClip", R"(, "SoundEvent": "Play_ProbeHum")");
  director.Play();
  RunFrames(2);
  EXPECT_FALSE(teller->Mute);
  EXPECT_TRUE(Heard());
}

// Unlike a one-off, dialogue plays on the first frame and is heard although its actor is in a room
// not connected to the listener's. The ending time equals the clip's duration of 1.5.
TEST_F(VoiceTracksTest, DialogueTellsItsActorWhenItSpeaks) {
  engine::Director& director = Voice("AudioEventTrack", "AudioEventClip", R"(, "event": "Play_ProbeHum")");
  director.Play();
  RunFrames();
  EXPECT_TRUE(teller->IsPlayingSound);
  EXPECT_FLOAT_EQ(teller->m_fTimeOfEnding, 1.5f);
  EXPECT_TRUE(Heard());
  RunSeconds(1.5);
  EXPECT_FALSE(teller->IsPlayingSound);
}

// The mask name is the event's name without "Play_". The actor still counts as speaking, so the
// mask takes away the sound and not the state.
TEST_F(VoiceTracksTest, DialogueWithAMaskNameIsMutedByIt) {
  engine::Director& director =
      Voice("AudioEventTrack", "AudioEventClip", R"(, "event": "Play_ProbeHum", "MaskActorName": "ProbeHum")");
  director.Play();
  RunFrames();
  EXPECT_TRUE(teller->IsPlayingSound);
  EXPECT_FALSE(Heard());
}

// The pause clears the actor's flag as it does for a one-off, but one frame after resuming, the
// dialogue plays again.
TEST_F(VoiceTracksTest, DialogueSurvivesAPause) {
  engine::Director& director = Voice("AudioEventTrack", "AudioEventClip", R"(, "event": "Play_ProbeHum")");
  director.Play();
  RunFrames();
  director.Pause();
  EXPECT_FALSE(teller->IsPlayingSound);
  director.Resume();
  RunFrames();
  EXPECT_TRUE(teller->IsPlayingSound);
  EXPECT_TRUE(Heard());
}

}  // namespace
}  // namespace game
