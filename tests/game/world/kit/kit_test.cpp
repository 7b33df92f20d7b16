/*
 * Exercises the kit's components one by one: camera, health and armour, replay, screen material,
 * fog and button sounds. The fixture registers the component types, and each test then spawns a
 * small scene from JSON and drives it by running frames or by calling a component directly.
 * Results are read from positions, fields, mesh colours and the number of times a message was
 * logged. A probe component stands in for a real sound, so that a button press can be counted
 * without audio.
 */
#include "engine/audio/sound_trigger.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "game/devtools/register.h"
#include "game/devtools/replay/replay_play_controller.h"
#include "game/framework/register.h"
#include "game/world/kit/camera_controller.h"
#include "game/world/kit/fog_controller.h"
#include "game/world/kit/kit_props.h"
#include "game/world/kit/player_controller.h"
#include "game/world/kit/register.h"
#include "game/world/kit/subject.h"
#include "support/world_fixture.h"

namespace game {
namespace {

using namespace testing_support;

/// A sound component that counts the times its object's trigger set it off.
class PressProbe final : public engine::TriggeredSound {
 public:
  static void Describe(engine::Type<PressProbe>&) {}
  // Begins on the trigger moment and has no moment that ends it, so the count of begins is all the
  // test needs.
  PressProbe() : TriggeredSound(engine::SoundMoment::Trigger, engine::SoundMoment::Never) {}
  void Begin() override { ++begun; }
  void End() override {}

  int begun = 0;
};

class KitTest : public WorldTest {
 protected:
  KitTest() {
    // Spawn finds components by their type name, so every type used in a test's JSON has to be
    // registered before the test body runs.
    engine::RegisterPhysicsTypes(world.types);
    engine::RegisterRenderTypes(world.types);
    engine::RegisterUiTypes(world.types);
    RegisterFrameworkTypes(world.types);
    RegisterDevtoolsTypes(world.types);
    RegisterKitTypes(world.types);
    world.types.Add<PressProbe>();
  }
};

TEST_F(KitTest, TheCameraFollowsItsTargetsAndStaysPutWhenTheyAreGone) {
  Spawn(R"([{"name": "Camera", "tag": "MainCamera", "position": [0, 10, 0], "components": [{"type": "Camera"},
              {"type": "CameraController", "FollowingStyle": "Stiff", "Tracking": "PositionalAverage",
               "Targets": ["/A", "/B"], "Offset": [0, 10, 0]}]},
            {"name": "A", "position": [2, 0, 0]}, {"name": "B", "position": [4, 0, 2]}])");
  RunFrames(3);
  const engine::SceneObject* camera = engine::FindObject("Camera");
  // The targets average to (3, 0, 1), and the offset of 10 upwards gives (3, 10, 1).
  EXPECT_EQ(camera->Position(), engine::Vec3(3, 10, 1));
  const engine::SceneObject* arbiter = camera->Find("Camera Arbiter");
  ASSERT_NE(arbiter, nullptr);
  EXPECT_EQ(arbiter->Position(), engine::Vec3(3, 10, 1));
  // With both targets gone there is nothing left to average. The camera must keep its last place
  // and not fall back to the bare offset at (0, 10, 0).
  engine::DestroyNow(engine::FindObject("A"));
  engine::DestroyNow(engine::FindObject("B"));
  RunFrames(3);
  EXPECT_EQ(camera->Position(), engine::Vec3(3, 10, 1));
  EXPECT_GE(Logged("A camera target is missing"), 1);
  EXPECT_GE(Logged("Main Camera must have one or more targets!"), 1);
  // The arbiter was found beneath the camera and has to disappear with it.
  engine::DestroyNow(engine::FindObject("Camera"));
  RunFrames();
  EXPECT_EQ(engine::FindObject("Camera Arbiter"), nullptr);
}

TEST_F(KitTest, HealthHasNoFloorButArmourIsClampedAndGodModeIgnoresBoth) {
  Spawn(R"({"name": "Hero", "components": [{"type": "Subject", "LogDebug": true,
            "Stats": {"Health": {"Max": 100, "Actual": 50}, "Armor": {"Min": 0, "Max": 30}}}]})");
  auto* hero = engine::FindObject("Hero")->Get<Subject>();
  int changes = 0;
  // The callback holds the local counter by reference, so the event must not be raised after this
  // test body returns.
  hero->OnHealthChanged.Add(engine::Callback<>::Outliving([&changes] { ++changes; }));
  // Health is limited from above only: -20 is kept, while 250 becomes 100. Armour is held between
  // 0 and 30, so -5 becomes 0 and 99 becomes 30.
  hero->SetHealth(-20);
  EXPECT_EQ(hero->Health(), -20);
  hero->SetHealth(250);
  EXPECT_EQ(hero->Health(), 100);
  hero->SetArmor(-5);
  EXPECT_EQ(hero->Armor(), 0);
  hero->SetArmor(99);
  EXPECT_EQ(hero->Armor(), 30);
  // The log shows the value asked for, before it is cut down to 100.
  EXPECT_EQ(Logged("Health After Damage: 250"), 1);
  hero->GodMode = true;
  hero->SetHealth(1);
  EXPECT_EQ(hero->Health(), 100);
  // Four fits the two health and two armour changes above at one call each, with the attempt in
  // god mode raising none.
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(hero->GetCurrentWeaponGo(), nullptr);
}

