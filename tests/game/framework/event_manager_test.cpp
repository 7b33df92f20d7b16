/*
 * Tests two ways of calling back by name: the EventManager bus, which calls a named method on
 * listening scene objects, and the UIFallback registry, which runs callbacks stored under a key.
 * Ear components add what they hear to one run-wide text, and TakeHeard returns and empties it. A
 * delivery can thus be compared as one string that shows who was called and in which order. The
 * filter test at the end works without ears, on a registry of its own.
 */
#include "game/framework/events/event_manager.h"

#include "game/framework/events/ui_fallback.h"
#include "support/framework_fixture.h"

namespace game {
namespace {

using namespace testing_support;

struct Heard {
  std::string text;
};

std::string TakeHeard() { return std::exchange(engine::RunWide<Heard>().text, {}); }

/// Notes every event and named callback it gets as "name " or "name:value ".
class Ear final : public engine::Component {
 public:
  static void Describe(engine::Type<Ear>& type) {
    // The bus looks handlers up by these names. OnArgs needs no name, because the registry
    // receives it as a member pointer.
    type.Method("Hear", &Ear::Hear).Method("Bare", &Ear::Bare).Method("Meddle", &Ear::Meddle);
  }

  void Hear(const GameEvent& event) { Note(fmt::format("{}:{}", object().name, event.myCustomEventVar1)); }
  // A handler may leave out the event parameter; the bus still calls it, and the note then has no
  // value.
  void Bare() { Note(object().name); }
  /// Takes "B" off the list being delivered and puts "D" on it.
  void Meddle(const GameEvent& event) {
    Note(object().name);
    EventManager& bus = *EventManager::GetInstance();
    bus.RemoveEventListener(event.type, engine::FindObject("B"));
    bus.AddEventListener(event.type, engine::FindObject("D"), "Bare");
  }
  void OnArgs(const EventArgs*) { Note(object().name); }

  // Runs after each note while the delivery is still under way, so a test can change the callback
  // list in the middle of it.
  std::function<void()> then;

 private:
  void Note(const std::string& text) {
    engine::RunWide<Heard>().text += text + " ";
    if (then) then();
  }
};

class EventBusTest : public FrameworkTest {
 protected:
  EventBusTest() {
    // The type must be known before SpawnWith can build an Ear from its name.
    world.types.Add<Ear>();
    for (const char* name : {"A", "B", "C", "D"}) ears.push_back(SpawnWith(name, {"Ear"}).Get<Ear>());
    RunFrames();
  }

  bool Add(const std::string& object, std::string_view method, std::string_view type = "Ping") {
    return bus.AddEventListener(type, engine::FindObject(object), method);
  }
  std::string Deliver(std::string_view type = "Ping", int value = 7) {
    // The result is expected to be false whether or not anybody listened.
    EXPECT_FALSE(bus.DispatchEvent(GameEvent(type, value)));
    return TakeHeard();
  }

