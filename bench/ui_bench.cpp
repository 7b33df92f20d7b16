/*
 * Times the painting of one full screen of widgets. The widgets are generated as scene text and
 * placed in a world with headless rendering. One ordinary frame is run, and from then on the
 * painter is called directly, so the world's logic is not part of the figure.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "drivers/headless/headless_window.h"
#include "engine/render/painter.h"
#include "engine/render/register.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/register.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidgets = 300, kColumns = 20;

/// A 1920x1080 canvas of 300 widgets as the game draws them: a sliced panel, its sliced outline and a label each.
std::string Widgets() {
  std::string widgets;
  for (int i = 0; i < kWidgets; ++i) {
    // Positions are offsets from the middle, in 20 columns of 94 and 15 rows of 70. Widget 0 lies
    // at -893, -490 and widget 299 at 893, 490, so the grid is symmetric and, at 88 by 64 each,
    // stays within 1920 by 1080 with gaps of 6.
    widgets += fmt::format(R"({}{{"name": "Widget{}", "components": [
        {{"type": "Frame", "anchored_position": [{}, {}], "size_delta": [88, 64]}},
        {{"type": "Image", "sprite": "Pictures/UI/Panel", "color": "#1a3050"}}], "children": [
        {{"name": "Rim", "components": [{{"type": "Frame", "anchor_min": [0, 0], "anchor_max": [1, 1]}},
          {{"type": "Image", "sprite": "Pictures/UI/Outline", "color": "#5a7ca8"}}]}},
        {{"name": "Label", "components": [{{"type": "Frame", "anchor_min": [0, 0], "anchor_max": [1, 1]}},
          {{"type": "Text", "text": "Name {}", "font_size": 20, "alignment": "Center"}}]}}]}})",
                           i ? "," : "", i, (i % kColumns - kColumns / 2) * 94 + 47, (i / kColumns - 7) * 70, i);
  }
  return fmt::format(R"([{{"name": "Screen", "components": [{{"type": "Canvas"}}], "children": [{}]}}])", widgets);
}

/// Drawing alone, by software OpenGL off screen: the picture is finished when an iteration ends.
void Draw300WidgetsAt1080p(benchmark::State& state) {
  // Found from the running program, two levels up, so the content must lie beside the program's
  // own folder.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  engine::World world({.content_folder = (folder / "gallery-content").string(),
                       .persistent_folder = fs::temp_directory_path() / "quietorium-ui-bench"});
  engine::RegisterRenderTypes(world.types);
  engine::RegisterUiTypes(world.types);
  drivers::InstallHeadlessRendering(world);
  engine::InstallUi(world);
  const std::optional<engine::Value> objects = engine::ParseJson(Widgets());
  world.objects().Place(engine::SceneBuilder::Build(objects->AsList(), "bench"));
  // The placed objects get one full frame before anything is painted.
  world.RunFrame(1.0 / 60);
  engine::Painter& painter = engine::RunWide<engine::Painter>();
  // Ten paints go unmeasured, so work that only the first ones do is not counted.
  for (int warm = 0; warm < 10; ++warm) painter.PaintFrame();
  for (auto _ : state) painter.PaintFrame();
}
BENCHMARK(Draw300WidgetsAt1080p)->Unit(benchmark::kMillisecond);

}  // namespace
