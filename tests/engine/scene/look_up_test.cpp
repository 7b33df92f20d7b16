/*
 * Looks up objects, components, layers and assets by name or path and checks which are found, in
 * what order and with what fallback. Scene-wide searches see active objects only, while a path
 * followed from a known object also reaches inactive ones. The tests lay down content through the
 * fixture first, then query it, and read the journal where a lookup should leave a fault.
 */
#include "engine/scene/asset.h"
#include "support/world_fixture.h"
#include "support/world_probe.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::ElementsAre;

class LookUpTest : public WorldTest {
 protected:
  LookUpTest() { world.types.Add<Probe>(); }

  static std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) names.push_back(object->name);
    return names;
  }
};

TEST_F(LookUpTest, TheSceneShowsActiveObjectsInAStableOrderAndPathsReachInactiveOnes) {
  SceneObject& house = Spawn(R"({"name": "House", "children": [
      {"name": "Hall", "tag": "Room", "components": [{"type": "Probe", "Label": "hall"}]},
      {"name": "Attic", "tag": "Room", "active": false, "children": [{"name": "Box"}]},
      {"name": "Cellar", "tag": "Room", "children": [{"name": "Box", "components": [{"type": "Probe"}]}]}]})");
  // The order is depth first, with children in the order written. Attic is inactive, which hides
  // its Box too, so the search for Box below finds the one in Cellar.
  EXPECT_THAT(Names(AllObjects()), ElementsAre("House", "Hall", "Cellar", "Box"));
  EXPECT_THAT(Names(FindAllWithTag("Room")), ElementsAre("Hall", "Cellar"));
  EXPECT_EQ(FindObject("Box")->Parent()->name, "Cellar");
  EXPECT_FALSE(FindObject("Attic"));
  // A leading slash anchors the path at the top of the tree, so "/House/Hall" is found and "/Hall"
  // is not.
  EXPECT_EQ(FindObject("/House/Hall"), house.Find("Hall"));
  EXPECT_FALSE(FindObject("/Hall"));
  EXPECT_TRUE(house.Find("Attic/Box"));
  EXPECT_EQ(FindComponent<Probe>()->Label, "hall");
  EXPECT_EQ(house.GetBelow<Probe>()->Label, "hall");
  EXPECT_EQ(house.GetAllBelow<Probe>(Inactive::Include).size(), 2u);
  // With inactive objects included, Attic and its Box take their place between Hall and Cellar.
  EXPECT_THAT(Names(house.Subtree(Inactive::Include)), ElementsAre("House", "Hall", "Attic", "Box", "Cellar", "Box"));
}

TEST_F(LookUpTest, LayersComeFromTheContentsSettingsAndMasksNameThem) {
  expect_faults = true;
  WriteContent("settings.json", R"({"scenes": [], "layers": ["Walls", "Floor"], "stored_settings": {"Volume": "1"}})");
  ASSERT_TRUE(world.LoadSettings());
  // Default holds index 0 and the names from the settings follow it, so Walls is 1 and Floor is 2.
  // An unknown name gives -1 when asked for directly, but an object naming one falls back to 0
  // with a fault.
  EXPECT_EQ(LayerIndex("Default"), 0);
  EXPECT_EQ(LayerIndex("Floor"), 2);
  EXPECT_EQ(LayerIndex("Roof"), -1);
  EXPECT_EQ(Spawn(R"({"name": "Wall", "layer": "Walls"})").layer, 1);
  EXPECT_EQ(Spawn(R"({"name": "Roof", "layer": "Roof"})").layer, 0);
  EXPECT_THAT(world.journal().Faults().back(), testing::HasSubstr("test: Roof: layer: expected a layer's name"));

  LayerMask mask;
  Reader reader;
  ASSERT_TRUE(mask.Read(ParseJson(R"({"except": ["Walls"]})").value(), reader));
  EXPECT_TRUE(mask.Has(0) && mask.Has(2));
  EXPECT_FALSE(mask.Has(1));
  // Walls is bit 1 and Floor is bit 2, so the mask is 2 + 4 = 6.
  EXPECT_EQ(LayerMask::Of({"Walls", "Floor"}).bits, 6u);
  EXPECT_FALSE(LayerMask::Of({"Walls"}).Has(40));
}

TEST_F(LookUpTest, ACopyPointsIntoItselfAndCarriesTheTemplatesName) {
  // The paths are relative to the object that holds the Probe: "./Glow" is its child and ".." its
  // parent. Both must resolve inside the copy, wherever that is placed.
  WriteContent("Resources/Templates/Lamp.template", R"({"name": "Lamp", "components": [
      {"type": "Probe", "Label": "lamp", "Friend": "./Glow"}], "children": [
      {"name": "Glow", "components": [{"type": "Probe", "Friend": ".."}]}]})");
  SceneObject& outside = Spawn(R"({"name": "Outside", "components": [{"type": "Probe"}]})");
  const SceneObject* lamp = Instantiate(FindAsset<Template>("Templates/Lamp")->object, Vec3(1, 2, 3), kNoRotation);
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->name, "Lamp(Clone)");
  EXPECT_EQ(lamp->Position(), Vec3(1, 2, 3));
  const Probe* glow = lamp->Find<Probe>("Glow");
  EXPECT_EQ(lamp->Get<Probe>()->Friend.Get(), glow);
  EXPECT_EQ(glow->Friend.Get(), lamp->Get<Probe>());
  EXPECT_NE(lamp->Get<Probe>(), outside.Get<Probe>());
  EXPECT_EQ(lamp->Get<Probe>()->Label, "lamp");
  EXPECT_TRUE(lamp->IsActive());
  EXPECT_THAT(Notes().Take(), testing::Contains("wake Lamp(Clone)"));

  const SceneObject* second = Instantiate(lamp);
  EXPECT_EQ(second->name, "Lamp(Clone)(Clone)");
  // Copying a live object must also turn its inner references to the new copy, so the friend's
  // parent is second and not lamp.
  EXPECT_EQ(second->Get<Probe>()->Friend->object().Parent(), second);
}

TEST_F(LookUpTest, AssetsAreSharedAndNeverReadFromOutsideTheirFolder) {
  expect_faults = true;
  struct Tune final : Asset {
    static void Describe(Type<Tune>& type) { type.Field("Notes", &Tune::Notes); }
    std::vector<int> Notes;
  };
  WriteContent("Resources/Tunes/Ditty.asset", R"({"Notes": [1, 2, 3]})");
  WriteContent("Resources/Tunes/Bad.asset", R"({"Notes": "many"})");
  // The file exists just outside Resources, so the refusals below come from the path and not from
  // a missing file.
  WriteContent("Secret.asset", R"({"Notes": [6, 6, 6]})");
  const Tune* ditty = FindAsset<Tune>("Tunes/Ditty");
  ASSERT_TRUE(ditty);
  EXPECT_THAT(ditty->Notes, ElementsAre(1, 2, 3));
  // The same pointer comes back, so every user of an asset shares one object and sees changes made
  // to it.
  EXPECT_EQ(FindAsset<Tune>("Tunes/Ditty"), ditty);
  EXPECT_FALSE(FindAsset<Tune>("../Secret"));
  EXPECT_FALSE(FindAsset<Tune>("Tunes/../../Secret"));
  EXPECT_FALSE(FindAsset<Tune>("/etc/passwd"));
  EXPECT_FALSE(FindAsset<Tune>("Tunes/Nothing"));
  // Comes last because the check after it reads only the newest fault.
  FindAsset<Tune>("Tunes/Bad");
  EXPECT_THAT(world.journal().Faults().back(), testing::HasSubstr("Tunes/Bad.asset"));
}

}  // namespace
}  // namespace engine
