#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A space with a sound of its own. It has no shape: occupants are told when they enter and leave it.
class SoundRoom final : public Component {
 public:
  static void Describe(Type<SoundRoom>& type);

  float reverb_seconds = 0.6f;
  /// In dB; -10 is an ordinary room, -20 the open air.
  float reverb_level = -10;
};

/// A doorway between two rooms, at its object's position. It is open while it is active and enabled.
class SoundPortal final : public Component {
 public:
  static void Describe(Type<SoundPortal>& type);
  void OnEnable() override;
  void OnDisable() override;

  bool Joins(const SoundRoom* one, const SoundRoom* other) const;

  Ref<SoundRoom> front_room;
  Ref<SoundRoom> back_room;
};

/// What emitters and listeners share: being in a room.
class SoundOccupant : public Component {
 public:
  static void Describe(Type<SoundOccupant>& type);

  // Both bear null, and being told twice.
  void EnterRoom(SoundRoom* entered);
  void LeaveRoom(SoundRoom* left);

  /// Of the rooms entered and not left, the last; else `home_room`. The room last left lingers for a moment, so that
  /// the step over a threshold makes no gap in the sound.
  SoundRoom* Room() const;

  /// For something that stands still and needs no trigger to tell it where it is.
  Ref<SoundRoom> home_room;

 private:
  std::vector<Ref<SoundRoom>> rooms_;
  Ref<SoundRoom> last_left_;
  double left_at_ = 0;
};

/// Subjects the spatial sounds of its object, and of those below it, to rooms. Without one they are heard through
/// walls.
class SoundEmitter final : public SoundOccupant {
 public:
  static constexpr float kDefaultReach = 9;
  static void Describe(Type<SoundEmitter>& type);

  /// The distance at which a sound has fallen by 6 dB.
  float reach = kDefaultReach;
};

/// The ears. Of several, the one enabled last hears; with none, every sound is in the middle.
class SoundListener final : public SoundOccupant {
 public:
  static void Describe(Type<SoundListener>& type);
  void OnEnable() override;
  void OnDisable() override;

  /// Faces +z however its object turns, so that left on a floor plan is left in the ears.
  bool fixed_heading = false;
};

}  // namespace engine
