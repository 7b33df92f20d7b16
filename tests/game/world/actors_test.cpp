/*
 * Checks what the player sees and hears of an actor: the icon and name flag, the ring of bars
 * around the voice, the sound manager's record of voices, and where a name tag lies. The actor
 * tests share one scene, in which they set the actor's room, key or sound flag by hand, run
 * frames, and read layers, scales or positions back from the objects. The name tag tests spawn
 * people of their own beside it and move them step by step.
 */
#include <cstring>

#include "engine/render/world_text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/global_manager.h"
#include "game/world/actors/actor.h"
#include "game/world/actors/audio_visualizer.h"
#include "game/world/actors/name_tag_place.h"
#include "game/world/avatar/player.h"
#include "game/world/rooms/room_manager.h"
#include "game/world/sound/sound_manager.h"
#include "support/game_story.h"

namespace game {
namespace {

using namespace testing_support;

// Lays out a ring's table as a 4-byte count followed by the heights as floats. The count is passed
// separately from the heights so that a test can make a table that claims more than it holds.
std::string WaveTable(std::int32_t count, const std::vector<float>& heights) {
  std::string bytes(4 + heights.size() * 4, '\0');
  std::memcpy(bytes.data(), &count, 4);
  std::memcpy(bytes.data() + 4, heights.data(), heights.size() * 4);
  return bytes;
}

class ActorsTest : public StoryTest {
 protected:
  // The objects' names and nesting are part of the setup, for the ring finds its actor and bars by
  // relative path and the tests look up the flag by its path. The ring's last two children are not
  // bars, so three of the five move.
  ActorsTest() {
    Spawn(R"([
      {"name": "Rooms", "components": [{"type": "RoomManager", "RoomList": ["/Hall", "/Store"]}]},
      {"name": "Hall", "components": [{"type": "RoomController", "RoomIndex": 0}]},
      {"name": "Store", "components": [{"type": "RoomController", "RoomIndex": 1}]},
      {"name": "Avatar", "tag": "Player", "components": [{"type": "Player"}]},
      {"name": "Level", "components": [{"type": "GameMgr", "Player": "/Avatar", "NameOfLevelEnding1": "Ending1", "NameOfLevelEnding2": "Ending2", "NameOfLevelEnding3": "Ending3"}]},
      {"name": "Teller", "tag": "Actor", "components": [{"type": "Actor"}], "children": [
        {"name": "Ring", "components": [{"type": "AudioVisualizer", "EffectParent": "..", "ParentTransform": "./Bars"}],
         "children": [{"name": "Bars", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "Rim"},
                                                    {"name": "Shade"}]}]},
        {"name": "NameFlag", "children": [{"name": "Flag"}, {"name": "Text", "components": [{"type": "WorldText"}]}]}]}])");
    RunFrames();
    GameMgr::GetInstance()->CurrentLevelState = LevelState_GamePlaying;
    GameMgr::GetInstance()->SetCurrentGameState(GameMgr::GameState_Play);
    LevelPlayer()->SetPlayerRoomIndex(0);
    teller = engine::FindObject("Teller")->Get<Actor>();
    ring = engine::FindObject("Ring")->Get<AudioVisualizer>();
  }

  int IconLayer() const { return engine::FindObject("Ring")->layer; }
  // The flag counts as shown when its path can be found, so this relies on the lookup passing over
  // a flag that has been put away.
  bool FlagShown() const { return engine::FindObject("Teller/NameFlag") != nullptr; }

  Actor* teller;
  AudioVisualizer* ring;
};

