/*
 * Pins down which calls a component gets and in what order, from waking through the phases of a
 * frame to destruction, a scene change, loss of focus and the end of the run. Most tests spawn
 * objects from JSON, advance the world and compare the lines that Probes wrote into the shared
 * notes. Taking the notes also empties them, so each comparison covers what happened since the
 * last one. The tests at the end build their own World, since they examine what happens when one
 * begins or ends.
 */
#include "engine/scene/object_store.h"
#include "engine/scene/scenes.h"
#include "support/world_fixture.h"
#include "support/world_probe.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycleTest : public WorldTest {
 protected:
  LifeCycleTest() { world.types.Add<Probe, EarlyProbe, QuietProbe>(); }

  // Returns what has been noted since the last Take, including lines written before the frame, so
  // tests that want the frame alone take the notes first.
  std::vector<std::string> Frame(double seconds = kFrameSeconds) {
    world.RunFrame(seconds);
    return Notes().Take();
  }
};

TEST_F(LifeCycleTest, ObjectsWakeAndEnableTogetherThenStartBeforeTheirFirstFrame) {
  Spawn(R"([{"name": "A", "components": [{"type": "Probe"}]},
            {"name": "B", "components": [{"type": "Probe"}], "children": [
              {"name": "Off", "active": false, "components": [{"type": "Probe"}]}]}])");
  // All wake before any is enabled, so an enable call can count on its neighbours having woken.
  // Off is inactive and gets neither call.
  EXPECT_THAT(Notes().Take(), ElementsAre("wake A", "wake B", "enable A", "enable B"));
  // Each round visits all objects before the next begins, and the overlay round runs twice in a
  // frame.
  EXPECT_THAT(Frame(), ElementsAre("start A", "start B", "frame A", "frame B", "after A", "after B", "overlay A",
                                   "overlay B", "overlay A", "overlay B"));
}

TEST_F(LifeCycleTest, SwitchingAnAncestorEnablesAndDisablesButWakesOnlyOnce) {
  SceneObject& top = Spawn(R"({"name": "Top", "active": false, "children": [
                                {"name": "Child", "components": [{"type": "Probe"}]}]})");
  EXPECT_THAT(Notes().Take(), IsEmpty());
  top.SetActive(true);
  EXPECT_THAT(Notes().Take(), ElementsAre("wake Child", "enable Child"));
  // Switching off and on again repeats only the disable and enable calls, because waking happened
  // at the first activation.
  top.SetActive(false);
  top.SetActive(true);
  EXPECT_THAT(Notes().Take(), ElementsAre("disable Child", "enable Child"));

  // A disabled component wakes with its object but is not enabled, and starts only once it is.
  auto& quiet = top.Add<Probe>();
  quiet.SetEnabled(false);
  Notes().Take();
  // This frame passes while the component is disabled, so its start stays due until the frame
  // after it is enabled.
  Frame();
  quiet.SetEnabled(true);
  EXPECT_THAT(Frame(), testing::Contains("start Top"));
}

// Send finds a method by name on an object that has never woken, and its result tells whether a
// component had such a method.
TEST_F(LifeCycleTest, MethodsCanBeCalledOnAnInactiveObject) {
  SceneObject& off = Spawn(R"({"name": "Off", "active": false, "components": [{"type": "Probe"}]})");
  EXPECT_TRUE(off.Send("Count"));
  EXPECT_EQ(off.Get<Probe>()->count, 1);
  EXPECT_FALSE(off.Send("NoSuchMethod"));
}

TEST_F(LifeCycleTest, StartRankOrdersThoseDueTogether) {
  Spawn(R"([{"name": "Late", "components": [{"type": "Probe"}]},
            {"name": "Early", "components": [{"type": "EarlyProbe"}]}])");
  Notes().Take();
  // The first round only asks that both start. The second compares their positions, and Early must
  // come first although it is spawned after Late.
  EXPECT_THAT(Frame(), testing::IsSupersetOf({"start Early", "start Late"}));
  Spawn(R"([{"name": "Late", "components": [{"type": "Probe"}]},
            {"name": "Early", "components": [{"type": "EarlyProbe"}]}])");
  Notes().Take();
  const std::vector<std::string> lines = Frame();
  EXPECT_LT(std::ranges::find(lines, "start Early"), std::ranges::find(lines, "start Late"));
}