TEST_F(KitTest, ARecordedActorStopsSteeringOnlyWhileAReplayRuns) {
  Spawn(R"([{"name": "Tool", "components": [{"type": "ReplayManager"}, {"type": "ReplayPlayController"}]},
            {"name": "Hero", "tag": "ReplayObjectParent", "components": [{"type": "Subject"}, {"type": "PlayerController"}]},
            {"name": "Other", "components": [{"type": "Subject"}, {"type": "PlayerController"}]}])");
  RunFrames();
  auto* hero = engine::FindObject("Hero")->Get<PlayerController>();
  auto* other = engine::FindObject("Other")->Get<PlayerController>();
  EXPECT_FALSE(hero->IsReplayingActor());
  // Sets the state directly, so no recording is needed. The answer depends on this flag and on the
  // actor's tag: Other has the same components but no tag, and keeps steering.
  ReplayPlayController::GetInstance()->mIsReplaying = true;
  EXPECT_TRUE(hero->IsReplayingActor());
  EXPECT_FALSE(other->IsReplayingActor());
  // The scene has no camera, and each of the two controllers reports that once.
  EXPECT_EQ(Logged("Main Camera not found! You must tag your primary camera as Main Camera."), 2);
}

TEST_F(KitTest, TheScreenSwapsItsLookOnceAndSkipsASlotItDoesNotHave) {
  Spawn(R"({"name": "Screen", "components": [{"type": "MeshRenderer"},
            {"type": "ComputerChangeMaterialComponent", "MaterialIndex": 0}]})");
  RunFrames();
  auto* screen = engine::FindObject("Screen")->Get<ComputerChangeMaterialComponent>();
  auto* mesh = engine::FindObject("Screen")->Get<engine::MeshRenderer>();
  engine::Material logo;
  screen->LogoID = &logo;
  // Gives the mesh the one slot that MaterialIndex 0 refers to.
  mesh->materials.resize(1);
  screen->ChangeIDMaterial();
  EXPECT_EQ(mesh->materials[0].Get(), &logo);
  // Emptying the slot by hand reveals a second write: if the repeated call set the material again,
  // the slot would hold the logo.
  mesh->materials[0] = nullptr;
  screen->ChangeIDMaterial();
  EXPECT_EQ(mesh->materials[0].Get(), nullptr) << "already in the ID look";
  // Leaves the ID look first. Otherwise the next call would be skipped as a repeat, and the
  // missing slot 3 would not be tried.
  screen->ChangeNormalMaterial();
  screen->MaterialIndex = 3;
  screen->ChangeIDMaterial();
  EXPECT_EQ(mesh->materials.size(), 1u);
}

TEST_F(KitTest, FogClearsAroundTheSightLineAndNeverComesBack) {
  Spawn(R"([{"name": "Fog", "position": [0, 0, 0], "components": [{"type": "MeshRenderer", "shape": "Plane"},
              {"type": "BoxCollider", "size": [20, 0.1, 20]}]},
            {"name": "Eye", "position": [0, 10, 0], "components": [{"type": "FogController", "m_fogOfWarPlane": "/Fog",
              "m_player": "/Player", "m_radius": 0.6}]},
            {"name": "Player", "position": [0, -10, 0]}])");
  RunFrames(2);
  auto* mesh = engine::FindObject("Fog")->Get<engine::MeshRenderer>();
  // Copied by value, because the mesh's own colours may change in the later frames and this is
  // what they are compared with.
  const std::vector<engine::Color> cleared = mesh->GetMesh()->colors;
  ASSERT_FALSE(cleared.empty());
  const auto clear = [](const std::vector<engine::Color>& colors) {
    return std::count_if(colors.begin(), colors.end(), [](engine::Color c) { return c.a < 1; });
  };
  EXPECT_GT(clear(cleared), 0);
  EXPECT_LT(clear(cleared), static_cast<long>(cleared.size())) << "only near the hit point";
  // The line from the eye now crosses the fog's height at (15, 0, 15), outside a collider that
  // reaches 10 from its centre. Nothing new is cleared, and no vertex may become more opaque than
  // before.
  engine::FindObject("Player")->SetPosition({30, -10, 30});
  RunFrames(2);
  for (std::size_t i = 0; i < cleared.size(); ++i) EXPECT_LE(mesh->GetMesh()->colors[i].a, cleared[i].a);
}

TEST_F(KitTest, APressedButtonSetsOffTheSoundComponentsOnItsObject) {
  Spawn(R"({"name": "Switch", "components": [{"type": "ButtonScript"}, {"type": "SoundTriggerButtonPress"},
            {"type": "PressProbe"}]})");
  RunFrames();
  engine::SceneObject* button = engine::FindObject("Switch");
  const auto* probe = button->Get<PressProbe>();
  EXPECT_EQ(probe->begun, 0);
  // No frame runs between the presses and the check, so each press must begin the sound within the
  // call itself.
  button->Get<ButtonScript>()->OnButtonPressed();
  button->Get<ButtonScript>()->OnButtonPressed();
  EXPECT_EQ(probe->begun, 2);
}

}  // namespace
}  // namespace game