// Icon and flag follow different rules. In an unconnected room the icon changes layer but the flag
// stays up, while in room -1, which is no room, the flag goes down too. Before the game starts the
// room doesn't matter, so the same -1 gives a connected icon and a visible flag.
TEST_F(ActorsTest, TheIconShowsWhetherTheActorIsWithinEarshot) {
  teller->SetFlag(true, -1);
  teller->SetTextMesh("Maren");
  struct Case {
    int room;
    LevelState state;
    bool connected;
    bool flag_shown;
  };
  for (const Case& test : {Case{0, LevelState_GamePlaying, true, true}, Case{1, LevelState_GamePlaying, false, true},
                           Case{-1, LevelState_GamePlaying, false, false}, Case{-1, LevelState_PreGame, true, true}}) {
    teller->CurrentRoomIndex = test.room;
    GameMgr::GetInstance()->CurrentLevelState = test.state;
    RunFrames();
    EXPECT_EQ(IconLayer(), engine::LayerIndex(test.connected ? "Actor" : "UnConnected")) << test.room;
    EXPECT_EQ(FlagShown(), test.flag_shown) << test.room;
  }
  EXPECT_EQ(teller->GetNameString(), "Maren");
  // Taking the flag down ignores the key passed with it: 3 goes in, and the actor is left with -1
  // and no name.
  teller->SetFlag(false, 3);
  EXPECT_EQ(teller->KeyIndex, -1);
  EXPECT_EQ(teller->GetNameString(), "Undefined");
}

TEST_F(ActorsTest, AKeyThatTheLevelHasNoNameForKeepsTheFlagDown) {
  teller->CurrentRoomIndex = 0;
  teller->SetFlag(true, -1);
  teller->SetTextMesh("Maren");
  RunFrames();
  ASSERT_TRUE(FlagShown());
  // As when a level restores a record that it shares with another level, whose names it lacks.
  teller->SetFlag(true, 4);
  RunFrames();
  EXPECT_EQ(teller->KeyIndex, 4) << "the key is kept";
  EXPECT_FALSE(FlagShown()) << "neither empty nor with the last name";
  EXPECT_EQ(teller->GetNameString(), "Undefined");
}

// The good table comes first, so the bad ones after it also show that a rejected table empties the
// ring instead of leaving the old values in place.
TEST_F(ActorsTest, TheRingReadsItsTableAndRejectsAShortOne) {
  ring->readByte(WaveTable(4, {9, 2, 3, 40}));
  EXPECT_EQ(ring->totalIndex, 4);
  EXPECT_FLOAT_EQ(ring->Value(3), 40);
  // The start is picked from 1 up to, but not including, half the count. With 4 values that leaves
  // 1 alone, so the result is certain even though it is a pick.
  EXPECT_EQ(ring->currentIndex, 1) << "the only start in 1 up to 4 / 2";
  // A count of 1 matches its data but is too small to be used, and a count of 9 promises more than
  // the two heights present. "ab" below is too short even for the count.
  for (const auto& [count, heights] : {std::pair(1, std::vector<float>{5}), std::pair(9, std::vector<float>{1, 2})}) {
    ring->readByte(WaveTable(count, heights));
    EXPECT_EQ(ring->totalIndex, 0) << count;
  }
  ring->readByte("ab");
  EXPECT_EQ(ring->totalIndex, 0);
}

// A height is shown at 0.8 of its value, so 10, 20 and 30 give 8, 16 and 24. The first value would
// give 79.2, which is why it is set to a number that stands out. At rest a bar is 1.2 high.
TEST_F(ActorsTest, TheRingRisesWithTheVoicesLoudnessAndNeverShowsTheFirstValue) {
  ring->readByte(WaveTable(4, {99, 10, 20, 30}));
  teller->CurrentRoomIndex = 0;
  teller->IsPlayingSound = true;
  engine::SceneObject* bars = engine::FindObject("Ring/Bars");
  // Collects the three bars over three frames, because the values move on from frame to frame and
  // one frame could miss a wrong one.
  const auto heights = [bars] {
    std::vector<float> seen;
    for (int frame = 0; frame < 3; ++frame) {
      RunFrames();
      for (int bar = 0; bar < 3; ++bar) seen.push_back(bars->Child(bar)->LocalScale().y);
    }
    return seen;
  };
  EXPECT_THAT(heights(), testing::Each(testing::FloatEq(1.2f))) << "a voice that is not heard stays flat";
  EXPECT_FLOAT_EQ(teller->fSpectrum, Actor::kSilence);

  GlobalManager& global = engine::CreateObject("Global").Add<GlobalManager>();
  // The actor is flagged as playing but no sound has been posted, so its loudness stays at
  // silence. This switch makes the ring move regardless of that.
  global.ShowAudioEffectAlways = true;
  EXPECT_THAT(heights(),
              testing::Each(testing::AnyOf(testing::FloatEq(8), testing::FloatEq(16), testing::FloatEq(24))));
  EXPECT_EQ(bars->Child(3)->LocalScale().y, 1) << "the last two children are not bars";
  global.ShowAudioEffectAlways = false;
  teller->IsPlayingSound = false;
  RunFrames(2);
  EXPECT_FLOAT_EQ(bars->Child(0)->LocalScale().y, 1.2f);
}