// The object is still referenced after Destroy and gets its farewells in the next frame, but
// neither start nor frame calls, as it was already due to go.
TEST_F(LifeCycleTest, DestroyWaitsForTheEndOfTheFrameAndSkipsStart) {
  SceneObject& doomed = Spawn(R"({"name": "Doomed", "components": [{"type": "Probe"}]})");
  const Ref<SceneObject> ref = &doomed;
  Destroy(&doomed);
  Notes().Take();
  EXPECT_TRUE(ref);
  EXPECT_THAT(Frame(), ElementsAre("disable Doomed", "destroy Doomed"));
  EXPECT_FALSE(ref);
}

TEST_F(LifeCycleTest, DestroyAfterADelayCountsScaledTime) {
  SceneObject& doomed = Spawn(R"({"name": "Doomed"})");
  const Ref<SceneObject> ref = &doomed;
  // The 0.5 seconds are counted in scaled time: 0.4 pass, then a whole second at scale 0 adds
  // nothing, then 0.2 more bring the sum to 0.6.
  Destroy(&doomed, 0.5f);
  RunSeconds(0.4);
  EXPECT_TRUE(ref);
  world.clock.scale = 0;
  RunSeconds(1);
  EXPECT_TRUE(ref);
  world.clock.scale = 1;
  RunSeconds(0.2);
  EXPECT_FALSE(ref);
}

/// Its frame call is private, as an override may well be.
class PrivateTicker final : public Component {
  void OnFrame() override {}
};

TEST_F(LifeCycleTest, AComponentOnlyGetsTheFrameCallsItOverrides) {
  SceneObject& object = CreateObject("Quiet");
  object.Add<QuietProbe>();
  // A type's hooks hold one flag for each frame call, set where the type overrides it. QuietProbe
  // sets none and still starts, so the start call does not depend on these flags.
  const auto& hooks = TypeOf<QuietProbe>().hooks;
  EXPECT_TRUE(std::ranges::none_of(hooks, std::identity()));
  EXPECT_TRUE(std::ranges::all_of(TypeOf<EarlyProbe>().hooks, std::identity()));
  // The override is found although it is private, while the step call it leaves alone stays unset.
  EXPECT_TRUE(TypeOf<PrivateTicker>().hooks[static_cast<int>(Hook::Frame)]);
  EXPECT_FALSE(TypeOf<PrivateTicker>().hooks[static_cast<int>(Hook::Step)]);
  EXPECT_THAT(Frame(), ElementsAre("start quiet"));
}

// The first wait resumes just after the frame calls, the second after composing and before
// presenting.
Routine NoteEachFrame(Probe& probe) {
  co_await NextFrame();
  probe.Note("routine");
  co_await EndOfFrame();
  probe.Note("end-of-frame routine");
}

// Resumes after the physics phase of a step, not after the step calls that precede it.
Routine NoteThePhysicsStep(Probe& probe) {
  co_await PhysicsStep();
  probe.Note("physics routine");
}

// Every phase and every kind of wait writes where it runs, in a frame of one physics step that ends in a scene change.
TEST_F(LifeCycleTest, AFrameRunsInItsOrder) {
  for (const auto& [phase, name] : std::initializer_list<std::pair<Phase, const char*>>{{Phase::Devices, "devices"},
                                                                                        {Phase::Input, "input"},
                                                                                        {Phase::Notices, "notices"},
                                                                                        {Phase::Physics, "physics"},
                                                                                        {Phase::Directors, "directors"},
                                                                                        {Phase::Animators, "animators"},
                                                                                        {Phase::Tweens, "tweens"},
                                                                                        {Phase::Layout, "layout"},
                                                                                        {Phase::Sound, "sound"},
                                                                                        {Phase::Draw, "draw"},
                                                                                        {Phase::Compose, "compose"},
                                                                                        {Phase::Present, "present"}}) {
    // Phases write a bare name and Probes add their object's name, which keeps "physics" apart
    // from "physics routine P".
    world.Every(phase, [name = std::string(name)] { Notes().lines.push_back(name); });
  }
  Scenes().unloaded.Add(Callback<const std::string&>::Outliving(
      [](const std::string& scene) { Notes().lines.push_back("unloaded " + scene); }));
  AddScene("First", R"([{"name": "P", "components": [{"type": "Probe"}]}])");
  AddScene("Next", "[]");
  ASSERT_TRUE(Scenes().Load("First"));
  // Loads First and lets P start, so that no wake or start line falls into the frame measured
  // below.
  Frame();

  auto& probe = *FindObject("P")->Get<Probe>();
  probe.StartRoutine(NoteEachFrame(probe));
  probe.StartRoutine(NoteThePhysicsStep(probe));
  probe.CallLater("Called", 0);
  // Doomed is queued for destruction before it has started, so the measured frame shows only its
  // farewells.
  CreateObject("Doomed").Add<Probe>();
  Destroy(FindObject("Doomed"));
  Post(Callback<>::Outliving([] { Notes().lines.push_back("posted"); }));
  // The load is only requested here. The change comes after presenting and after Doomed's
  // farewells, and since Next is empty the list ends with the unloading.
  ASSERT_TRUE(Scenes().Load("Next"));
  Notes().Take();

  // One physics step of time gives a single round of step calls. The call with no delay still
  // waits for its turn after the routines, and the posted one runs between input and notices.
  EXPECT_THAT(Frame(kPhysicsStep),
              ElementsAre("devices", "input", "posted", "notices", "step P", "physics", "physics routine P", "frame P",
                          "routine P", "delayed call P", "directors", "animators", "tweens", "after P", "layout",
                          "sound", "draw", "overlay P", "overlay P", "compose", "end-of-frame routine P", "present",
                          "disable Doomed", "destroy Doomed", "disable P", "destroy P", "unloaded First"));
}

