/*
 * Splits each frame into logic and drawing and reports the spread of both as JSON. BeginFrame()
 * restarts a stopwatch, callbacks in the world's phases note its readings, and EndFrame() turns
 * these into two durations. The callbacks hold a pointer to the FrameStats, which must therefore
 * outlive the world's frames.
 */
#include "app/frame_stats.h"

#include "engine/core/host.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace app {

namespace {

constexpr double kStepsPerE = 100;
// Keeps the logarithm finite when a duration is zero or negative.
constexpr double kShortestMs = 1e-4;

engine::Value Rounded(double figure) { return std::round(figure * 1000) / 1000; }

}  // namespace

void Histogram::Add(double milliseconds) {
  // 16.7 ms gives 281.5, so step 282, which reads back as about 16.78 ms.
  ++counts_[static_cast<int>(std::lround(std::log(std::max(milliseconds, kShortestMs)) * kStepsPerE))];
  ++total_;
}

// Walks the steps from the shortest up. Of 200 durations, the 99th percentile is the step that
// holds the 198th. With none it is 0.
double Histogram::Percentile(double percent) const {
  long long passed = 0;
  for (const auto& [step, count] : counts_) {
    passed += count;
    if (passed * 100 >= percent * total_) return std::exp(step / kStepsPerE);
  }
  return 0;
}

void FrameStats::Watch(engine::World& world) {
  world.Every(engine::Phase::Draw, [this] { draw_began_ = frame_.Milliseconds(); });
  world.Every(engine::Phase::Present, [this] { draw_ended_ = frame_.Milliseconds(); });
}

void FrameStats::WatchAfterModules(engine::World& world) {
  world.Every(engine::Phase::Present, [this] { shown_ = frame_.Milliseconds(); });
}

void FrameStats::EndFrame() {
  // If drawing begins at 3 ms, ends at 5, the picture is shown at 15 and the frame ends at 16,
  // logic is 4 and drawing 2. The 10 ms of waiting count as neither.
  logic_.Add(frame_.Milliseconds() - (shown_ - draw_began_));
  draw_.Add(draw_ended_ - draw_began_);
  if (first_frame_ms_ == 0) first_frame_ms_ = engine::SecondsSinceLaunch() * 1000;
}

std::string FrameStats::Json() const {
  return engine::WriteJson(engine::Value::Record{
      {"frames", std::int64_t{engine::Time().frame}},
      {"game_s", Rounded(engine::Time().unscaled_now)},
      // Like first_frame_ms, from the start of the process, so that the two agree.
      {"wall_s", Rounded(engine::SecondsSinceLaunch())},
      {"first_frame_ms", Rounded(first_frame_ms_)},
      {"logic_ms_p50", Rounded(logic_.Percentile(50))},
      {"logic_ms_p99", Rounded(logic_.Percentile(99))},
      {"draw_ms_p50", Rounded(draw_.Percentile(50))},
      {"draw_ms_p99", Rounded(draw_.Percentile(99))},
      {"slowest_scene_load_ms", Rounded(engine::Scenes().slowest_load_ms)},
      {"peak_rss_mib", Rounded(engine::MeasureMemory().peak_resident / double{1 << 20})},
  });
}

}  // namespace app
