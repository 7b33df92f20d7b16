#pragma once

#include "engine/sequencer/timeline.h"

namespace engine {

/// Keeps its bound object active inside its clips, which are plain Clips, and inactive between them.
class ActivationTrack final : public Track {
 public:
  enum class AfterStop { LeaveAsIs, Active, Inactive, Revert };

  static void Describe(Type<ActivationTrack>& type);
  std::unique_ptr<ClipBehaviour> MakeMixer(Director& director) const override;

  AfterStop after_stop = AfterStop::LeaveAsIs;
};

}  // namespace engine
