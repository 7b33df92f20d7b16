/*
 * Checks that an agent finds its way over a walkable mesh, keeps clear of its edges and travels at
 * its set speed. The fixture spawns the mesh and the agent from JSON; a test then sets a
 * destination or moves the object, lets frames run and reads the result back from the object's
 * position. Walk ends on the agent's own remaining distance, so the tests compare the position
 * with the goal as well.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/register.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;

/// A hall and a study, side by side with a doorway between them at z 2 to 4, and an attic reached by a ladder.
class NavigationTest : public WorldTest {
 protected:
  NavigationTest() {
    // Content names its component types, so they are registered before the first Spawn.
    RegisterNavigationTypes(world.types);
    InstallNavigation(world);
    // A floor is x, z, width and depth: [6, 2, 2, 2] spans x 6 to 8 and z 2 to 4. The clearance of
    // 0.3 leaves the hall, x 0 to 6, walkable from 0.3 to 5.7. No floor covers z 6 to 10 and only
    // the link crosses that gap.
    Spawn(R"({"name": "Floor", "position": [0, 1, 0], "components": [{"type": "NavMesh", "clearance": 0.3,
        "floors": [[0, 0, 6, 6], [6, 2, 2, 2], [8, 0, 6, 6], [0, 10, 4, 4]],
        "obstacles": [[2, 2, 1, 1]],
        "links": [{"from": [2, 5], "to": [2, 11]}]}]})");
    walker = &Spawn(R"({"name": "Walker", "position": [1, 1, 1], "components": [{"type": "NavAgent", "speed": 2}]})");
    agent = walker->Get<NavAgent>();
  }

  /// Runs until the agent has arrived, and returns how long that took.
  double Walk(double most_seconds = 30) {
    double seconds = 0;
    // The cap ends the loop for an agent that never arrives; the caller's checks then fail instead
    // of the test hanging.
    while (agent->RemainingDistance() > 0.01f && seconds < most_seconds) {
      RunFrames();
      seconds += kFrameSeconds;
    }
    return seconds;
  }

  Ref<SceneObject> walker;
  Ref<NavAgent> agent;
};

TEST_F(NavigationTest, TheNearestPointKeepsClearOfTheEdgesAndLiesAtTheFloorsHeight) {
  const std::optional<Vec3> inside = NavMesh::NearestPoint({4, 0, 4}, 2);
  ASSERT_TRUE(inside);
  EXPECT_NEAR(inside->x, 4, 0.05f);
  EXPECT_NEAR(inside->y, 1, 0.05f);
  EXPECT_NEAR(inside->z, 4, 0.05f);

  const std::optional<Vec3> beyond = NavMesh::NearestPoint({-1, 1, 3}, 2);
  ASSERT_TRUE(beyond);
  EXPECT_NEAR(beyond->x, 0.3f, 0.1f);
  EXPECT_FALSE(NavMesh::NearestPoint({-10, 1, 3}, 2)) << "out of reach";
  EXPECT_FALSE(NavMesh::NearestPoint({7, 1, 0.5f}, 0.5f)) << "beside the doorway is wall";
}

TEST_F(NavigationTest, AnAgentWalksThroughTheDoorwayAtItsSpeedAndStopsAtTheEnd) {
  ASSERT_TRUE(agent->SetDestination({12, 1, 1}));
  const float remaining = agent->RemainingDistance();
  // The straight line is 11 long but runs through the wall. Round the corners, held off by 0.3,
  // the way is about 4.9 + 2.6 + 3.9 = 11.4.
  EXPECT_GT(remaining, 11.2f) << "the way goes round by the doorway";
  EXPECT_LT(remaining, 14.5f);
  EXPECT_NEAR(glm::length(agent->DesiredVelocity()), 2, 1e-3f);
  EXPECT_NEAR(agent->Destination().x, 12, 0.05f);

  const std::optional<Vec3> ahead = agent->SamplePathPosition(NavAgent::kAllAreas, 1);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(glm::distance(*ahead, walker->Position()), 1, 0.01f);
  EXPECT_EQ(agent->SamplePathPosition(0, 1), walker->Position()) << "a mask without the floor's area";

  EXPECT_NEAR(Walk(), remaining / 2, 0.1);
  EXPECT_NEAR(walker->Position().x, 12, 0.05f);
  EXPECT_NEAR(walker->Position().y, 1, 0.05f);
  EXPECT_EQ(agent->DesiredVelocity(), Vec3(0));
  EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndGoesOnWhenLetGo) {
  agent->SetDestination({5, 1, 5});
  RunSeconds(0.5);
  const float remaining = agent->RemainingDistance();
  agent->stopped = true;
  const Vec3 held = walker->Position();
  RunSeconds(1);
  EXPECT_EQ(walker->Position(), held);
  EXPECT_NEAR(agent->RemainingDistance(), remaining, 1e-3f);
  EXPECT_EQ(agent->DesiredVelocity(), Vec3(0));
  agent->stopped = false;
  Walk();
  EXPECT_NEAR(walker->Position().z, 5, 0.05f);

  agent->SetDestination({1, 1, 1});
  agent->ResetPath();
  EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(NavigationTest, ALinkTakesTheAgentUpToTheAttic) {
  agent->SetDestination({3, 1, 12});
  Walk();
  EXPECT_NEAR(walker->Position().x, 3, 0.05f);
  EXPECT_NEAR(walker->Position().z, 12, 0.05f);
}

TEST_F(NavigationTest, TheAgentsObjectStaysOnTheMeshWhoeverMovesIt) {
  walker->SetPosition({1, 1, -0.5f});
  RunFrames();
  EXPECT_NEAR(walker->Position().z, 0.3f, 0.1f) << "a short step off the edge slides along it";
  EXPECT_NEAR(walker->Position().x, 1, 0.1f);

  // The study ends at z 6, so the nearest walkable place is at 6 - 0.3 = 5.7, and the height falls
  // back from 5 to the floor's 1.
  walker->SetPosition({11, 5, 8});
  RunFrames();
  EXPECT_NEAR(walker->Position().z, 5.7f, 0.1f) << "a long jump lands at the nearest place";
  EXPECT_NEAR(walker->Position().y, 1, 0.05f);

  agent->Warp({1, 1, 1});
  agent->SetVelocity({0, 0, -3});
  RunFrames();
  EXPECT_NEAR(walker->Position().z, 0.95f, 0.01f) << "a set velocity moves an agent without a path";
  // At about 0.05 a frame, thirty frames would cover 1.5, yet only some 0.65 is left before the
  // edge at 0.3.
  for (int frame = 0; frame < 30; ++frame) {
    agent->SetVelocity({0, 0, -3});
    RunFrames();
  }
  EXPECT_NEAR(walker->Position().z, 0.3f, 0.1f);
  EXPECT_NEAR(agent->Velocity().z, 0, 1e-3f) << "at the wall";
}

}  // namespace
}  // namespace engine
