/*
 * Checks that calls written in content are bound to an event and run when it is rung. A Bell holds
 * the event, and Probes, with the notes they leave, show which calls arrived. Targets are found
 * when content is spawned or a template is copied, and what cannot be bound goes to the journal as
 * a fault.
 */
#include "engine/scene/asset.h"
#include "engine/scene/event.h"
#include "support/world_fixture.h"
#include "support/world_probe.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::HasSubstr;

/// Rings its bound calls.
class Bell final : public Component {
 public:
  // Describing the field under its name is what lets content fill the event.
  static void Describe(Type<Bell>& type) { type.Field("Rung", &Bell::Rung); }
  Event<> Rung;
};

class BindingTest : public WorldTest {
 protected:
  BindingTest() { world.types.Add<Probe, Bell>(); }
};

TEST_F(BindingTest, ContentBindsCallsFieldsAndTypesWithConstantArguments) {
  SceneObject& tower = Spawn(R"({"name": "Tower", "components": [{"type": "Bell", "Rung": [
      {"target": "Ringer", "method": "Count"},
      {"target": "Ringer", "method": "Probe.Label", "arg": "rung"},
      {"target": "$Probe", "method": "Note", "arg": "heard"}]}],
      "children": [{"name": "Ringer", "components": [{"type": "Probe"}]}]})");
  int later = 0;
  tower.Get<Bell>()->Rung.Add({&tower, [&later] { ++later; }});
  // Drops notes left by spawning, so the check below sees just those of the ring.
  Notes().Take();
  tower.Get<Bell>()->Rung();
  const Probe& ringer = *tower.Find<Probe>("Ringer");
  EXPECT_EQ(ringer.count, 1);
  EXPECT_EQ(ringer.Label, "rung");
  EXPECT_EQ(later, 1);
  EXPECT_THAT(Notes().Take(), testing::ElementsAre("heard Ringer"));

  // Gone targets are passed over.
  DestroyNow(tower.Find("Ringer"));
  tower.Get<Bell>()->Rung();
  EXPECT_EQ(later, 2);
}

TEST_F(BindingTest, ACopysBindingsPointIntoTheCopy) {
  WriteContent("Resources/Belfry.template", R"({"name": "Belfry", "components": [{"type": "Bell", "Rung": [
      {"target": "./Ringer", "method": "Count"}]}], "children": [{"name": "Ringer", "components": [{"type": "Probe"}]}]})");
  const SceneObject* belfry = FindAsset<Template>("Belfry")->object;
  SceneObject* first = Instantiate(belfry);
  SceneObject* second = Instantiate(belfry);
  // Ringing the second copy alone tells the copies apart: a binding that still pointed into the
  // template or the first copy would leave its count at 0.
  second->Get<Bell>()->Rung();
  EXPECT_EQ(first->Find<Probe>("Ringer")->count, 0);
  EXPECT_EQ(second->Find<Probe>("Ringer")->count, 1);
}

TEST_F(BindingTest, ABadBindingIsAFaultThatNamesItsPlace) {
  expect_faults = true;
  Spawn(R"({"name": "Tower", "components": [{"type": "Bell", "Rung": [
      {"target": "Tower", "method": "Fly"}, {"target": "$Nothing", "method": "Count"}, {"method": 3}]}]})");
  const std::vector<std::string>& faults = world.journal().Faults();
  // Stops here on another count, before the list is indexed. One bad call does not keep the later
  // ones from being examined.
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_THAT(faults[0], HasSubstr("test: Tower: Bell.Rung: the target has no method Fly"));
  EXPECT_THAT(faults[1], HasSubstr("unknown type $Nothing"));
  EXPECT_THAT(faults[2], HasSubstr("expected a call"));
}

}  // namespace
}  // namespace engine
