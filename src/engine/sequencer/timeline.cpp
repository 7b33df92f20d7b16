/*
 * Cleans up a timeline's tree of tracks after reading, and answers questions about it by walking
 * that tree. Loading removes the null tracks and clips at every depth, so the walks here
 * dereference without a check. The flat list of tracks and the duration are worked out anew on
 * each call, so an edit shows in the next one.
 */
#include "engine/sequencer/timeline.h"

namespace engine {
namespace {

using Tracks = std::vector<std::unique_ptr<Track>>;

/// What could not be read has been reported, and leaves a gap.
void CloseGaps(Tracks& tracks) {
  // Nulls go first, since the loop below dereferences each track.
  std::erase(tracks, nullptr);
  for (const auto& track : tracks) {
    std::erase(track->clips, nullptr);
    if (auto* group = dynamic_cast<GroupTrack*>(track.get())) CloseGaps(group->tracks);
  }
}

void GatherOutputs(const Tracks& tracks, std::vector<Track*>& outputs) {
  for (const auto& track : tracks) {
    if (const auto* group = dynamic_cast<const GroupTrack*>(track.get())) {
      // Passes on only what is inside the group. Roots A, group (B, C), D come out as A, B, C, D.
      GatherOutputs(group->tracks, outputs);
    } else {
      outputs.push_back(track.get());
    }
  }
}

}  // namespace

void Clip::Describe(Type<Clip>& type) {
  type.Field("name", &Clip::name)
      .Field("start", &Clip::start)
      .Field("duration", &Clip::duration)
      .Field("ease_in", &Clip::ease_in)
      .Field("ease_out", &Clip::ease_out);
}

void Track::Describe(Type<Track>& type) {
  type.Field("name", &Track::name)
      .Field("muted", &Track::muted)
      .Field("target", &Track::target)
      .Field("clips", &Track::clips);
}

Clip& Track::CreateDefaultClip() { return *clips.emplace_back(MakeDefaultClip()); }

void Track::DeleteClip(const Clip* clip) {
  std::erase_if(clips, [clip](const auto& each) { return each.get() == clip; });
}

std::unique_ptr<Clip> Track::MakeDefaultClip() const { return std::make_unique<Clip>(); }

void GroupTrack::Describe(Type<GroupTrack>& type) { type.Base<Track>().Field("tracks", &GroupTrack::tracks); }

void Timeline::Describe(Type<Timeline>& type) {
  type.Field("tracks", &Timeline::tracks).Field("fixed_duration", &Timeline::fixed_duration);
}

bool Timeline::Load(std::string_view bytes, Reader& reader) {
  const bool loaded = Asset::Load(bytes, reader);
  // Runs after a failed load too, so that a partly read timeline holds no nulls either.
  CloseGaps(tracks);
  return loaded;
}

std::vector<Track*> Timeline::OutputTracks() const {
  std::vector<Track*> outputs;
  GatherOutputs(tracks, outputs);
  return outputs;
}

double Timeline::Duration() const {
  // Zero or less counts as unset. Clips over 1 to 3 and 2 to 7 then give 7, and no clips give 0.
  if (fixed_duration > 0) return fixed_duration;
  double end = 0;
  for (const Track* track : OutputTracks()) {
    for (const auto& clip : track->clips) end = std::max(end, clip->End());
  }
  return end;
}

}  // namespace engine