// The family name is the event's name without "Play_" and in capitals, and an unknown hash gives
// an empty one. The same voice added twice is listed twice. The unknown hash adds nothing, the
// removal from room 4 leaves room 3 alone, and the removal from room 3 takes out one of the two.
TEST_F(ActorsTest, TheSoundManagerKnowsEachVoiceByItsFamilyName) {
  SoundManager& sounds = *SoundManager::GetInstance();
  const std::uint32_t hum = engine::SoundHash("Play_ProbeHum");
  EXPECT_EQ(sounds.FindEventInfo(hum), "PROBEHUM");
  EXPECT_EQ(sounds.FindEventInfo(12345), "");
  sounds.AddSoundEvent(0, hum, 3);
  sounds.AddSoundEvent(0, hum, 3);
  sounds.AddSoundEvent(0, 12345, 3);
  sounds.DelSoundEvent(0, hum, 4);
  sounds.DelSoundEvent(0, hum, 3);
  EXPECT_THAT(sounds.dicRoomEvent[3], testing::ElementsAre("PROBEHUM"));
  // Reading the index also moves it on, so each call uses up a number.
  EXPECT_EQ(sounds.GetCurrentVoiceIndex(), 0);
  EXPECT_EQ(sounds.GetCurrentVoiceIndex(), 1);
}

// The tag's home is at x 2, z 0.4 in the world, and the reach is measured to each side of it: x
// from 1.14 to 2.86 and z from 0.01 to 0.79. A listener at (1.2, 0.5) is inside and one at (3,
// 0.4) is not. While the listener is inside, the tag lies at 0.6 on the person's other side.
TEST_F(ActorsTest, ANameTagGivesWayToTheListenerWhileItStandsWhereTheTagLies) {
  Spawn(R"([{"name": "Person", "position": [2, 0.5, 1], "children": [
    {"name": "Tag", "position": [0, 0.05, -0.6],
     "components": [{"type": "NameTagPlace", "Reach": [0.86, 0.39]}]}]}])");
  engine::SceneObject& avatar = *engine::FindObject("Avatar");
  const engine::SceneObject& tag = *engine::FindObject("Person/Tag");
  tag.Get<NameTagPlace>()->Listener = &avatar;
  // In turn, for the tag's place is kept from one step to the next.
  const struct {
    engine::Vec3 listener;
    float tag_depth;
    const char* where;
  } steps[] = {
      {{6, 0, 1}, -0.6f, "far away"},
      {{2.3f, 0, 0.45f}, 0.6f, "on the tag's place"},
      {{2.3f, 0, 0.3f}, 0.6f, "still on it, at its lower edge"},
      {{2, 0, 1.1f}, -0.6f, "by the person, clear of the tag's home"},
      {{3, 0, 0.4f}, -0.6f, "level with the tag but beyond its end"},
      {{1.2f, 0, 0.5f}, 0.6f, "on its other end"},
      {{2, 0, -0.2f}, -0.6f, "below it"},
  };
  // The third step shows that the home place is what counts. The tag has moved to z 1.6 by then,
  // far from the listener at 0.3, and still must not come back, or it would flip to and fro.
  for (const auto& step : steps) {
    avatar.SetLocalPosition(step.listener);
    RunFrames(1);
    EXPECT_FLOAT_EQ(tag.LocalPosition().z, step.tag_depth) << step.where;
    EXPECT_FLOAT_EQ(tag.LocalPosition().y, 0.05f) << step.where;
  }
}

