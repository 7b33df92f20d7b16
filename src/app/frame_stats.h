#pragma once

#include <map>
#include <string>

#include "engine/core/stopwatch.h"

namespace engine {
class World;
}

namespace app {

/// Durations counted in steps of about one percent, so that a long run takes no more room than a short one.
class Histogram {
 public:
  void Add(double milliseconds);
  double Percentile(double percent) const;

 private:
  std::map<int, long long> counts_;
  long long total_ = 0;
};

/// What --stats prints. A frame is logic, then drawing, then a wait for the screen that counts as neither.
class FrameStats {
 public:
  /// Called before and after the modules are installed, to get in ahead of them and behind them.
  void Watch(engine::World& world);
  void WatchAfterModules(engine::World& world);

  void BeginFrame() { frame_ = {}; }
  void EndFrame();
  std::string Json() const;

 private:
  engine::Stopwatch frame_;
  double draw_began_ = 0;
  double draw_ended_ = 0;
  double shown_ = 0;
  double first_frame_ms_ = 0;
  Histogram logic_;
  Histogram draw_;
};

}  // namespace app
