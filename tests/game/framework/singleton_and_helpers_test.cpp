/*
 * Exercises the singleton base class, the by-name child search, the hosted routines and the small
 * text and maths helpers in a simulated scene world. Keeper and Other are two separate singleton
 * classes; Keeper counts its callbacks, so a test can tell which object became the instance and
 * how often. The fixture registers both under their type names, because objects are spawned from
 * names or JSON. Much of the checked behaviour shows only after a frame, so tests spawn, run
 * frames and then look.
 */
#include "game/framework/mono_singleton.h"

#include "engine/scene/scenes.h"
#include "game/framework/events/event_manager.h"
#include "game/framework/generic_helper.h"
#include "game/framework/util.h"
#include "support/framework_fixture.h"

namespace game {
namespace {

using namespace testing_support;

// The two counters expose the callbacks to the tests. A count above 1 would reveal a second
// registration, which a plain flag would hide.
class Keeper final : public MonoSingleton<Keeper> {
 public:
  int registered = 0;
  int quitting = 0;

 private:
  void OnRegistered() override {
    // The accessor already works inside.
    if (GetInstance() == this) ++registered;
  }
  void OnQuitting() override { ++quitting; }
};

class Other final : public MonoSingleton<Other> {};

class MonoSingletonTest : public FrameworkTest {
 protected:
  MonoSingletonTest() { world.types.Add<Keeper, Other>(); }
  static Keeper* Spawned(const std::string& name) { return SpawnWith(name, {"Keeper"}).Get<Keeper>(); }
};

TEST_F(MonoSingletonTest, TheFirstEnabledIsTheInstanceAndLaterOnesDestroyThemselves) {
  EXPECT_EQ(Keeper::GetInstance(), nullptr);
  Keeper* first = Spawned("First");
  // Held through a Ref, since this object destroys itself within the next frame. The Ref then
  // reads as null, where a raw pointer would dangle.
  const engine::Ref<Keeper> second = Spawned("Second");
  EXPECT_EQ(Keeper::Instance(), first);
  // The duplicate can still be read at this point: it has not registered, and it is seen to be
  // gone only after the frame below.
  EXPECT_EQ(second->registered, 0);
  RunFrames();
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_EQ(first->registered, 1);

  // The third copy arrives with a scene load. The first must outlive that load, or Third would
  // find the place empty and take it.
  AddScene("Next", R"([{"name": "Third", "components": [{"type": "Keeper"}]}])");
  ASSERT_TRUE(engine::Scenes().Load("Next"));
  RunFrames(2);
  EXPECT_EQ(engine::FindObject("Third"), nullptr);
  EXPECT_EQ(Keeper::GetInstance(), first);
}

TEST_F(MonoSingletonTest, TheInstanceSurvivesBeingDisabledAndEnabledAgain) {
  Keeper* keeper = Spawned("Keeper");
  // Both ways of switching off are tried, the component and its whole object. Neither may give up
  // the instance or register it again, so the count stays at 1.
  keeper->SetEnabled(false);
  keeper->SetEnabled(true);
  keeper->object().SetActive(false);
  keeper->object().SetActive(true);
  RunFrames();
  ASSERT_EQ(Keeper::GetInstance(), keeper);
  EXPECT_EQ(keeper->registered, 1);
}

TEST_F(MonoSingletonTest, ADestroyedInstanceReadsAsNullAndMayBeReplaced) {
  engine::DestroyNow(&Spawned("Old")->object());
  EXPECT_EQ(Keeper::GetInstance(), nullptr);
  Keeper* fresh = Spawned("New");
  EXPECT_EQ(Keeper::GetInstance(), fresh);
  EXPECT_EQ(fresh->registered, 1);
}

TEST_F(MonoSingletonTest, QuittingHidesOnlyItsOwnClassAndNeverTheBus) {
  Keeper* keeper = Spawned("Keeper");
  Other* other = SpawnWith("Other", {"Other"}).Get<Other>();
  EventManager* bus = SpawnWith("Bus", {"EventManager"}).Get<EventManager>();
  // The engine's quit notice, as it comes to each component.
  for (engine::Component* component : {static_cast<engine::Component*>(keeper), static_cast<engine::Component*>(bus)}) {
    // The notice goes to keeper and bus but not to other. Keeper then hides itself, Other stays
    // visible because it was not told, and the bus stays visible although it was told.
    component->OnQuit();
  }
  EXPECT_EQ(Keeper::GetInstance(), nullptr);
  EXPECT_EQ(keeper->quitting, 1);
  EXPECT_EQ(Other::GetInstance(), other);
  EXPECT_EQ(EventManager::GetInstance(), bus);

  // Nothing registers from then on, and nothing destroys itself either.
  Keeper* late = Spawned("Late");
  // A duplicate would be destroyed during this frame, so finding Late afterwards shows that it was
  // left alone.
  RunFrames();
  EXPECT_EQ(late->registered, 0);
  EXPECT_NE(engine::FindObject("Late"), nullptr);
}

TEST_F(MonoSingletonTest, ChildrenAreFoundByNameDepthFirstFromTheObjectItself) {
  // Three objects are called Item: the root, an inactive one under Panel that holds Keeper, and an
  // active one directly below the root that holds Other.
  engine::SceneObject& root = Spawn(R"({"name": "Item", "children": [
      {"name": "Panel", "children": [{"name": "Item", "active": false, "components": [{"type": "Keeper"}]}]},
      {"name": "Item", "components": [{"type": "Other"}]}]})");
  const auto paths = [](const std::vector<engine::SceneObject*>& found) {
    std::string text;
    for (const engine::SceneObject* object : found) text += object->Path() + " ";
    return text;
  };
  // The last argument decides whether inactive objects count. With true, Item/Panel/Item comes
  // before Item/Item because Panel's subtree is finished before its sibling is visited.
  EXPECT_EQ(paths(GenericHelper::FindChildListByName(&root, "Item", true)), "Item Item/Panel/Item Item/Item ");
  EXPECT_EQ(paths(GenericHelper::FindChildListByName(&root, "Item", false)), "Item Item/Item ");
  EXPECT_EQ(GenericHelper::FindChildByName(&root, "Item", false), &root);
  // The one Keeper sits on the inactive Item, so the search over active objects finds nothing,
  // though the names match.
  EXPECT_EQ(GenericHelper::FindChildByName<Keeper>(&root, "Item", false), nullptr);
  EXPECT_NE(GenericHelper::FindChildByName<Keeper>(&root, "Item", true), nullptr);
  // The root matches by name but has no Other. The search must go on past it to reach the second
  // child.
  EXPECT_NE(GenericHelper::FindChildByName(engine::TypeOf<Other>(), &root, "Item", false), nullptr);
  EXPECT_TRUE(GenericHelper::FindChildListByName(nullptr, "Item", true).empty());
  EXPECT_EQ(GenericHelper::FindChildByName(&root, "Nothing", true), nullptr);
}