  // Member initializers run before the constructor body, so the bus exists before the ears are
  // spawned and the first frame runs. The ears stand in name order: index 0 is A, 3 is D.
  EventManager& bus = *SpawnWith("Bus", {"EventManager"}).Get<EventManager>();
  std::vector<engine::Ref<Ear>> ears;
};

TEST_F(EventBusTest, DeliversInOrderOfRegistrationToActiveListenersOnly) {
  for (const char* name : {"C", "A", "B"}) ASSERT_TRUE(Add(name, "Hear"));
  EXPECT_EQ(Deliver(), "C:7 A:7 B:7 ");

  engine::SceneObject& parent = engine::CreateObject("Parent");
  engine::FindObject("A")->SetParent(&parent);
  // A's own active flag stays as it is; an inactive parent is enough to silence it.
  parent.SetActive(false);
  engine::DestroyNow(engine::FindObject("C"));
  EXPECT_EQ(Deliver(), "B:7 ");

  parent.SetActive(true);
  // A was passed over but not dropped, so it returns to its old place ahead of B.
  EXPECT_EQ(Deliver(), "A:7 B:7 ");
  EXPECT_TRUE(bus.RemoveEventListener("Ping", engine::FindObject("A")));
  EXPECT_FALSE(bus.RemoveEventListener("Ping", engine::FindObject("A")));
  EXPECT_EQ(Deliver(), "B:7 ");
}

TEST_F(EventBusTest, AnObjectHasOneMethodForEachType) {
  EXPECT_TRUE(Add("A", "Hear"));
  // Object and type alone decide what a duplicate is. The other method is refused and the first
  // stays, as the "A:7 " below shows.
  EXPECT_FALSE(Add("A", "Bare"));
  EXPECT_EQ(Logged("Event Manager: Listener: A is already in list for event: Ping"), 1);
  EXPECT_TRUE(Add("A", "Bare", "Pong"));
  EXPECT_EQ(Deliver(), "A:7 ");
  EXPECT_EQ(Deliver("Pong"), "A ");

  EXPECT_FALSE(bus.AddEventListener("Ping", nullptr, "Hear"));
  EXPECT_EQ(Logged("Event Manager: AddListener failed due to no listener or event name specified."), 1);
}

TEST_F(EventBusTest, WarnsOnlyOfATypeThatNobodyEverListenedTo) {
  Deliver(GameEvent::EVENT_ID_GAME_FADE_OVER);
  const std::string warning = "Event Manager: Event \"EVENT_ID_GAME_FADE_OVER\" triggered has no listeners!";
  EXPECT_EQ(Logged(warning), 1);

  // One past listener is enough: the type stays known after its list has run empty, and the count
  // of warnings stays at 1.
  Add("A", "Hear", GameEvent::EVENT_ID_GAME_FADE_OVER);
  bus.RemoveEventListener(GameEvent::EVENT_ID_GAME_FADE_OVER, engine::FindObject("A"));
  Deliver(GameEvent::EVENT_ID_GAME_FADE_OVER);
  EXPECT_EQ(Logged(warning), 1);

  // The bus listens to the ending itself from its start on.
  Deliver(GameEvent::EVENT_ID_GAME_ENDING);
  EXPECT_EQ(Logged("EVENT_ID_GAME_ENDING\" triggered has no listeners"), 0);

  bus.allowWarningOutputs = false;
  Deliver("Unheard");
  EXPECT_EQ(Logged("Unheard"), 0);
}

TEST_F(EventBusTest, AHandlerChangesTheListForTheNextDeliveryOnly) {
  Add("A", "Meddle");
  Add("B", "Hear");
  Add("C", "Hear");
  // A removal counts at once, an addition only later. Meddle runs first, so B loses its turn in
  // this very delivery, while D is first called in the next one.
  EXPECT_EQ(Deliver(), "A C:7 ");
  EXPECT_EQ(Deliver(), "A C:7 D ");
}

TEST_F(EventBusTest, ObjectsWithoutTheMethodArePassedOverSilently) {
  Add("A", "Missing");
  Add("B", "Bare");
  // A's registration names a method that Ear does not have; it must neither stop the delivery to B
  // nor log anything.
  EXPECT_EQ(Deliver(), "B ");
  EXPECT_EQ(Logged("Missing"), 0);
}

TEST_F(EventBusTest, EventKindsBuildTheirClass) {
  Add("A", "Hear", "Kind");
  Dispatch(EventTyp::EventTyp_GameEvent, "Kind");
  Dispatch(EventTyp::EventTyp_None, "Kind");
  // One note for two dispatches: EventTyp_None delivers nothing, and the event built for the other
  // kind carries 0 as its value.
  EXPECT_EQ(TakeHeard(), "A:0 ");
}

class NamedCallbackTest : public EventBusTest {
 protected:
  // Builds a new owner and method pair on each call. RemoveEvent has to find an entry by comparing
  // both parts, since the tests pass it a fresh pair.
  static UIFallback::SameCNameDel Of(Ear* ear) { return {ear, &Ear::OnArgs}; }
  std::string Run(std::string_view key = "Key") {
    UIFallback::Instance().Running(key, nullptr);
    return TakeHeard();
  }
  UIFallback& registry = UIFallback::Instance();
};

TEST_F(NamedCallbackTest, RunInOrderSkippingDestroyedOwnersAndBearingChanges) {
  for (int ear : {0, 1, 2}) registry.AddEvent("Key", Of(ears[ear]));
  ears[0]->then = [&] {
    registry.RemoveEvent("Key", Of(ears[2]));
    registry.AddEvent("Key", Of(ears[3]));
    ears[0]->then = nullptr;
  };
  engine::DestroyNow(&ears[1]->object());
  // A's hook removes C and adds D during this run, and B is destroyed, so A is heard alone. D
  // joins in the next run.
  EXPECT_EQ(Run(), "A ");
  EXPECT_EQ(Run(), "A D ");
  EXPECT_EQ(Run("Other"), "");
}

TEST_F(NamedCallbackTest, ACallbackAddedTwiceRunsTwiceUntilRemovedOnce) {
  registry.AddEvent("Key", Of(ears[0]));
  // Unlike the bus, the registry keeps duplicates, and a removal takes out just one of them.
  registry.AddEvent("Key", Of(ears[0]));
  EXPECT_EQ(Run(), "A A ");
  registry.RemoveEvent("Key", Of(ears[0]));
  EXPECT_EQ(Run(), "A ");
}

TEST_F(NamedCallbackTest, TheLastCallbackMayRemoveItselfWhileRunning) {
  registry.AddEvent("Key", Of(ears[0]));
  // The list becomes empty while it is being run, which the loop inside Running has to bear.
  ears[0]->then = [&] { registry.RemoveEvent("Key", Of(ears[0])); };
  EXPECT_EQ(Run(), "A ");
  EXPECT_EQ(Run(), "");
}

TEST(FilteredCallbackTest, EntriesAreOnePerClassAndRunByFilter) {
  UIFallback registry;
  std::string ran;
  const auto note = [&](std::string text) {
    return [&ran, text](const EventArgs*) {
      ran += text;
      return 1;
    };
  };
  // The result tells whether the key was there already, not whether the entry was taken: "x" gets
  // true but is dropped as a second entry for game.Panel, while "m" gets true and is kept.
  EXPECT_FALSE(registry.AddEvent(note("p"), "Key", "game.Panel"));
  EXPECT_TRUE(registry.AddEvent(note("x"), "Key", "game.Panel"));
  EXPECT_TRUE(registry.AddEvent(note("m"), "Key", "game.Menu"));

  using Filter = UIFallback::WhltherRun;
  // Default ignores the class name, Equals runs just the entry of that class, and Not_Equals runs
  // the others.
  for (const auto& [filter, expected] :
       {std::pair{Filter::Default, "pm"}, {Filter::Equals, "p"}, {Filter::Not_Equals, "m"}}) {
    ran.clear();
    registry.Running("Key", nullptr, "game.Panel", filter);
    EXPECT_EQ(ran, expected);
  }
  EXPECT_TRUE(registry.RemoveEvent("Key", "game.Panel"));
  EXPECT_FALSE(registry.RemoveEvent("Absent", "game.Panel"));
  ran.clear();
  registry.Running("Key", nullptr, "game.Panel", Filter::Default);
  EXPECT_EQ(ran, "m");
}

}  // namespace
}  // namespace game
