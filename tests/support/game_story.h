#pragma once

#include <memory>
#include <string_view>

#include "engine/sequencer/director.h"
#include "engine/sequencer/timeline.h"
#include "support/world_sound.h"

namespace testing_support {

/// A sound world that knows the game's story, room and actor types, with the persistent sound manager and event bus.
class StoryTest : public SoundTest {
 protected:
  StoryTest();
  ~StoryTest() override;

  /// A timeline from its JSON, kept by the test.
  engine::Timeline& MakeTimeline(std::string_view json);
  /// A director named `name` with the timeline, on a new object.
  engine::Director& MakeDirector(engine::Timeline& timeline, std::string_view name = "Story");

 private:
  std::vector<std::unique_ptr<engine::Timeline>> timelines_;
};

}  // namespace testing_support
