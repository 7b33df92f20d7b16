/*
 * Checks the hub's explore side in small spawned scenes: collected signal intervals, the radar
 * canvas with its floating words, clue prompts, keyword points, the model stand, a timeline seek
 * and the first-person view. Most tests let frames or seconds run and then read component state,
 * while the collector is stepped by hand so that its times are known. The radar fixture is shared
 * by tests spread over the file, so a change to its scene reaches all of them. Pure angle
 * functions are tested from tables of values without a scene.
 */
#include <cmath>

#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/register.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/register.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/fader.h"
#include "game/hub/brain/brain_panels.h"
#include "game/hub/brain/key_words_system.h"
#include "game/hub/explore/car_mod_interaction.h"
#include "game/hub/explore/first_person_controller.h"
#include "game/hub/explore/interact_components.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/hub/register.h"
#include "game/hub/signal/signal_collector_component.h"
#include "game/hub/signal/signal_monitor_component.h"
#include "support/game_story.h"
#include "support/hub_fixture.h"

namespace game {
namespace {

using namespace testing_support;

// Steps a signal collector by hand over a sound of 20 seconds. Tests place its clock where they
// need it and compare the stays it has stored.
class SignalCollectorTest : public HubTest {
 protected:
  SignalCollectorTest() {
    collector = Spawn(R"({"name": "Collector", "components": [{"type": "SignalCollectorComponent"}]})")
                    .Get<SignalCollectorComponent>();
    RunFrames();
    collector->StartToPlaySound(20, 7);
  }
  /// Plays on for whole physics steps.
  void Play(float seconds) {
    // Adding a half rounds to the nearest step; a plain cast would lose a whole step when the
    // quotient falls a hair below a whole number. OnStep is called directly, so only the collector
    // moves on and no frames run.
    for (int step = static_cast<int>(seconds / engine::kPhysicsStep + 0.5f); step > 0; --step) collector->OnStep();
  }
  // One visit of the player. Setting the clock directly lets a stay begin earlier than the one
  // before it, as the tests of the order need.
  void Stay(float from, float to) {
    collector->m_fCurrentDuration = from;
    collector->PlayerEntered();
    Play(to - from);
    collector->PlayerLeft();
  }
  // Copies the intervals into plain pairs, which the Near matcher can take apart.
  std::vector<std::pair<float, float>> Intervals() const {
    std::vector<std::pair<float, float>> out;
    for (const CollectTimeData& interval : collector->Intervals())
      out.emplace_back(interval.EnterTime, interval.LeaveTime);
    return out;
  }

