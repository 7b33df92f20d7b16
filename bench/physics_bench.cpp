/*
 * Times one physics step together with the trigger pass that follows it. The scene is built once,
 * and the loop then drives the simulation and the tracker directly instead of running whole
 * frames, so nothing else of the world is counted.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/register.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

class RoomWatcher final : public Component, public TriggerListener {
 public:
  void OnTriggerStay(Collider& /*other*/) override { ++stays; }
  int stays = 0;
};

/// A level's worth: fifteen room triggers and forty bodies, on a floor, milling about. To stay within 0.2 ms.
void PhysicsStepWith15TriggersAnd40Bodies(benchmark::State& state) {
  constexpr int kRooms = 15, kBodies = 40;
  World world({});
  RegisterPhysicsTypes(world.types);
  world.types.Add<RoomWatcher>();
  SceneObject& floor = CreateObject("Floor");
  floor.SetPosition({0, -0.5f, 0});
  floor.Add<BoxCollider>().size = {100, 1, 100};
  for (int room = 0; room < kRooms; ++room) {
    SceneObject& object = CreateObject("Room");
    // Rooms form a grid of five by three whose volumes touch: room 7 is centred on x 12, z 6. At
    // height 1.5 and 3 tall they rest on the floor's top at 0.
    object.SetPosition({6.0f * (room % 5), 1.5f, 6.0f * (room / 5)});
    auto& volume = object.Add<BoxCollider>();
    volume.size = {6, 3, 6};
    volume.is_trigger = true;
    object.Add<RoomWatcher>();
  }
  std::vector<Body*> bodies;
  for (int index = 0; index < kBodies; ++index) {
    SceneObject& object = CreateObject("Walker");
    // Ten bodies to a row: body 23 starts at x 8.5, z 9. All forty start inside the rooms'
    // volumes.
    object.SetPosition({1 + 2.5f * static_cast<float>(index % 10), 1, 1 + 4.0f * static_cast<float>(index / 10)});
    object.Add<CapsuleCollider>();
    Body& body = object.Add<Body>();
    body.freeze_rotation = true;
    bodies.push_back(&body);
  }

  Simulation& simulation = RunWide<Simulation>();
  TriggerTracker& triggers = RunWide<TriggerTracker>();
  int step = 0;
  for (auto _ : state) {
    // One body is steered per step, so each gets a new direction every 40 steps.
    Body& walking = *bodies[static_cast<std::size_t>(step++ % kBodies)];
    walking.SetVelocity({std::sin(static_cast<float>(step)), 0, std::cos(static_cast<float>(step))});
    simulation.Step(kPhysicsStep);
    // Runs after the simulation, so it works on the positions this step produced.
    triggers.Step();
  }
}
BENCHMARK(PhysicsStepWith15TriggersAnd40Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace
