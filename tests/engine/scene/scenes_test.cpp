/*
 * Loads scenes at once or in the background and checks the order of the change, which request wins
 * and how faulty content is reported. A load is only a request, carried out as frames run, so
 * LoadNow pairs the two. The constructor registers Hall and Cellar in that order, making them
 * build indexes 0 and 1, and adds listeners that write loads and unloads into the same notes as
 * the Probes.
 */
#include "engine/scene/scenes.h"

#include "support/world_fixture.h"
#include "support/world_probe.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::HasSubstr;

class ScenesTest : public WorldTest {
 protected:
  ScenesTest() {
    world.types.Add<Probe>();
    AddScene("Hall", R"([{"name": "H", "components": [{"type": "Probe"}]}])");
    AddScene("Cellar", R"([{"name": "C", "components": [{"type": "Probe"}]}])");
    Scenes().loaded.Add(Callback<const std::string&, LoadMode>::Outliving(
        [](const std::string& name, LoadMode) { Notes().lines.push_back("loaded " + name); }));
    Scenes().unloaded.Add(Callback<const std::string&>::Outliving(
        [](const std::string& name) { Notes().lines.push_back("unloaded " + name); }));
  }

  // The assertion ends only this helper, not the test that called it, so a refused load is
  // reported and the test carries on.
  void LoadNow(std::string_view name) {
    ASSERT_TRUE(Scenes().Load(name));
    RunFrames();
  }
};

TEST_F(ScenesTest, AChangeTakesTheOldSceneDownBeforeTheNewOneWakes) {
  LoadNow("Hall");
  // Has no Probe and so leaves no notes, but must still be found after Hall is taken down.
  CreateObject("Kept").KeepAcrossScenes();
  Notes().Take();
  LoadNow("Cellar");
  EXPECT_THAT(Notes().TakeEvents(),
              ElementsAre("disable H", "destroy H", "unloaded Hall", "wake C", "enable C", "loaded Cellar", "start C"));
  EXPECT_EQ(Scenes().ActiveName(), "Cellar");
  EXPECT_EQ(Scenes().ActiveBuildIndex(), 1);
  EXPECT_TRUE(FindObject("Kept"));
  EXPECT_EQ(Logged("Scene loaded: Cellar"), 1);
}

TEST_F(ScenesTest, OfTwoLoadsInAFrameTheFirstWins) {
  ASSERT_TRUE(Scenes().Load("Cellar"));
  // Index 0 is Hall. The request is accepted with true all the same, but the earlier one for
  // Cellar decides.
  ASSERT_TRUE(Scenes().Load(0));
  RunFrames();
  EXPECT_EQ(Scenes().ActiveName(), "Cellar");
}

TEST_F(ScenesTest, ABackgroundLoadShowsNineTenthsAndCanBeHeldThere) {
  const std::shared_ptr<SceneLoad> load = Scenes().LoadInBackground("Cellar");
  ASSERT_TRUE(load);
  // Without permission the load stops at 0.9, neither done nor shown, however many frames pass.
  // Once allowed, it is finished in the next frame.
  load->allow_activation = false;
  RunFrames(5);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->done);
  EXPECT_EQ(Scenes().ActiveName(), "");
  load->allow_activation = true;
  RunFrames();
  EXPECT_TRUE(load->done);
  EXPECT_EQ(Scenes().ActiveName(), "Cellar");

  // Even one that may go on at once shows 0.9 for a whole frame first.
  const std::shared_ptr<SceneLoad> quick = Scenes().LoadInBackground("Hall");
  RunFrames();
  EXPECT_FLOAT_EQ(quick->progress, 0.9f);
  EXPECT_EQ(Scenes().ActiveName(), "Cellar");
  RunFrames();
  EXPECT_EQ(Scenes().ActiveName(), "Hall");
}

TEST_F(ScenesTest, APlainLoadCancelsAHeldOne) {
  const std::shared_ptr<SceneLoad> held = Scenes().LoadInBackground("Cellar");
  held->allow_activation = false;
  RunFrames(2);
  LoadNow("Hall");
  // The permission comes too late: the plain load has dropped the held one, so further frames must
  // not bring up Cellar.
  held->allow_activation = true;
  RunFrames(3);
  EXPECT_EQ(Scenes().ActiveName(), "Hall");
}

TEST_F(ScenesTest, UnknownAndMalformedScenesAreNamedInTheLog) {
  expect_faults = true;
  // Attic is not in the build list, 7 is beyond its end and "../Hall" is not one of its names, so
  // each is refused at once.
  EXPECT_FALSE(Scenes().Load("Attic"));
  EXPECT_EQ(Logged("Attic"), 1);
  EXPECT_FALSE(Scenes().Load(7));
  EXPECT_FALSE(Scenes().Load("../Hall"));

  WriteContent("Resources/Scenes/Broken.scene", R"({"objects": [)");
  WriteContent("Resources/Scenes/Odd.scene", R"({"objects": [{"name": "O", "components": [{"type": "Nothing"}]},
                                                              {"nameless": true}]})");
  // Both must be listed, or they would be refused as unknown before their files mattered. Broken
  // cannot be parsed and is refused outright, while Odd loads with its good object O and a fault
  // for the unknown component type.
  Scenes().build_list.insert(Scenes().build_list.end(), {"Broken", "Odd"});
  EXPECT_FALSE(Scenes().Load("Broken"));
  EXPECT_THAT(world.journal().Faults().back(), HasSubstr("Broken.scene"));
  LoadNow("Odd");
  EXPECT_TRUE(FindObject("O"));
  EXPECT_THAT(world.journal().Faults(), testing::Contains(AllOf(HasSubstr("Odd.scene: O"), HasSubstr("Nothing"))));
}

TEST_F(ScenesTest, OddlyShapedObjectsAreFaultsNeverCrashes) {
  expect_faults = true;
  // Each entry is one object of a scene with values of the wrong kind, a friend path that climbs
  // above the top or a name that nothing bears. The scene must load regardless, with at least one
  // fault naming its file.
  const char* odd[] = {
      R"(1)",
      R"(null)",
      R"({"name": 5})",
      R"({"name": "A", "children": 3, "components": {"type": "Probe"}})",
      R"({"name": "B", "components": [1, {"type": 5}, {"type": "Probe", "Friend": 7, "Label": [1]}]})",
      R"({"name": "C", "position": "here", "rotation": [1], "scale": [1, 2, 3, 4], "layer": 9, "active": "yes"})",
      R"({"name": "D", "components": [{"type": "Probe", "Friend": "../../../.."}, {"type": "Component"}]})",
      R"({"name": "E", "children": [{"name": "F", "components": [{"type": "Probe", "Friend": "@Nothing"}]}]})",
  };
  for (const char* description : odd) {
    SCOPED_TRACE(description);
    // Faults pile up over the rounds, so each round compares with the count at its own beginning.
    const int faults = world.journal().FaultCount();
    AddScene("Odd", fmt::format("[{}]", description));
    LoadNow("Odd");
    EXPECT_GT(world.journal().FaultCount(), faults);
    EXPECT_THAT(world.journal().Faults().back(), HasSubstr("Odd.scene"));
    // Takes off the entry that AddScene appended, so the next round does not find Odd listed
    // twice.
    Scenes().build_list.pop_back();
  }
}

}  // namespace
}  // namespace engine
