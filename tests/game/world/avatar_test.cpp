/*
 * Checks the avatar from four sides: heading arithmetic, the fan mesh, moving and teleporting in a
 * small level, and the white outline on its model. The first two are plain calls with no scene.
 * The others spawn objects from JSON, run a frame and then look them up by name, so the names in
 * the JSON and in the lookups must agree. Trigger handlers are called directly instead of through
 * physics. The last fixture draws a frame and reads its pixels back.
 */
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pixels.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "game/framework/game_mgr.h"
#include "game/world/avatar/player.h"
#include "game/world/avatar/player_detection_range.h"
#include "game/world/avatar/player_move.h"
#include "support/game_story.h"
#include "support/world_screen.h"

namespace game {
namespace {

using namespace testing_support;

TEST(AvatarHeading, IsMeasuredFromAheadTowardsTheRight) {
  // The zero vector has no direction and must give 0, as straight ahead does. Straight back must
  // come out as 180, not -180.
  for (const auto& [direction, degrees] :
       {std::pair(engine::Vec3(0, 0, 1), 0.0f), std::pair(engine::Vec3(1, 0, 0), 90.0f),
        std::pair(engine::Vec3(-1, 0, 0), -90.0f), std::pair(engine::Vec3(0, 0, -1), 180.0f),
        std::pair(engine::Vec3(0), 0.0f)}) {
    EXPECT_NEAR(PlayerMove::GetPolarEular(direction), degrees, 1e-4) << direction.x << "," << direction.z;
  }
}

TEST(HearingFan, HasARimOfSegmentsAndIsKeptForChangesBelowItsPrecision) {
  SectorMeshCreator creator;
  // Ten segments need 11 rim points, which with one centre gives 12 vertices, and 10 triangles of
  // three indices give 30. The angle of 100 is split evenly about the middle, so the first rim
  // point lies 50 degrees to one side: 2 * sin(50°) is about 1.53.
  const engine::Mesh* fan = creator.CreateMesh(2, 100, 10, 1000, 1000);
  EXPECT_EQ(fan->vertices.size(), 12u);
  EXPECT_EQ(fan->triangles.size(), 30u);
  EXPECT_NEAR(fan->vertices[1].z, 2 * std::sin(50 * engine::kPi / 180), 1e-4) << "half the angle to one side";
  // The same pointer means that no new mesh was built for a change of 0.0005 degrees. A whole
  // degree more must give another mesh.
  EXPECT_EQ(creator.CreateMesh(2, 100.0005f, 10, 1000, 1000), fan);
  EXPECT_NE(creator.CreateMesh(2, 101, 10, 1000, 1000), fan);
  EXPECT_EQ(SectorMeshCreator::Create(1, 90, 0)->triangles.size(), 3u) << "no segments count as one";
}

class AvatarTest : public StoryTest {
 protected:
  AvatarTest() {
    // Each door names the other as its destination, so a jump can go either way between x = 0 and
    // x = 10.
    Spawn(R"([
      {"name": "Avatar", "tag": "Player", "components": [{"type": "Player"}, {"type": "SphereCollider"},
        {"type": "Animator", "states": [{"clip": {"name": "Walk"}, "speed_parameter": "Speed"}]}, {"type": "PlayerMove"}]},
      {"name": "Level", "components": [{"type": "GameMgr", "Player": "/Avatar", "NameOfLevelEnding1": "E1",
        "NameOfLevelEnding2": "E2", "NameOfLevelEnding3": "E3"}]},
      {"name": "DoorA", "position": [0, 0, 0], "components": [{"type": "Teleport", "DestPositionTrans": "/DoorB"}]},
      {"name": "DoorB", "position": [10, 0, 0], "components": [{"type": "Teleport", "DestPositionTrans": "/DoorA"}]}])");
    RunFrames();
    avatar = engine::FindObject("Avatar");
  }

  engine::SceneObject* avatar;
};

TEST_F(AvatarTest, AStickTurnsTheAvatarAndSetsItsPaceOutsideTheDeadZone) {
  auto* move = avatar->Get<PlayerMove>();
  auto* animator = avatar->Get<engine::Animator>();
  // A push of 0.1 falls in the dead zone: the call reports no movement and the animator's speed
  // stays 0. A push of 0.5 to the right turns the avatar to 90 degrees and is passed on as the
  // speed.
  EXPECT_FALSE(move->Moving({0.1f, 0}));
  EXPECT_EQ(animator->GetFloat("Speed"), 0);
  EXPECT_TRUE(move->Moving({0.5f, 0}));
  EXPECT_NEAR(avatar->LocalEuler().y, 90, 1e-3);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.5f);
  // The same push that moved the avatar a moment ago is now refused, so the refusal comes from
  // this switch and not from the dead zone.
  LevelPlayer()->CanMove = false;
  EXPECT_FALSE(move->Moving({0.5f, 0}));
}

