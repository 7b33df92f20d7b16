/*
 * Checks the small developer overlays and tools by spawning objects from JSON, running frames and
 * looking at the text, line points or log lines that result. Types are registered first, as the
 * JSON names its components by type. The reflection test calls the utility directly on a spawned
 * component instead of waiting for a frame to do it.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "game/devtools/overlays/memory_check.h"
#include "game/devtools/overlays/test_lines.h"
#include "game/devtools/prototypes/small_tools.h"
#include "game/devtools/register.h"
#include "game/framework/register.h"
#include "support/world_fixture.h"

namespace game {
namespace {

using namespace testing_support;

class OverlaysTest : public WorldTest {
 protected:
  OverlaysTest() {
    engine::RegisterRenderTypes(world.types);
    engine::RegisterUiTypes(world.types);
    RegisterFrameworkTypes(world.types);
    RegisterDevtoolsTypes(world.types);
  }
};

TEST_F(OverlaysTest, TheMemoryOverlayRefreshesAfterASecondOfRealTimeEvenWhenTimeStands) {
  Spawn(R"({"name": "Memory", "components": [{"type": "MemoryCheck", "TxtMemory": "./Text"}],
            "children": [{"name": "Text", "components": [{"type": "Text"}]}]})");
  // Game time stands still from here, so only real time can bring the refresh. After 30 frames a
  // second has not passed and the text is still empty; after 90 it has.
  engine::Time().scale = 0;
  RunFrames(30);
  const auto* text = engine::FindObject("Memory/Text")->Get<engine::Text>();
  EXPECT_EQ(text->GetText(), "");
  RunFrames(60);
  EXPECT_THAT(text->GetText(), testing::StartsWith("Time : "));
  // Only the leading 6 is compared, so a rate slightly above 60 passes as well.
  EXPECT_THAT(text->GetText(), testing::HasSubstr("Current FPS: 6"));
  EXPECT_THAT(text->GetText(), testing::HasSubstr("GPU memory : 0"));
  EXPECT_THAT(text->GetText(), testing::HasSubstr("TotalUnusedReservedMemory : "));
  EXPECT_GT(ProcessMemory::Now().resident, 0u);
}

// Each point's x equals its number, so the list of xs reads as the order of the path: through all
// seven points, then back over 2, 3, 0 and 3. That makes 11 points out of 7 transforms.
TEST_F(OverlaysTest, TheTestLinesFollowTheirPointsEveryFrame) {
  Spawn(R"([{"name": "P0"}, {"name": "P1", "position": [1, 0, 0]}, {"name": "P2", "position": [2, 0, 0]},
            {"name": "P3", "position": [3, 0, 0]}, {"name": "P4", "position": [4, 0, 0]},
            {"name": "P5", "position": [5, 0, 0]}, {"name": "P6", "position": [6, 0, 0]},
            {"name": "Lines", "components": [{"type": "LineRenderer"},
              {"type": "TestLines", "PointTransformList": ["/P0", "/P1", "/P2", "/P3", "/P4", "/P5", "/P6"]}]}])");
  RunFrames();
  const auto* line = engine::FindObject("Lines")->Get<engine::LineRenderer>();
  ASSERT_EQ(line->points.size(), 11u);
  std::vector<float> xs;
  for (const engine::Vec3 point : line->points) xs.push_back(point.x);
  EXPECT_EQ(xs, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 2, 3, 0, 3}));
  // P3 stands at places 3, 8 and 10 of the path, so one move must show in more than one of them.
  engine::FindObject("P3")->SetPosition({9, 9, 0});
  RunFrames();
  EXPECT_EQ(line->points[3], engine::Vec3(9, 9, 0));
  EXPECT_EQ(line->points[10], engine::Vec3(9, 9, 0));
}

// Lid has no position of its own yet logs the room's (1, 2, 3), so the log gives world positions.
// Room has just one of the children the tool looks for, and Bare has none; each still logs its own
// line.
TEST_F(OverlaysTest, TheTransformLogSkipsChildrenThatAreMissing) {
  Spawn(R"({"name": "Room", "position": [1, 2, 3], "components": [{"type": "RoomInfoLog"}],
            "children": [{"name": "Covers_1", "children": [{"name": "Lid"}]}]})");
  RunFrames();
  EXPECT_EQ(Logged("nameRoom----pos:(1.0, 2.0, 3.0)----scale:(1.0, 1.0, 1.0)----rotate:(0.0, 0.0, 0.0)"), 1);
  EXPECT_EQ(Logged("nameLid----pos:(1.0, 2.0, 3.0)"), 1);
  Spawn(R"({"name": "Bare", "components": [{"type": "RoomInfoLog"}]})");
  RunFrames();
  EXPECT_EQ(Logged("nameBare"), 1);
}

TEST_F(OverlaysTest, ReflectionCallsAndReadsDescribedMembers) {
  Spawn(R"({"name": "Lines", "components": [{"type": "TestLines", "lineWidth": 3}]})");
  auto* lines = engine::FindObject("Lines")->Get<TestLines>();
  // The JSON holds a whole 3, but the field is a float and is read back as one.
  EXPECT_EQ(SysReflectionUtil::GetValue("lineWidth", *lines), engine::Value(3.0f));
  // An unknown name gives no value, for a read and for a call alike, and is not an error.
  EXPECT_EQ(SysReflectionUtil::GetValue("nothing", *lines), std::nullopt);
  EXPECT_EQ(SysReflectionUtil::Invoke(*lines, "nothing"), std::nullopt);
  SysReflectionUtil::DumpMethodInfo(*lines);
  // The dump is a single log entry with line breaks inside, so it is matched as one text and the
  // methods' order counts.
  EXPECT_EQ(Logged("METHODS FOR : TestLines\nFunction :SetEnabled(1)\nFunction :LineSetup(1)"), 1);
}

}  // namespace
}  // namespace game
