/*
 * Checks what colliders report to listeners, what rays hit and how bodies fall and come to rest.
 * Scenes are spawned from JSON, and a Watcher on an object gathers its callbacks into one string,
 * so a single comparison covers both which events came and in what order. Physics steps need not
 * fall on every frame, so tests that count events advance with Step, while those about motion run
 * for a span of seconds.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/register.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

using namespace testing_support;

/// Notes what its object's colliders meet: "+Name" on enter, "=Name" on stay, "-Name" on exit, "!Name" on touch.
class Watcher final : public Component, public TriggerListener, public CollisionListener2D {
 public:
  void OnTriggerEnter(Collider& other) override { Note("+", other); }
  void OnTriggerStay(Collider& other) override { Note("=", other); }
  void OnTriggerExit(Collider& other) override { Note("-", other); }
  void OnCollisionEnter2D(Collider& other) override { Note("!", other); }

  // Hands over the notes and empties the diary, so a reading covers just what happened since the
  // one before.
  std::string Read() { return std::exchange(diary_, {}); }

 private:
  void Note(const char* what, Collider& other) { diary_ += what + other.object().name + " "; }

  std::string diary_;
};

class PhysicsTest : public WorldTest {
 protected:
  PhysicsTest() {
    RegisterPhysicsTypes(world.types);
    world.types.Add<Watcher>();
    InstallPhysics(world);
    // Counts the runs of the physics phase, which is how Step knows that one has passed.
    world.Every(Phase::Physics, [this] { ++steps_; });
    // The layer has to exist before content puts an object in it by name.
    world.layers.push_back("Walls");
  }

  /// Runs frames until one more physics step has run.
  void Step() {
    const int goal = steps_ + 1;
    while (steps_ < goal) RunFrames();
  }

 private:
  int steps_ = 0;
};

TEST_F(PhysicsTest, TriggersTellOfEnteringStayingAndLeavingWhateverMovesTheOther) {
  // The room reaches 2 from the origin along each axis: a walker at x 1.5 is inside and one at x
  // 10 is well outside.
  SceneObject& room = Spawn(R"({"name": "Room", "components": [
      {"type": "BoxCollider", "size": [4, 4, 4], "is_trigger": true}, {"type": "Watcher"}]})");
  SceneObject& walker =
      Spawn(R"({"name": "Walker", "position": [10, 0, 0], "components": [{"type": "SphereCollider"}]})");
  Spawn(R"({"name": "Sitter", "components": [{"type": "SphereCollider"}]})");
  Watcher& watcher = *room.Get<Watcher>();

  Step();
  // The step that notices an overlap gives both the enter and the first stay.
  EXPECT_EQ(watcher.Read(), "+Sitter =Sitter ");
  Step();
  Step();
  EXPECT_EQ(watcher.Read(), "=Sitter =Sitter ") << "one standing still stays on every step";

  walker.SetPosition({1.5f, 0, 0});
  Step();
  EXPECT_EQ(watcher.Read(), "+Walker =Walker =Sitter ") << "enters come before stays";
  walker.SetPosition({10, 0, 0});
  Step();
  EXPECT_EQ(watcher.Read(), "=Sitter -Walker ");

  walker.SetPosition({0, 0, 0});
  Step();
  // Drops the notes of the walker's return, so that the last check sees just the step after it is
  // switched off.
  watcher.Read();
  walker.SetActive(false);
  Step();
  EXPECT_EQ(watcher.Read(), "=Sitter ") << "a collider that goes away leaves without an exit";
}

TEST_F(PhysicsTest, TwoSolidsWithoutATriggerTellNothingAndBoundsAloneAreNotEnough) {
  SceneObject& ball = Spawn(R"({"name": "Ball", "components": [{"type": "SphereCollider"}, {"type": "Watcher"}]})");
  Spawn(R"({"name": "Rock", "position": [0.5, 0, 0], "components": [{"type": "SphereCollider"}]})");
  // Their boxes overlap at the corner, but the spheres do not.
  Spawn(R"({"name": "Mist", "position": [0.8, 0.8, 0.8],
            "components": [{"type": "SphereCollider", "radius": 0.45, "is_trigger": true}]})");
  Step();
  EXPECT_EQ(ball.Get<Watcher>()->Read(), "");
}

TEST_F(PhysicsTest, RaysHitTheNearestInTheirLayersAndChooseAboutTriggers) {
  Spawn(R"([
      {"name": "Fog", "position": [0, 0, 2], "components": [{"type": "BoxCollider", "is_trigger": true}]},
      {"name": "Wall", "position": [0, 0, 5], "layer": "Walls", "components": [{"type": "BoxCollider"}]},
      {"name": "Pillar", "position": [0, 0, 8], "components": [{"type": "CapsuleCollider"}]},
      {"name": "Around", "components": [{"type": "SphereCollider", "radius": 0.5}]}])");
  // The direction has length 2 on purpose: the fog's near face is expected at distance 1.5, in
  // world units, and not at 0.75 lengths of the direction.
  const Ray ahead{{0, 0, 0}, {0, 0, 2}};
  const auto name_of = [](const std::optional<RayHit>& hit) { return hit ? hit->object().name : "nothing"; };

  const std::optional<RayHit> first = Physics::Raycast(ahead);
  ASSERT_EQ(name_of(first), "Fog") << "a ray does not hit what it starts in";
  EXPECT_NEAR(first->distance, 1.5f, 1e-4f);
  EXPECT_NEAR(first->normal.z, -1, 1e-4f);
  EXPECT_EQ(name_of(Physics::Raycast(ahead, kEndless, {}, Triggers::Ignore)), "Wall");
  EXPECT_EQ(name_of(Physics::Raycast(ahead, kEndless, ~LayerMask::Of({"Walls"}), Triggers::Ignore)), "Pillar");
  // The wall's near face is at 4.5, past the limit of 4, although nothing else stands before it
  // once triggers are ignored.
  EXPECT_EQ(name_of(Physics::Raycast(ahead, 4, {}, Triggers::Ignore)), "nothing");

  std::vector<std::string> all;
  for (const RayHit& hit : Physics::RaycastAll(ahead)) all.push_back(hit.object().name);
  // ElementsAre compares the order too, so the hits must come nearest first; the sphere round the
  // start is left out here as well.
  EXPECT_THAT(all, testing::ElementsAre("Fog", "Wall", "Pillar"));
}

TEST_F(PhysicsTest, ABodyFallsAndComesToRestOnTheFloor) {
  // The floor is 1 thick and centred at -0.5, so its top is at 0 and a crate of side 1 rests with
  // its centre at 0.5.
  Spawn(R"({"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]})");
  SceneObject& crate = Spawn(R"({"name": "Crate", "position": [0, 3, 0],
      "components": [{"type": "BoxCollider"}, {"type": "Body", "freeze_rotation": true}]})");
  RunSeconds(0.3);
  EXPECT_LT(crate.Position().y, 3 - 0.3f) << "it falls";
  RunSeconds(3);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(glm::length(crate.Get<Body>()->Velocity()), 0, 0.05f);

  crate.Get<Body>()->SetVelocity({2, 0, 0});
  RunSeconds(0.5);
  // Without friction the crate would go 2 * 0.5 = 1; the low bound leaves room for the floor to
  // slow it.
  EXPECT_GT(crate.Position().x, 0.2f);
}

TEST_F(PhysicsTest, APlanarBodyLandsOnABoxAndTellsOfTheTouchOnce) {
  Spawn(R"({"name": "Ledge", "components": [{"type": "BoxCollider2D", "size": [6, 1]}]})");
  SceneObject& coin = Spawn(R"({"name": "Coin", "position": [0, 2, 0],
      "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}, {"type": "Body2D"}, {"type": "Watcher"}]})");
  RunSeconds(2);
  // The ledge's top is at 0.5 and half the coin is 0.25, which makes 0.75.
  EXPECT_NEAR(coin.Position().y, 0.75f, 0.05f);
  EXPECT_EQ(coin.Position().z, 0);
  EXPECT_EQ(coin.Get<Watcher>()->Read(), "!Ledge ");
}

}  // namespace
}  // namespace engine