  SignalCollectorComponent* collector = nullptr;
};

// The tolerance allows for leave times that are sums of whole physics steps and so miss the round
// number slightly.
MATCHER_P2(Near, enter, leave, "") { return std::abs(arg.first - enter) < 0.03 && std::abs(arg.second - leave) < 0.03; }

TEST_F(SignalCollectorTest, StaysAreInsertedInOrderContinuedAndMerged) {
  // The stays come in the order 5, 1, 8, so the sorted result shows insertion by time and not by
  // arrival.
  Stay(5, 6);
  Stay(1, 2);
  Stay(8, 9);
  EXPECT_THAT(Intervals(), testing::ElementsAre(Near(1, 2), Near(5, 6), Near(8, 9)));

  // The entry at 5.5 lies inside 5 to 6, so that interval grows to 7 and no fourth one appears.
  Stay(5.5f, 7);
  EXPECT_THAT(Intervals(), testing::ElementsAre(Near(1, 2), Near(5, 7), Near(8, 9))) << "continued";

  // Enters inside 5 to 7 and leaves inside 8 to 9. The two become one from 5 to 9: the end is that
  // of the swallowed interval, not the 8.5 at which the player left.
  Stay(6.5f, 8.5f);
  EXPECT_THAT(Intervals(), testing::ElementsAre(Near(1, 2), Near(5, 9))) << "merged";
}

TEST_F(SignalCollectorTest, AnEntryAtAnIntervalsStartContinuesItAndClosingKeepsItsTime) {
  Stay(3, 5);
  collector->m_fCurrentDuration = 3;
  collector->PlayerEntered();
  EXPECT_EQ(collector->m_nContainIndex, 0) << "the start belongs to the interval";
  // The player leaves at 3.5, well before the stored end at 5. A shorter second stay must not pull
  // that end back.
  Play(0.5f);
  collector->PlayerLeft();
  EXPECT_THAT(Intervals(), testing::ElementsAre(Near(3, 5)));

  // A new start of the sound while inside closes at the old time and never cuts what was collected.
  Stay(10, 12);
  collector->m_fCurrentDuration = 11;
  collector->PlayerEntered();
  // The restart comes while the player is inside at 11. The open stay has to close at 11, within
  // 10 to 12, and not at a time of the new run, which would put its end before its start.
  collector->StartToPlaySound(20, 8);
  Play(0.2f);
  EXPECT_THAT(Intervals(), testing::ElementsAre(Near(3, 5), Near(10, 12)));
}

// An interval holds its start but not its end. A stay that begins exactly at the end of 3 to 5 is
// stored as its own interval, and the two touch without merging.
TEST_F(SignalCollectorTest, AnEntryAtAnIntervalsEndBeginsANewOne) {
  Stay(3, 5);
  Stay(8, 9);
  // Reads the stored end instead of writing 5, because the end was reached in steps and the test
  // needs exact equality.
  collector->m_fCurrentDuration = collector->Intervals()[0].LeaveTime;
  collector->PlayerEntered();
  EXPECT_EQ(collector->m_nContainIndex, -1) << "the end does not belong to the interval";
  // Slot 1 lies between the two stored intervals, so inserting there keeps the list sorted by
  // time.
  EXPECT_EQ(collector->m_nLastInsertIndex, 1);
  Play(1);
  collector->PlayerLeft();
  EXPECT_THAT(Intervals(), testing::ElementsAre(Near(3, 5), Near(5, 6), Near(8, 9)));
}

// A length of zero must give a zero division time, not the infinity or NaN that a float division
// by zero would leave behind.
TEST_F(SignalCollectorTest, ASoundWithoutLengthGivesBarsAtZero) {
  collector->StartToPlaySound(0, 9);
  EXPECT_EQ(collector->m_fDivideTimeDuration, 0);
}

// A radar canvas, a player, a clue and the templates for floating words, spawned over the loaded
// Start scene. The template objects are inactive, so what moves in a test are their copies.
class RadarTest : public HubTest {
 protected:
  RadarTest() {
    world.types.Add<engine::Image, engine::Text>();
    // The scenes count from 0 in the order they are added, so IndexOfNextScene 1 means Next.
    // Swapping the two lines would make the fade lead back to Start.
    AddScene("Start", R"([{"name": "Bus", "components": [{"type": "EventManager"}]}])");
    AddScene("Next", R"([{"name": "Marker"}])");
    engine::Scenes().Load("Start");
    RunFrames();
    Spawn(R"([
      {"name": "CanvasEx", "components": [{"type": "RadarCanvasController", "IndexOfNextScene": 1,
         "TimeToChangeScene": 0.1, "PlayerFPSPerson": "/Player"},
        {"type": "RadarCanvasFloatingWordTrigger", "FloatingWordTemplate": "/Word"}]},
      {"name": "Player", "components": [{"type": "FirstPersonController"}]},
      {"name": "Word", "active": false, "components": [{"type": "FloatingWordsComponentMgr",
         "GeneratingWordsTime": 0, "ParticleTemplate": "/Particle"}]},
      {"name": "Particle", "active": false, "components": [{"type": "FloatingWordsComponent", "DestroyTime": 0}]},
      {"name": "Clue", "components": [{"type": "InteractObjectNotifyComponent"}]}])");
    RunFrames();
    canvas = engine::FindComponent<RadarCanvasController>();
    player = engine::FindComponent<FirstPersonController>();
    // The word trigger sits on the same object as the canvas, so it is fetched from there.
    words = canvas->Get<RadarCanvasFloatingWordTrigger>();
  }

