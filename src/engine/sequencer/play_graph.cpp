/*
 * Turns a timeline's tracks into rows of behaviours and runs their hooks in order. The constructor
 * flattens groups into rows, makes the clips' behaviours, settles their blends and adds the
 * mixers. Evaluate then sets the shared time, finds which behaviours cover it, and runs the pause,
 * play, prepare and process hooks over those lists. Hooks can abandon the graph midway, so
 * abandoned_ is tested before each start, play, prepare and process hook.
 */
#include "engine/sequencer/play_graph.h"

#include <utility>

#include "engine/sequencer/director.h"

namespace engine {

PlayGraph::PlayGraph(Director& director, const Timeline& timeline)
    : director_(director), duration_(timeline.Duration()) {
  AddRows(timeline.tracks, {});
}

void PlayGraph::AddRows(const std::vector<std::unique_ptr<Track>>& tracks,
                        const std::vector<Ref<const Track>>& groups) {
  for (const auto& track : tracks) {
    if (const auto* group = dynamic_cast<const GroupTrack*>(track.get())) {
      // Copied for each group, so that sibling tracks do not inherit one another's groups.
      std::vector inner = groups;
      inner.emplace_back(group);
      AddRows(group->tracks, inner);
    } else {
      AddBehaviours(rows_.emplace_back(Row{track.get(), groups}));
    }
  }
}

void PlayGraph::AddBehaviours(Row& row) {
  std::vector<ClipBehaviour*> inputs;
  std::vector<ClipBehaviour*> blending;
  for (const auto& clip : row.track->clips) {
    auto made = clip->MakeBehaviour(director_);
    ClipBehaviour& behaviour =
        Adopt(row, made ? std::move(made) : std::make_unique<ClipBehaviour>(), clip->start, clip->End());
    behaviour.ease_in_ = clip->ease_in;
    behaviour.ease_out_ = clip->ease_out;
    inputs.push_back(&behaviour);
    if (clip->Blends()) blending.push_back(&behaviour);
  }

  // Neighbours are compared by start time, while inputs keeps the track's order. Clips at 0 to 5
  // and 4 to 9 overlap by 1, which replaces the first one's ease-out and the second one's ease-in.
  std::ranges::stable_sort(blending, {}, &ClipBehaviour::ClipStart);
  for (std::size_t next = 1; next < blending.size(); ++next) {
    const double overlap = blending[next - 1]->end_ - blending[next]->start_;
    if (overlap > 0) blending[next - 1]->ease_out_ = blending[next]->ease_in_ = overlap;
  }

  // Adopted last, so the mixer's process hook follows those of its inputs.
  if (auto mixer = row.track->MakeMixer(director_)) Adopt(row, std::move(mixer), 0, duration_).inputs_ = inputs;
}

ClipBehaviour& PlayGraph::Adopt(Row& row, std::unique_ptr<ClipBehaviour> behaviour, double start, double end) {
  behaviour->director_ = &director_;
  behaviour->time_ = &time_;
  behaviour->start_ = start;
  // An end before the start gives a length of 0 rather than a negative one.
  behaviour->end_ = std::max(start, end);
  return *row.behaviours.emplace_back(std::move(behaviour));
}

void PlayGraph::Start() {
  for (const Row& row : rows_) {
    for (const auto& behaviour : row.behaviours) {
      if (!abandoned_) behaviour->OnGraphStart();
    }
  }
}

bool PlayGraph::IsMuted(const Row& row) {
  // A track that no longer exists counts as muted.
  const auto is_muted = [](const Track* track) { return !track || track->muted; };
  return is_muted(row.track) || std::ranges::any_of(row.groups, is_muted);
}

bool PlayGraph::Covers(const ClipBehaviour& behaviour, double from) const {
  if (time_ < behaviour.start_) return false;
  // The end is normally exclusive, but a clip reaching the timeline's end still holds there. A
  // clip from 1.00 to 1.02 is also covered when a frame goes from 0.99 to 1.03.
  const bool holds_the_end = time_ >= duration_ && behaviour.end_ >= duration_;
  return time_ < behaviour.end_ || holds_the_end || from < behaviour.start_;
}

void PlayGraph::FindEntered(double from) {
  entered_before_.swap(entered_);
  entered_.clear();
  for (const Row& row : rows_) {
    const bool muted = IsMuted(row);
    for (const auto& behaviour : row.behaviours) {
      behaviour->resuming_ = std::exchange(behaviour->inside_, !muted && Covers(*behaviour, from));
      // These pointers stay valid because rows_ and the behaviours do not change after
      // construction.
      if (behaviour->inside_) entered_.push_back({behaviour.get(), &row});
    }
  }
}

void PlayGraph::Evaluate(double from, double time) {
  time_ = time;
  FindEntered(from);
  for (const auto& [behaviour, row] : entered_before_) {
    if (!behaviour->inside_) Leave(*behaviour);
  }

  // True on the first playing evaluation after a pause or a paused evaluation. Behaviours already
  // inside then get OnPlay again.
  const bool resumed = !std::exchange(was_running_, director_.IsPlaying()) && director_.IsPlaying();
  for (const auto& [behaviour, row] : entered_) {
    if (!abandoned_ && (!std::exchange(behaviour->playing_, true) || resumed)) behaviour->OnPlay();
  }
  for (const auto& [behaviour, row] : entered_) {
    if (!abandoned_) behaviour->OnPrepare();
  }
  for (const auto& [behaviour, row] : entered_) {
    if (!abandoned_ && row->track) behaviour->OnProcess(director_.BoundObject(*row->track));
  }
}

void PlayGraph::Leave(ClipBehaviour& behaviour) {
  // Cleared before the hook runs, so one OnPlay is matched by at most one OnPause.
  if (std::exchange(behaviour.playing_, false)) behaviour.OnPause();
}

void PlayGraph::Pause() {
  was_running_ = false;
  // The inside flags stay set, so the next OnPlay here can tell a resumption from an entry.
  for (const auto& [behaviour, row] : entered_) Leave(*behaviour);
}

void PlayGraph::Stop() {
  Pause();
  for (const Row& row : rows_) {
    for (const auto& behaviour : row.behaviours) behaviour->OnGraphStop();
  }
}

}  // namespace engine
