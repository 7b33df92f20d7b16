/*
 * Plants seven faults in scenes, a template, a bundle and the build list, runs the content check
 * over them and compares the journal with what was planted. Check() also compares the number of
 * files read, so a test sets checked_files before calling it. Speaker supplies the one fault found
 * by a component's own CheckContent.
 */
#include "engine/scene/content_check.h"

#include "engine/scene/scenes.h"
#include "support/world_fixture.h"
#include "support/world_probe.h"

namespace engine {
namespace {

using namespace testing_support;
using testing::HasSubstr;

/// Names a sound that may not exist.
class Speaker final : public Component {
 public:
  static void Describe(Type<Speaker>& type) { type.Field("Sound", &Speaker::Sound); }
  void CheckContent() override {
    // The message names no place; the expected text below shows scene, object and component
    // appended in brackets.
    if (Sound != "Bell") LogFault("unknown sound {}", Sound);
  }
  std::string Sound;
};

class ContentCheckTest : public WorldTest {
 protected:
  ContentCheckTest() { world.types.Add<Probe, Speaker>(); }

  std::vector<std::string> Check() {
    expect_faults = true;
    const int files = CheckAllContent();
    EXPECT_EQ(files, checked_files);
    return world.journal().Faults();
  }

  int checked_files = 0;
};

TEST_F(ContentCheckTest, EveryFaultIsListedWithItsPlaceAndNothingWakes) {
  AddScene("Hall", R"([{"name": "Hall", "components": [{"type": "Probe", "Friend": "Nowhere"},
                        {"type": "Ghost"}, {"type": "Speaker", "Sound": "Gong"}]}])");
  WriteContent("Resources/Templates/Lamp.template", R"({"name": "Lamp", "components": [{"type": "Probe", "Lit": 1}]})");
  WriteContent("Resources/Broken.scene", "{\"objects\": [");
  WriteContent("StreamingAssets/torn", "not a zip");
  Scenes().build_list.push_back("Attic");
  // Hall.scene, Lamp.template and Broken.scene make three; the torn bundle and the absent Attic
  // give faults but do not count.
  checked_files = 3;
  const std::vector<std::string> faults = Check();

  const auto has = [&](const std::string& text) { EXPECT_THAT(faults, testing::Contains(HasSubstr(text))); };
  has("Scenes/Hall.scene: Hall: Probe.Friend: nothing is called \"Nowhere\"");
  has("Scenes/Hall.scene: Hall: components: unknown component type \"Ghost\"");
  has("unknown sound Gong (Scenes/Hall.scene: Hall: Speaker)");
  has("Templates/Lamp.template: Lamp: Probe.Lit: Probe has no such field");
  has("Broken.scene");
  has("torn is no bundle");
  has("names the scene Attic");
  EXPECT_EQ(faults.size(), 7u);
  // A Probe writes a note when it wakes, so an empty list shows that checking brought none to
  // life.
  EXPECT_THAT(Notes().Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