  RadarCanvasController* canvas = nullptr;
  FirstPersonController* player = nullptr;
  RadarCanvasFloatingWordTrigger* words = nullptr;
};

TEST_F(RadarTest, ClosingAClueFadesOnceToTheNextScene) {
  canvas->CloseUIInteract();
  EXPECT_FALSE(player->IsInteracting());
  // The 0.2 s pass TimeToChangeScene, which is 0.1, so the canvas has finished its own wait while
  // the fade and the load may still be under way.
  RunSeconds(0.2);
  EXPECT_FALSE(canvas->IsChangingScene()) << "the delay ends with its fade";
  EXPECT_TRUE(RunUntil([] { return engine::Scenes().ActiveName() == "Next"; }, 5));
  // Leaves room for a second load to show up; the log count after it would then be 2.
  RunSeconds(1);
  EXPECT_EQ(Logged("Scene loaded: Next"), 1);
}

TEST_F(RadarTest, FloatingWordsAreListedRemovedAndTrailOneCopyAFrameWithoutAPeriod) {
  EXPECT_TRUE(words->GetFloatingList().empty());
  // Two words with the same id give two entries, and the word with id 0 floats without being
  // listed. That makes three managers but a list of only two.
  words->AddWord(nullptr, "ferry", 4);
  words->AddWord(nullptr, "ferry again", 4);
  words->AddWord(nullptr, "nobody's", 0);
  EXPECT_EQ(words->GetFloatingList(), (std::vector<int>{4, 4}));
  RunFrames(5);
  const auto all = engine::FindComponents<FloatingWordsComponentMgr>();
  ASSERT_EQ(all.size(), 3u);
  // Without a period each frame may add one copy. Five frames after the first allow six at most,
  // which rules out an endless burst within a single frame.
  EXPECT_LE(all[0]->ParticleCount(), 6) << "one copy on the first frame and one each frame after";
  // Removes one entry of the two with this id; the other stays listed.
  words->RemoveFloatingWords(4);
  EXPECT_EQ(words->GetFloatingList(), (std::vector<int>{4}));
  // An id that is not in the list leaves it as it was.
  words->RemoveFloatingWords(99);
  EXPECT_EQ(words->GetFloatingList().size(), 1u);
}

TEST_F(RadarTest, ANotifyClickThatOpensNothingLeavesTheViewFree) {
  auto& clue = *engine::FindComponent<InteractObjectNotifyComponent>();
  // With neither a picture nor a canvas the click has nothing to open. It must then return false
  // and leave the player out of interact mode, because no panel exists whose closing would end it.
  clue.SpPicture = nullptr;
  clue.m_canvas = nullptr;
  EXPECT_FALSE(clue.Click());
  EXPECT_FALSE(player->IsInteracting());

  // The picture is still null, so the canvas alone is enough for the click to open something.
  clue.m_canvas = canvas;
  EXPECT_TRUE(clue.Click()) << "the clue panel opens";
  EXPECT_TRUE(player->IsInteracting());
}

class ScreenShotTest : public HubTest {};

TEST_F(ScreenShotTest, AnUnreadablePictureCountsAsNone) {
  engine::SceneObject& object = Spawn(R"({"name": "Wake", "components": [{"type": "ScreenShotLoader",
      "StrScreenShotFileName": "capture"}]})");
  auto& loader = *object.Get<ScreenShotLoader>();
  EXPECT_FALSE(loader.AddSpriteToRender(nullptr)) << "no file";
  // The file begins with a correct PNG signature and then breaks off, so a test of the signature
  // alone would accept it. The failure has to come from decoding, and no half-made picture may be
  // kept.
  scratch.Write("data/Quietorium/capture.png", "\x89PNG\r\n\x1a\n but no more");
  EXPECT_FALSE(loader.AddSpriteToRender(nullptr));
  EXPECT_EQ(loader.last_screenshot_save, nullptr);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The result is the shorter way round the circle, from 0 to 180 degrees. 2 and 358 are 4 apart,
// not 356, in either order, and 370 counts as 10.
TEST(ModelInspection, TheTargetOrientationCountsAcrossZero) {
  const struct { float a, b, between; } cases[] = {{2, 358, 4}, {358, 2, 4}, {90, 270, 180}, {10, 370, 0}, {0, 0, 0}};
  for (const auto& [a, b, between] : cases) EXPECT_FLOAT_EQ(AngleBetween(a, b), between) << a << " " << b;
}

class ModelTest : public testing_support::HubTest {};