TEST_F(LifeCycleTest, FocusIsToldToActiveObjectsWhenItChanges) {
  CreateObject("On").Add<Probe>();
  CreateObject("Off").Add<Probe>().object().SetActive(false);
  Notes().Take();
  world.SetFocus(false);
  // Repeating the same state tells nobody, so On hears one blur and one focus. Off is inactive and
  // hears nothing.
  world.SetFocus(false);
  world.SetFocus(true);
  EXPECT_THAT(Notes().Take(), ElementsAre("blur On", "focus On"));
}

TEST_F(LifeCycleTest, QuitEndsTheRunWithTheFirstFailingStatus) {
  // A plain Quit does not settle the status: the 1 that follows replaces it, and the later 0
  // cannot undo that failure. The message is kept beside the status without changing it.
  Quit();
  Quit(1);
  Quit(0);
  EXPECT_EQ(world.exit_status, 1);
  QuitWithMessage("no sound card");
  EXPECT_EQ(world.exit_status, 1);
  EXPECT_EQ(world.exit_message, "no sound card");
}

TEST(RunWideTest, EveryRunStartsClean) {
  struct Tally {
    int count = 0;
  };
  // Run-wide values belong to the World alive at the time. The tally raised to 1 in the first run
  // must read 0 in the second, and the Probe published there must not be seen by the last World.
  for (int run = 0; run < 2; ++run) {
    World world({});
    EXPECT_EQ(RunWide<Tally>().count, 0);
    ++RunWide<Tally>().count;
    Published<Probe>() = &CreateObject("P").Add<Probe>();
    EXPECT_TRUE(Published<Probe>());
  }
  World world({});
  EXPECT_FALSE(Published<Probe>());
}

TEST(RandomTest, IntegersStopShortOfTheTopAndTheSeedRepeatsTheRun) {
  std::vector<int> first;
  for (int run = 0; run < 2; ++run) {
    World world({.seed = 7});
    std::vector<int> drawn;
    for (int i = 0; i < 2000; ++i) drawn.push_back(RandomInt(0, 3));
    // The upper bound is left out, so drawing from 0 to 3 yields 2 but not 3. An empty or reversed
    // range gives its first argument, as 5 and 2 give 5.
    EXPECT_EQ(std::ranges::count(drawn, 3), 0);
    EXPECT_GT(std::ranges::count(drawn, 2), 0);
    EXPECT_EQ(RandomInt(5, 5), 5);
    EXPECT_EQ(RandomInt(5, 2), 5);
    const float unit = RandomFloat();
    EXPECT_TRUE(unit >= 0 && unit <= 1);
    if (run == 0) {
      first = drawn;
    } else {
      // Both runs make the same calls in the same order from the same seed; an extra draw in one
      // run before this list was filled would shift it.
      EXPECT_EQ(drawn, first);
    }
  }
}

TEST(QuitTest, QuitIsAnnouncedBeforeAnythingIsDestroyed) {
  std::vector<std::string> lines;
  {
    World world({});
    CreateObject("A").Add<Probe>();
    CreateObject("B").Add<Probe>();
    world.RunFrame(kFrameSeconds);
    Notes().Take();
    Probe& last = *FindObject("B")->Get<Probe>();
    last.react_to = "destroy";
    // The lines are copied out during the last farewell, as the World is going down and nothing
    // can be asked of it after the block. The Probe notes its call before reacting, so "destroy B"
    // is already among them.
    last.react = [&lines](Probe&) { lines = Notes().lines; };
  }
  EXPECT_THAT(lines, ElementsAre("quit A", "quit B", "disable A", "disable B", "destroy A", "destroy B"));
}

}  // namespace
}  // namespace engine
