/*
 * Prepares a world with the game's types, layers and two managers, and makes timelines and
 * directors for tests.
 */
#include "support/game_story.h"

#include "engine/animation/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/scene/codec.h"
#include "game/register.h"

namespace testing_support {

StoryTest::StoryTest() {
  // Types come first, because the Spawn below looks them up by name.
  engine::RegisterPhysicsTypes(world.types);
  engine::RegisterAnimationTypes(world.types);
  engine::RegisterRenderTypes(world.types);
  engine::InstallAnimation(world);
  game::RegisterGameTypes(world.types);
  for (const char* layer : {"UnConnected", "Actor", "Effect", "ClosedDoor", "OpenedDoor"})
    world.layers.emplace_back(layer);
  Spawn(R"([{"name": "EventManager", "components": [{"type": "EventManager"}]},
            {"name": "SoundManager", "components": [{"type": "SoundManager"}]}])");
}

StoryTest::~StoryTest() {
  // Runs before the fixture's members are destroyed, so no director is still playing when its
  // timeline goes. Inactive ones are included for the same reason.
  for (auto* director : engine::FindComponents<engine::Director>(engine::Inactive::Include)) director->Stop();
}

engine::Timeline& StoryTest::MakeTimeline(std::string_view json) {
  // Each timeline has its own allocation, so the returned reference stays valid as more are added.
  auto& timeline = *timelines_.emplace_back(std::make_unique<engine::Timeline>());
  engine::Reader reader("test timeline");
  engine::TypeOf<engine::Timeline>().Adopt(timeline);
  EXPECT_TRUE(timeline.Load(json, reader));
  return timeline;
}

engine::Director& StoryTest::MakeDirector(engine::Timeline& timeline, std::string_view name) {
  auto& director = engine::CreateObject(std::string(name)).Add<engine::Director>();
  director.SetTimeline(&timeline);
  return director;
}

}  // namespace testing_support
