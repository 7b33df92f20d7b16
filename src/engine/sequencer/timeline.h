#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/sequencer/clip_behaviour.h"

namespace engine {

/// How a timeline, which belongs to no scene, names a scene object. Director::Resolve finds it. In content: a string.
struct ExposedReference {
  bool Read(const Value& value, Reader& reader) { return Codec<std::string>::Read(value, name, reader); }
  Value Write() const { return name; }

  std::string name;
};

/// A stretch of a track, with the data of what happens in it. A subclass's Describe begins with `type.Base<Clip>()`.
class Clip : public Object {
 public:
  static void Describe(Type<Clip>& type);

  /// The behaviour must copy what it needs: the clip may go before it does. Null for a clip that only marks time.
  virtual std::unique_ptr<ClipBehaviour> MakeBehaviour(Director& /*director*/) const { return nullptr; }
  /// Whether it shares its weight with a neighbour where the two overlap.
  virtual bool Blends() const { return false; }

  double End() const { return start + duration; }

  std::string name;
  double start = 0;
  double duration = 0;
  /// Seconds over which the weight rises from 0 and falls to 0.
  double ease_in = 0;
  double ease_out = 0;
};

/// A clip that is its own behaviour: each graph gets a fresh copy of it. `class Cue : public ScriptedClip<Cue>`.
template <class Self>
class ScriptedClip : public Clip, public ClipBehaviour {
 public:
  std::unique_ptr<ClipBehaviour> MakeBehaviour(Director&) const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

/// A row of clips that act on one bound object. A plain Track takes clips of any kind.
class Track : public Object {
 public:
  static void Describe(Type<Track>& type);

  virtual std::unique_ptr<ClipBehaviour> MakeMixer(Director& /*director*/) const { return nullptr; }

  /// Appends a clip of the track's own kind. Like DeleteClip, it shows in graphs that are built afterwards.
  Clip& CreateDefaultClip();
  void DeleteClip(const Clip* clip);

  std::string name;
  /// Holds from the next evaluation on. On a group it silences all that is inside.
  bool muted = false;
  /// The bound object, unless the director has been given another.
  ExposedReference target;
  std::vector<std::unique_ptr<Clip>> clips;

 protected:
  virtual std::unique_ptr<Clip> MakeDefaultClip() const;
};

/// A folder of tracks.
class GroupTrack final : public Track {
 public:
  static void Describe(Type<GroupTrack>& type);

  std::vector<std::unique_ptr<Track>> tracks;
};

/// Tracks over time, for a Director to play. A change to a loaded timeline, such as muting, stays with it.
class Timeline final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".playable";
  static void Describe(Type<Timeline>& type);
  bool Load(std::string_view bytes, Reader& reader) override;

  /// Every track but the groups, depth first.
  std::vector<Track*> OutputTracks() const;
  /// `fixed_duration` when it is set, else the end of the last clip.
  double Duration() const;

  /// The root tracks. Neither they nor any track's clips and children are ever null.
  std::vector<std::unique_ptr<Track>> tracks;
  double fixed_duration = 0;
};

}  // namespace engine