TEST_F(AvatarTest, TeleportsComeInPairs) {
  auto* collider = avatar->Get<engine::SphereCollider>();
  auto* door_a = engine::FindObject("DoorA")->Get<Teleport>();
  auto* door_b = engine::FindObject("DoorB")->Get<Teleport>();
  door_a->OnTriggerEnter(*collider);
  EXPECT_EQ(avatar->Position(), engine::Vec3(10, 0, 0));
  // Without the pair's shared flag this call would send the avatar straight back to (0, 0, 0), and
  // it would bounce between the doors.
  door_b->OnTriggerEnter(*collider);
  EXPECT_EQ(avatar->Position(), engine::Vec3(10, 0, 0)) << "arriving in the pair only clears the flag";
  // Moves the avatar off DoorB's position, so that the next jump shows as a change.
  avatar->SetPosition({0, 0, 1});
  door_a->OnTriggerEnter(*collider);
  EXPECT_EQ(avatar->Position(), engine::Vec3(10, 0, 0)) << "walking back into the first teleports again";
}

class AvatarOutlineTest : public StoryTest {
 protected:
  Player& Place(std::string_view model) {
    // The model's JSON becomes the avatar's single child. An empty string leaves an empty child
    // list, which is how a missing model is tested.
    Spawn(std::string(R"({"name": "Avatar", "components": [{"type": "Player"}], "children": [)") + std::string(model) +
          "]}");
    RunFrames();
    return *engine::FindObject("Avatar")->Get<Player>();
  }
};

TEST_F(AvatarOutlineTest, TheModelIsDrawnTwiceWithAWhiteOutline) {
  const Player& player =
      Place(R"({"name": "a1_01", "components": [{"type": "MeshRenderer", "shape": "Cube", "materials": []}]})");
  const engine::Material* outline = player.OutlineMaterial();
  // Stops the test here on null, since the next lines read through the pointer.
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->shader.Get(), engine::Shader::Find("Toon/Outline"));
  EXPECT_EQ(outline->colors.at("_OutlineColor"), engine::kWhite);
  const auto* renderer = engine::FindObject("a1_01")->Get<engine::MeshRenderer>();
  ASSERT_EQ(renderer->materials.size(), 2u);
  EXPECT_EQ(renderer->materials[0].Get(), outline);
  EXPECT_EQ(renderer->materials[1].Get(), outline);
}

TEST_F(AvatarOutlineTest, AMissingModelOrRendererOnlySkipsTheOutline) {
  // Both cases log a fault on purpose, so this is set before the first avatar is spawned.
  expect_faults = true;
  EXPECT_EQ(Place("").OutlineMaterial(), nullptr);
  EXPECT_EQ(Logged("child object 'al_01' failed"), 1);
  // The second avatar has the same name, so the first must go before Place looks one up again.
  engine::DestroyNow(engine::FindObject("Avatar"));
  EXPECT_EQ(Place(R"({"name": "a1_01"})").OutlineMaterial(), nullptr);
  EXPECT_EQ(Logged("has no MeshRenderer for Player"), 1);
}

class OutlineShaderTest : public ScreenTest {
 protected:
  OutlineShaderTest() : ScreenTest(BuildFolder() + "/content") {}
};

TEST_F(OutlineShaderTest, TheModelIsToneInsideAndOutlineColourAtItsRim) {
  // The camera looks straight down on the sphere. Being orthographic, it shows 10 units from top
  // to bottom whatever the distance.
  Spawn(R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 10, 0], "rotation": [90, 0, 0],
              "components": [{"type": "Camera", "orthographic": true, "orthographic_size": 5, "background": "#000080"}]},
            {"name": "Model", "scale": [8, 8, 8], "components": [{"type": "MeshRenderer", "shape": "Sphere", "color": "#0000ff"}]}])");
  // The renderer is given the address of this local, which therefore has to live until the picture
  // is taken.
  engine::Material outline(engine::Shader::Find(Player::kOutlineShader));
  outline.SetColor("_OutlineColor", engine::kWhite);
  engine::FindObject("Model")->Get<engine::MeshRenderer>()->SetMaterial(&outline);
  RunFrames();
  const engine::Pixels shot = engine::Screen::Capture();
  const engine::Color middle = shot.At(shot.width / 2, shot.height / 2);
  // 425 pixels must land just inside the sphere's edge. Changing the capture size, the
  // orthographic size or the model's scale moves that edge and calls for a new offset.
  const engine::Color rim = shot.At(shot.width / 2 + 425, shot.height / 2);
  EXPECT_LT(middle.r + middle.g, 0.1f) << "the face turned to the view keeps the model's own colour";
  EXPECT_GT(middle.b, 0.2f);
  // Pure white sums to 3, so 2.7 asks for an average of 0.9 per channel. The dark blue background
  // sums to about 0.5 and could not pass for the outline.
  EXPECT_GT(rim.r + rim.g + rim.b, 2.7f) << "the edge turned away from the view is outlined";
}

}  // namespace
}  // namespace game
