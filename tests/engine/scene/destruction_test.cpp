/*
 * Destroys objects and components at awkward moments, such as inside their own frame call,
 * farewell or routine, and checks what still runs afterwards. Destroy leaves its target alive
 * until the end of the frame, while DestroyNow sends the farewells at once. Probes write each call
 * they get into the shared notes, and their react function runs on the call named in react_to.
 * Tests take the notes first to drop the lines of the set-up.
 */
#include "engine/scene/object_store.h"
#include "support/world_fixture.h"
#include "support/world_probe.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DestructionTest : public WorldTest {
 protected:
  DestructionTest() { world.types.Add<Probe>(); }

  Probe& Make(const std::string& name) {
    Probe& probe = CreateObject(name).Add<Probe>();
    return probe;
  }
};

// First runs before Second and destroys it, so Second's own frame call never comes, nor do the
// later after and overlay calls of either. The opening half frame uses up both start calls, which
// would otherwise appear in the expected list.
TEST_F(DestructionTest, OneDestroyedAtOnceDuringTheFrameCallsGetsNoMore) {
  Probe& first = Make("First");
  Make("Second");
  world.RunFrame(kFrameSeconds / 2);
  first.react_to = "frame";
  first.react = [](Probe& self) {
    DestroyNow(FindObject("Second"));
    // The memory of what was destroyed lasts to the end of the frame, so a caller may go on.
    DestroyNow(&self.object());
    self.Label = "still here";
  };
  Notes().Take();
  world.RunFrame(kFrameSeconds / 2);
  EXPECT_THAT(Notes().Take(),
              ElementsAre("frame First", "disable Second", "destroy Second", "disable First", "destroy First"));
  EXPECT_FALSE(FindObject("First"));
}

TEST_F(DestructionTest, FarewellsThatDestroyOrCreateDoNotUpsetTheDestruction) {
  Probe& parent = Make("Parent");
  Probe& child = CreateObject("Child", &parent.object()).Add<Probe>();
  child.Friend = &parent;
  // The parent's destruction reaches the child, whose farewell asks to destroy that same parent
  // again and makes a new object. The second request must do no harm, and the new object must
  // outlive the destruction.
  child.react_to = "destroy";
  child.react = [](Probe& self) {
    Destroy(&self.Friend->object());
    CreateObject("Made in a farewell");
  };
  Destroy(&parent.object());
  RunFrames();
  EXPECT_FALSE(FindObject("Parent"));
  EXPECT_TRUE(FindObject("Made in a farewell"));
}

TEST_F(DestructionTest, AComponentAddedDuringAFrameStartsBeforeItsFirstCall) {
  Probe& maker = Make("Maker");
  world.RunFrame(kFrameSeconds / 2);
  maker.react_to = "frame";
  maker.react = [](Probe& self) {
    self.react = nullptr;
    self.object().Add<Probe>().Label = "new";
  };
  Notes().Take();
  world.RunFrame(kFrameSeconds / 2);
  // The new Probe shares its object's name, so its lines also say Maker. It wakes, is enabled and
  // starts within the frame, but gets no frame call as that round has begun. Two Probes with two
  // overlay calls apiece give the four overlay lines.
  EXPECT_THAT(Notes().Take(),
              ElementsAre("frame Maker", "wake Maker", "enable Maker", "start Maker", "after Maker", "after Maker",
                          "overlay Maker", "overlay Maker", "overlay Maker", "overlay Maker"));
}

TEST_F(DestructionTest, ReferencesAndCallbacksOfTheDestroyedGoQuiet) {
  Probe& owner = Make("Owner");
  const Ref<Probe> ref = &owner;
  int calls = 0;
  CallbackList<> list;
  // This callback is tied to the owner and falls silent with it, while the Outliving one has no
  // owner. The sum is therefore 10, not 11.
  list.Add({&owner, [&calls] { ++calls; }});
  list.Add(Callback<>::Outliving([&calls] { calls += 10; }));
  DestroyNow(&owner.object());
  list();
  EXPECT_FALSE(ref);
  EXPECT_EQ(calls, 10);
}

// Destroy only queues the object, so the routine reaches its wait normally and is dropped while
// waiting.
Routine DestroyItsOwnObject(Probe& probe) {
  probe.Note("before");
  Destroy(&probe.object());
  co_await Seconds(0.5);
  probe.Note("after a frame");
}

// The object is gone before the first wait, yet the body runs on to that wait, and is not resumed
// after it.
Routine DestroyAtOnceAndGoOn(Probe& probe) {
  DestroyNow(&probe.object());
  probe.Note("goes on to its wait");
  co_await NextFrame();
  probe.Note("never");
}

TEST_F(DestructionTest, ARoutineEndsWithItsObject) {
  Probe& late = Make("Late");
  late.StartRoutine(DestroyItsOwnObject(late));
  Probe& now = Make("Now");
  now.StartRoutine(DestroyAtOnceAndGoOn(now));
  RunFrames(3);
  const std::vector<std::string> lines = Notes().Take();
  EXPECT_THAT(lines, Contains("before Late"));
  EXPECT_THAT(lines, Contains("goes on to its wait Now"));
  EXPECT_THAT(lines, Not(Contains("after a frame Late")));
  EXPECT_THAT(lines, Not(Contains("never Now")));
}

TEST_F(DestructionTest, WhatIsMadeBelowAnObjectJustDestroyedGoesToTheTop) {
  SceneObject& gone = CreateObject("Gone");
  DestroyNow(&gone);
  // The reference to Gone can still be passed because no frame has ended since its destruction.
  SceneObject& orphan = CreateObject("Orphan", &gone);
  RunFrames(2);
  EXPECT_EQ(orphan.Parent(), nullptr);
  EXPECT_EQ(FindObject("Orphan"), &orphan);
}

TEST_F(DestructionTest, DestroyingAComponentLeavesItsObject) {
  Probe& probe = Make("Holder");
  SceneObject& holder = probe.object();
  Destroy(&probe);
  RunFrames();
  EXPECT_TRUE(holder.Components().empty());
  EXPECT_TRUE(FindObject("Holder"));
}

}  // namespace
}  // namespace engine