// The places are tried in order of preference: below, above, below but drawn aside, and then
// beside the person. A person blocks a tag whose centre is within 1.2 across and 0.75 along. With
// the other at (0.8, -0.3), below is 0.3 away and blocked, while above is 0.9 away and free.
TEST_F(ActorsTest, ANameTagKeepsClearOfOtherPeopleTheirTagsTheRoomsNamesAndItsRoomsWalls) {
  // Both tags list both people, so each list includes the tag's own person. That one must not
  // count as an obstacle: at 0.6 from the tag it is within reach, yet the tag stays below when
  // alone.
  const auto person = [](const char* name, float x) {
    return fmt::format(R"({{"name": "{0}", "position": [{1}, 0.5, 0], "children": [
      {{"name": "Tag", "position": [0, 0.05, -0.6], "rotation": [90, 0, 0], "components": [
        {{"type": "SpriteRenderer", "size": [1.3, 0.36]}},
        {{"type": "NameTagPlace", "People": ["/Ada", "/Bram"], "PersonReach": [1.2, 0.75], "Labels": ["/Label"],
          "Floors": ["/Floor"], "Gap": 0.05}}]}}]}})",
                       name, x);
  };
  Spawn("[" + person("Ada", 0) + "," + person("Bram", 9) + R"(,
    {"name": "Floor", "rotation": [90, 0, 0], "components": [{"type": "SpriteRenderer", "size": [8, 8]}]},
    {"name": "Label", "position": [0, 0, 9], "rotation": [90, 0, 0],
     "components": [{"type": "WorldText", "text": "Harbour office", "size": 0.45}]}])");
  engine::SceneObject& a = *engine::FindObject("Ada");
  engine::SceneObject& b = *engine::FindObject("Bram");
  engine::SceneObject& label = *engine::FindObject("Label");
  const engine::SceneObject& tag = *engine::FindObject("Ada/Tag");
  engine::SceneObject& other_tag = *engine::FindObject("Bram/Tag");
  // First with the other person's tag put away, so that only their ring is in the way.
  other_tag.SetActive(false);
  // The second number of each pair is a z position, as people and labels are laid out on the
  // floor. Drawn aside means a quarter of the tag's width, 1.3 / 4 = 0.325, which puts it 1.325
  // from a person at x 1 and so out of reach. By the wall, the tag would lie at z -4.2 while the
  // floor ends at -4.
  const struct {
    engine::Vec2 a, b, label;
    engine::Vec2 tag;
    const char* where;
  } steps[] = {
      {{0, 0}, {9, 0}, {0, 9}, {0, -0.6f}, "alone"},
      {{0, 0}, {0.8f, -0.3f}, {0, 9}, {0, 0.6f}, "the other's ring below: above"},
      {{0, 0}, {1, 0}, {0, 9}, {-0.325f, -0.6f}, "the other's ring beside: below, drawn away from them"},
      {{0, 0}, {0.5f, 0}, {0, 9}, {-1.25f, 0}, "the other's ring nearer still: beside, on the far side"},
      {{0, 0}, {9, 0}, {0.5f, -0.8f}, {0, 0.6f}, "a room's name below: above"},
      {{0, -3.6f}, {9, 0}, {0, 9}, {0, 0.6f}, "by the room's wall, which it would cross: above"},
  };
  for (const auto& step : steps) {
    a.SetLocalPosition({step.a.x, 0.5f, step.a.y});
    b.SetLocalPosition({step.b.x, 0.5f, step.b.y});
    label.SetLocalPosition({step.label.x, 0, step.label.y});
    RunFrames(1);
    EXPECT_NEAR(tag.LocalPosition().x, step.tag.x, 1e-5) << step.where;
    EXPECT_NEAR(tag.LocalPosition().z, step.tag.y, 1e-5) << step.where;
  }
  // Two people side by side whose rings keep off each other's tags: one tag gives way, and they no longer touch.
  other_tag.SetActive(true);
  // At 1.3 apart, each person is just beyond the 1.2 at which they would block the other's tag.
  // The tags are 1.3 wide and want a gap of 0.05, so side by side they are too close and one has
  // to move.
  a.SetLocalPosition({0, 0.5f, 0});
  b.SetLocalPosition({1.3f, 0.5f, 0});
  RunFrames(2);
  EXPECT_NE(tag.LocalPosition(), other_tag.LocalPosition());
  // Exactly one of the two may have moved. If both gave way, they would be side by side again on
  // the other side.
  EXPECT_TRUE(tag.Get<NameTagPlace>()->Moved() != other_tag.Get<NameTagPlace>()->Moved());
}

}  // namespace
}  // namespace game
