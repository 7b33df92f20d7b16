/*
 * Runs coroutines on a Probe and checks when they resume, what stops them and how delayed calls by
 * name behave. Starting a routine runs it at once to its first wait, and the frames that follow
 * carry it on from there. The routines write notes at each stage, and the tests compare those
 * after advancing the world by frames or seconds.
 */
#include "support/world_fixture.h"
#include "support/world_probe.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

class RoutineTest : public WorldTest {
 protected:
  RoutineTest() { world.types.Add<Probe>(); }

  // Member initializers run before the constructor's body, so this Probe is added before its type
  // is registered by name. It has also written its wake and enable notes before a test begins.
  Probe& probe = CreateObject("P").Add<Probe>();
};

Routine CountFrames(Probe& probe) {
  for (;;) {
    probe.Note("tick");
    co_await NextFrame();
  }
}

Routine Inner(Probe& probe) {
  probe.Note("inner");
  co_await Seconds(0.5);
  probe.Note("inner done");
}

Routine Outer(Probe& probe) {
  // Outer goes no further until Inner has finished, including Inner's half second.
  co_await Inner(probe);
  probe.Note("outer done");
}

Routine WaitScaled(Probe& probe) {
  co_await Seconds(1);
  probe.Note("scaled");
}

Routine WaitUnscaled(Probe& probe) {
  co_await RealSeconds(1);
  probe.Note("unscaled");
}

// The operation is taken by value, so the routine holds its own share of it while it waits.
Routine AwaitWork(Probe& probe, std::shared_ptr<Operation> work) {
  co_await work;
  probe.Note("work done");
}

TEST_F(RoutineTest, AnOperationIsAwaitedUntilItIsDone) {
  auto work = std::make_shared<Operation>();
  probe.StartRoutine(AwaitWork(probe, work));
  RunFrames(3);
  EXPECT_THAT(Notes().TakeEvents(), testing::Not(testing::Contains("work done P")));
  // Setting the flag resumes nothing by itself; the routine goes on in the next frame.
  work->done = true;
  RunFrames();
  EXPECT_THAT(Notes().TakeEvents(), ElementsAre("work done P"));
  // A null operation is no wait at all beyond the next frame.
  probe.StartRoutine(AwaitWork(probe, nullptr));
  RunFrames();
  EXPECT_THAT(Notes().TakeEvents(), ElementsAre("work done P"));
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOnceAFrame) {
  Notes().Take();
  probe.StartRoutine(CountFrames(probe));
  EXPECT_THAT(Notes().Take(), ElementsAre("tick P"));
  // Many physics steps in one long frame still resume it once.
  world.RunFrame(0.3);
  EXPECT_THAT(Notes().TakeEvents(), ElementsAre("start P", "tick P"));
}

TEST_F(RoutineTest, StopsByHandleByNameAndWithItsObject) {
  const RoutineHandle handle = probe.StartRoutine(CountFrames(probe));
  probe.StartRoutine(CountFrames(probe), "named");
  probe.StopRoutine(handle);
  RunFrames();
  // Both routines tick once when started, and only the named one is left for the frame: 1 + 1 + 1
  // = 3.
  EXPECT_EQ(std::ranges::count(Notes().Take(), "tick P"), 3);

  probe.StopRoutine("named");
  probe.StartRoutine(CountFrames(probe), "again");
  // Deactivating ends the routine for good, and activating the object again does not bring it
  // back.
  probe.object().SetActive(false);
  probe.object().SetActive(true);
  Notes().Take();
  RunFrames(2);
  EXPECT_EQ(std::ranges::count(Notes().Take(), "tick P"), 0);

  probe.object().SetActive(false);
  // On an inactive object the handle comes back empty and the body does not run at all, so no tick
  // is noted.
  EXPECT_FALSE(probe.StartRoutine(CountFrames(probe)));
  EXPECT_THAT(Notes().TakeEvents(), ElementsAre("disable P"));
}

TEST_F(RoutineTest, AnInnerRoutineRunsToItsEndFirst) {
  probe.StartRoutine(Outer(probe));
  RunSeconds(1);
  EXPECT_THAT(Notes().Take(), testing::IsSupersetOf({"inner P", "inner done P", "outer done P"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillWhileTheTimeScaleIsZero) {
  probe.StartRoutine(WaitScaled(probe));
  probe.StartRoutine(WaitUnscaled(probe));
  probe.CallLater("Count", 0.5f);
  world.clock.scale = 0;
  // At scale 0 only the wait in real seconds ends. The later 0.55 seconds at scale 2 count as 1.1,
  // enough for both the one-second wait and the half-second call.
  RunSeconds(1.2);
  EXPECT_THAT(Notes().TakeEvents(), ElementsAre("wake P", "enable P", "start P", "unscaled P"));
  EXPECT_EQ(probe.count, 0);
  world.clock.scale = 2;
  RunSeconds(0.55);
  EXPECT_THAT(Notes().TakeEvents(), ElementsAre("scaled P"));
  EXPECT_EQ(probe.count, 1);
}

TEST_F(RoutineTest, DelayedCallsByNameRepeatAndCancel) {
  probe.CallRepeatedly("Count", 0.1f, 0.25f);
  // An inactive object still gets its calls.
  probe.object().SetActive(false);
  // Calls fall due at 0.1, 0.35 and 0.6 seconds. The extra millisecond keeps rounding from leaving
  // the third one out.
  RunSeconds(0.6 + 1e-3);
  EXPECT_EQ(probe.count, 3);
  probe.CancelCalls("Count");
  RunSeconds(1);
  EXPECT_EQ(probe.count, 3);

  probe.CallLater("Count", 0.1f);
  // The call is still pending when its target goes. Nothing is read from the Probe afterwards, as
  // its memory does not outlast the frame; the test is that time can run past the due moment.
  DestroyNow(&probe.object());
  RunSeconds(0.5);
}

TEST_F(RoutineTest, AnUnknownMethodIsAContentFault) {
  expect_faults = true;
  probe.CallLater("Nothing", 1);
  // The fault comes when the call is requested, not a second later when it would be due.
  EXPECT_EQ(world.journal().FaultCount(), 1);
  EXPECT_THAT(world.journal().Faults()[0], testing::HasSubstr("Nothing"));
}

TEST_F(RoutineTest, AMethodThatReturnsARoutineStartsItUnderItsName) {
  struct Blinker final : Component {
    static void Describe(Type<Blinker>& type) { type.Method("Blink", &Blinker::Blink); }
    Routine Blink() {
      // The count rises on resuming, not on starting, so two frames give 2, and the frames after
      // the stop add nothing.
      for (;; ++blinks) co_await NextFrame();
    }
    int blinks = 0;
  };
  auto& blinker = probe.object().Add<Blinker>();
  EXPECT_TRUE(probe.object().Send("Blink"));
  RunFrames(2);
  blinker.StopRoutine("Blink");
  RunFrames(2);
  EXPECT_EQ(blinker.blinks, 2);
  EXPECT_THAT(Notes().Take(), testing::Not(IsEmpty()));
}

}  // namespace
}  // namespace engine