// Never ends by itself and writes through a reference, so the caller must stop it before the
// counter goes out of scope.
engine::Routine Count(int& ticks) {
  for (;;) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

TEST_F(MonoSingletonTest, HostedRoutinesOutliveTheSceneThatStartedThem) {
  int ticks = 0;
  const engine::RoutineHandle handle = GenericHelper::StartRoutine(Count(ticks));
  // The address is kept to prove that the same host, not a new one, is there after the scene
  // change.
  GenericHelper::RoutineHost* host = &GenericHelper::RoutineHost::instance();
  AddScene("Next", "[]");
  ASSERT_TRUE(engine::Scenes().Load("Next"));
  RunFrames(3);
  EXPECT_EQ(&GenericHelper::RoutineHost::instance(), host);
  EXPECT_GE(ticks, 3);

  GenericHelper::StopRoutine(handle);
  const int stopped_at = ticks;
  RunFrames(2);
  EXPECT_EQ(ticks, stopped_at);
}

TEST_F(MonoSingletonTest, DisableAfterStartingHidesItsObjectFromTheFirstFrameOn) {
  engine::SceneObject& hidden = SpawnWith("Hidden", {"DisableAfterStarting"});
  EXPECT_TRUE(hidden.IsActive());
  RunFrames();
  EXPECT_FALSE(hidden.IsActive());
}

TEST(TimeTextTest, ShowsHoursOnlyFromOneHourOn) {
  // Fractions are cut off, not rounded: 59.9 gives 00:59. The hour part appears at 3600, and 3725
  // is 1 h, 2 min and 5 s. Negative and absurdly large values fall back to 00:00.
  const std::pair<double, const char*> cases[] = {{0, "00:00"},    {59.9, "00:59"},       {75, "01:15"},
                                                  {3599, "59:59"}, {3600, "01:00:00"},    {3725, "01:02:05"},
                                                  {-30, "00:00"},  {36000.5, "10:00:00"}, {1e300, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Corvane::Util::GetCurrentTimeString(seconds), text) << seconds;
}

TEST(UtilTest, SmallConversions) {
  using Corvane::Util;
  // The id is what follows the last underscore; a name without one is returned whole.
  EXPECT_EQ(Util::Uid("actor_12_7"), "7");
  EXPECT_EQ(Util::Uid("plain"), "plain");
  EXPECT_EQ(Util::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  // The right side spells the same two characters as UTF-8 bytes, so the hash must work on UTF-8
  // text.
  EXPECT_EQ(Util::md5("门廊"), Util::md5("\xe9\x97\xa8\xe5\xbb\x8a"));
  EXPECT_FLOAT_EQ(Util::Float(engine::Value(2.346)), 2.35f);
  EXPECT_EQ(Util::Int(engine::Value("42")), 42);
  // The plane's normal comes first. The part of (3, 4, 5) along (0, 1, 0) is 4 on y, and taking it
  // away leaves (3, 0, 5).
  EXPECT_EQ(Util::ProjectVectorOnPlane({0, 1, 0}, {3, 4, 5}), engine::Vec3(3, 0, 5));
  try {
    Util::md5file("/nonexistent/file");
    // Reached only when the call did not throw; without it a silent return would pass the test.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_TRUE(std::string_view(error.what()).starts_with("md5file() fail, error:"));
  }
}

}  // namespace
}  // namespace game