// Every axis must lie within 5 degrees of (0, 90, 0), measured round the circle. (358, 92, 1) is
// off by 2, 2 and 1 and passes; (7, 90, 0) fails on x alone, and 80 on y is 10 away.
TEST_F(ModelTest, AModelNearItsTargetOnEveryAxisIsInPlace) {
  engine::SceneObject& object = Spawn(R"([{"name": "Stand", "components": [{"type": "CarModInteraction",
      "TransformCarMod": "/Model", "CarModEulerStand": [0, 90, 0], "CarModEulerDiff": [5, 5, 5]}]},
      {"name": "Model"}])");
  auto& model = *object.Get<CarModInteraction>();
  const struct {
    engine::Vec3 euler;
    bool in_place;
  } cases[] = {{{358, 92, 1}, true}, {{3, 88, 359}, true}, {{7, 90, 0}, false}, {{0, 80, 0}, false}};
  for (const auto& [euler, in_place] : cases) {
    // The stand turns a separate object, so the angles go to the Model and not to the object that
    // holds the component.
    model.TransformCarMod->SetLocalEuler(euler);
    EXPECT_EQ(model.IsInTargetOrientation(), in_place) << euler.x << " " << euler.y << " " << euler.z;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(RadarTest, AKeywordPointCallsItsFloatingWordBackAndShowsOnceItArrives) {
  // The keyword data is written before the system that reads it is spawned.
  WriteContent("Resources/Data/KeyWordData.asset", R"({"KeyWordDataList": [{"m_ID": 4, "m_Word": "ferry"}]})");
  Spawn(R"({"name": "Brain", "components": [{"type": "KeyWordsSystem"}]})");
  RunFrames();
  KeyWordsSystem::Instance()->UnLockKeyWord(4);
  words->FlyBackTime = 0.5f;
  words->AddWord(nullptr, "ferry", 4);
  // Spawned after the word is afloat and its keyword unlocked, so the point finds its word in the
  // list at once and starts calling it back.
  auto& point = *Spawn(R"({"name": "Point", "components": [{"type": "Image"}, {"type": "KeyWordItem", "KeyWordID": 4}],
                           "children": [{"name": "Word", "components": [{"type": "Text"}]}]})")
                     .Get<KeyWordItem>();
  EXPECT_TRUE(point.IsActivating);
  EXPECT_FALSE(point.IsShown()) << "hidden while the word flies";
  // FlyBackTime is 0.5, so 0.7 s cover the whole flight. The point is shown and the word leaves
  // the list only when it arrives.
  RunSeconds(0.7);
  EXPECT_TRUE(point.Activated);
  EXPECT_TRUE(point.IsShown());
  EXPECT_TRUE(words->GetFloatingList().empty()) << "the word is taken back";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each axis turns by the smaller difference, and the result is not wrapped back into 0 to 360.
// From 330 to 30 the way is +60, so halfway is 360; from 10 to -30 it is -40, so halfway is -10.
TEST(WakeUp, TheHeadTurnsTheShortWayRound) {
  const struct {
    engine::Vec3 from, to, halfway;
  } cases[] = {{{0, 330, 0}, {0, 30, 0}, {0, 360, 0}},
               {{0, 10, 0}, {0, -30, 0}, {0, -10, 0}},
               {{0, 0, 0}, {0, 90, 0}, {0, 45, 0}},
               {{350, 0, 20}, {10, 0, 340}, {360, 0, 0}}};
  for (const auto& [from, to, halfway] : cases) {
    const engine::Vec3 turned = TurnAnglesToward(from, to, 0.5f);
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(turned[axis], halfway[axis], 1e-3) << from[axis] << " " << to[axis];
  }
}

class LookRayTest : public testing_support::HubTest {};

// The look jumps from one prompt to the other without resting on empty space between them. Arming
// the new prompt therefore has to disarm the old one itself, or both would answer the next click.
TEST_F(LookRayTest, ALookMovedStraightToAnotherPromptDisarmsTheFirst) {
  world.types.Add<engine::Camera, engine::BoxCollider>();
  Spawn(R"([
    {"name": "Player", "components": [{"type": "PlayerRaycastComponent", "MaxRaycastDistance": 10}],
     "children": [{"name": "Eye", "tag": "MainCamera", "components": [{"type": "Camera"}]}]},
    {"name": "Left", "position": [-2, 0, 5], "components": [{"type": "BoxCollider"}, {"type": "InteractObjectNotifyComponent"}]},
    {"name": "Right", "position": [2, 0, 5], "components": [{"type": "BoxCollider"}, {"type": "InteractObjectNotifyComponent"}]}])");
  engine::SceneObject& player = *engine::FindObject("Player");
  auto* left = engine::FindObject("Left")->Get<InteractObjectNotifyComponent>();
  auto* right = engine::FindObject("Right")->Get<InteractObjectNotifyComponent>();
  // Turns the whole player, and the Eye follows as its child. The prompts are about 5.4 away,
  // within the ray's reach of 10, and the frames let the ray be cast in the new direction before
  // the test reads it.
  const auto look_at = [&](float x) {
    player.LookAt(engine::Vec3(x, 0, 5));
    RunFrames(2);
  };
  look_at(-2);
  EXPECT_TRUE(left->IsTriggered());
  look_at(2);
  EXPECT_TRUE(right->IsTriggered());
  EXPECT_FALSE(left->IsTriggered()) << "a click now would open only the right one";
  look_at(-2);
  EXPECT_TRUE(left->IsTriggered());
  EXPECT_FALSE(right->IsTriggered());
}

