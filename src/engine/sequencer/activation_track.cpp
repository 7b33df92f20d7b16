/*
 * Switches a track's bound object on while the time is inside one of the track's clips and off
 * otherwise, then applies after_stop when the graph stops. The mixer reads just the inside flags
 * of its inputs, so plain clips are enough.
 */
#include "engine/sequencer/activation_track.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using AfterStop = ActivationTrack::AfterStop;

class ActivationMixer final : public ClipBehaviour {
 public:
  explicit ActivationMixer(AfterStop after_stop) : after_stop_(after_stop) {}

  void OnProcess(SceneObject* bound) override {
    if (!bound) return;
    // Taken before the first SetActive on this object. Sampling on later evaluations would record
    // the mixer's own switching, and Revert would restore that.
    if (bound != bound_) was_active_ = bound->IsActiveSelf();
    bound_ = bound;
    bound->SetActive(std::ranges::any_of(Inputs(), &ClipBehaviour::IsInside));
  }

  void OnGraphStop() override {
    if (after_stop_ == AfterStop::LeaveAsIs) return;
    SetActive(bound_.Get(), after_stop_ == AfterStop::Revert ? was_active_ : after_stop_ == AfterStop::Active);
  }

 private:
  AfterStop after_stop_;
  Ref<SceneObject> bound_;
  bool was_active_ = false;
};

}  // namespace

void ActivationTrack::Describe(Type<ActivationTrack>& type) {
  type.Base<Track>().Field("after_stop", &ActivationTrack::after_stop);
}

std::unique_ptr<ClipBehaviour> ActivationTrack::MakeMixer(Director&) const {
  return std::make_unique<ActivationMixer>(after_stop);
}

}  // namespace engine