TEST_F(RadarTest, AParticleTakesTheWordsLookAndSize) {
  // The radar fixture does not register Frame, and the sizes checked below depend on it.
  world.types.Add<engine::Frame>();
  Spawn(R"([
      {"name": "Source", "components": [{"type": "Frame", "size_delta": [240, 60]},
         {"type": "Text", "font_size": 40, "alignment": "Center", "wrap": false}]},
      {"name": "Drift", "active": false, "components": [{"type": "Frame", "size_delta": [10, 10]},
         {"type": "Text"}, {"type": "FloatingWordsComponent", "DestroyTime": 5}]},
      {"name": "Loose", "components": [{"type": "FloatingWordsComponentMgr", "StartToGenerate": true,
         "StrTextContext": "ferry", "TxtSource": "/Source", "ParticleTemplate": "/Drift"}]}])");
  // StartToGenerate is set in the JSON, so the first particle comes without a call. Its
  // DestroyTime of 5 keeps it alive for the checks.
  RunFrames();
  engine::SceneObject* loose = engine::FindObject("Loose");
  ASSERT_NE(loose, nullptr);
  // Has to stop the test here, since front() on an empty list is undefined behaviour.
  ASSERT_FALSE(loose->Children().empty());
  const engine::SceneObject& particle = *loose->Children().front();
  const auto& text = *particle.Get<engine::Text>();
  EXPECT_EQ(text.GetText(), "ferry");
  EXPECT_EQ(text.FontSize(), 40);
  EXPECT_EQ(text.alignment, engine::Alignment::Center);
  EXPECT_FALSE(text.wrap);
  // The template's own frame is 10 by 10, so 240 by 60 can only have come from the source.
  EXPECT_FLOAT_EQ(particle.Get<engine::Frame>()->Width(), 240);
  EXPECT_FLOAT_EQ(particle.Get<engine::Frame>()->Height(), 60);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class RoomSoundSeekTest : public testing_support::StoryTest {
 protected:
  // The story fixture's world lacks the hub's types, which the timeline component added below
  // belongs to.
  RoomSoundSeekTest() { RegisterHubTypes(world.types); }
};

// A seek skips the frames in which the walks would have played, so the walker has to be put where
// the last finished walk ends.
TEST_F(RoomSoundSeekTest, ASeekPlacesEachWalkerWhereItsFinishedWalksLeftIt) {
  Spawn(R"([{"name": "Door", "position": [0, 0, 0]}, {"name": "Desk", "position": [4, 0, 0]},
            {"name": "Window", "position": [4, 0, 3]}, {"name": "Walker"}])");
  engine::Director& director = MakeDirector(MakeTimeline(R"({"tracks": [
    {"type": "TransformTweenTrack", "name": "Walk", "target": "/Walker", "clips": [
      {"type": "TransformTweenClip", "start": 1, "duration": 2, "startLocation": "/Door", "endLocation": "/Desk"},
      {"type": "TransformTweenClip", "start": 4, "duration": 2, "startLocation": "/Desk", "endLocation": "/Window"}]}]})"),
                                            "Room");
  auto& room = director.object().Add<MovableTimeLine>();
  const auto walker = [] { return engine::FindObject("Walker")->Position(); };
  // Progress is a fraction of the 6 second timeline, whose last clip ends at 4 + 2. 3.5 / 6 lands
  // after the first walk, which ends at 3, and before the second, which starts at 4.
  room.SetTimelineProgress(3.5 / 6);
  EXPECT_NEAR(glm::distance(walker(), engine::Vec3(4, 0, 0)), 0, 1e-4) << "between the walks: at the desk";
  // The fraction is above 1, so this also covers a seek beyond the end: the walker stays where the
  // last walk left it.
  room.SetTimelineProgress(7.0 / 6);
  EXPECT_NEAR(glm::distance(walker(), engine::Vec3(4, 0, 3)), 0, 1e-4) << "past both: at the window";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(RadarTest, TheMemoryIconStandsHalfwayForItsFlightThenGoes) {
  auto& point = *Spawn(R"([{"name": "Point", "position": [0, 0, 0], "components": [{"type": "KeyWordItem",
                             "MPFlyTemplate": "/Icon", "DestAMPTrans": "/Dest"}]},
                           {"name": "Icon", "active": false}, {"name": "Dest", "position": [4, 2, 0]}])")
                     .Get<KeyWordItem>();
  // Calls the arrival directly, so no floating word is needed to start the icon's flight.
  point.FloatingCompletedCallBack();
  ASSERT_TRUE(point.MPFlyTrans);
  // A raw pointer, good only until the icon is destroyed. The later checks go through MPFlyTrans,
  // which turns empty when its object is gone.
  engine::SceneObject* icon = point.MPFlyTrans.Get();
  RunSeconds(1);
  // Halfway from (0, 0, 0) to (4, 2, 0) is (2, 1, 0). After one second the icon is already there
  // and stays until the flight finishes, which has happened by 3.2 s.
  EXPECT_NEAR(glm::distance(icon->Position(), engine::Vec3(2, 1, 0)), 0, 1e-4);
  RunSeconds(2.2);
  EXPECT_FALSE(point.MPFlyTrans) << "the finish callback destroyed it";
  EXPECT_FALSE(point.StartFly);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using namespace testing_support;

// A player with a camera as its child and a pitch bound of 60 degrees, turned by mouse motion fed
// through the real input.
class FirstPersonLookTest : public HubTest {
 protected:
  FirstPersonLookTest() {
    engine::RegisterRenderTypes(world.types);
    engine::InstallInput(world);
    player = Spawn(R"({"name": "Player", "components": [{"type": "FirstPersonController", "MaxPitch": 60}],
        "children": [{"name": "Eye", "components": [{"type": "Camera"}]}]})")
                 .Get<FirstPersonController>();
    RunFrames(2);
  }
  // Passes the new pointer position and the motion together so that the two agree, then runs two
  // frames so that the controller has taken the motion in.
  void Look(engine::Vec2 motion) {
    engine::InputFeed::MoveMouse(engine::Input::MousePosition() + motion, motion);
    RunFrames(2);
  }

  FirstPersonController* player = nullptr;
};

TEST_F(FirstPersonLookTest, TheViewNeverRollsAndItsPitchKeepsWithinBounds) {
  // Whatever else turns the body (a turn given by angles, a push), the view stands upright again, on its heading.
  player->object().SetEuler({12, 40, -25});
  for (const engine::Vec2 motion : {engine::Vec2(300, 0), engine::Vec2(-120, 80), engine::Vec2(500, -60)}) {
    Look(motion);
    EXPECT_NEAR(player->ViewRoll(), 0, 1e-3);
    const engine::Vec3 body = player->object().Euler();
    // The remainder brings 359.999 to -0.001, so an angle just below a full turn also counts as
    // zero.
    EXPECT_NEAR(std::remainder(body.x, 360.0f), 0, 1e-3);
    EXPECT_NEAR(std::remainder(body.z, 360.0f), 0, 1e-3);
  }
  // The horizontal motions add up to 300 - 120 + 500 = 680, so the heading is 40 plus 680 times
  // the sensitivity. An exact sum shows that setting the body upright costs no turn.
  EXPECT_NEAR(std::remainder(player->object().Euler().y - (40 + 680 * player->MouseSensitivity), 360.0f), 0, 0.01);
  // Far up and far down, the pitch stops at its bound; the body stays level.
  Look({0, 5000});
  // The absolute value leaves open which way a positive motion tilts the view; only the size of
  // the bound is checked.
  EXPECT_NEAR(std::abs(player->ViewPitch()), 60, 1e-2);
  Look({0, -10000});
  EXPECT_NEAR(std::abs(player->ViewPitch()), 60, 1e-2);
  EXPECT_NEAR(player->ViewRoll(), 0, 1e-3);
  // Held still, the view keeps its pitch and stands upright all the same.
  player->SwitchToInteractMode(true);
  player->object().SetEuler({0, 10, 30});
  Look({0, 400});
  EXPECT_NEAR(player->ViewRoll(), 0, 1e-3);
  EXPECT_NEAR(std::abs(player->ViewPitch()), 60, 1e-2);
}

}  // namespace
}  // namespace game
