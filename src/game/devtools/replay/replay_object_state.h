#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Which parts of a sample changed since the entity's last line.
enum ReplayChangeBits : int {
  kReplayChangeRotation = 0x2,
  kReplayChangePosition = 0x8,
  kReplayChangeSound = 0x10,
  kReplayChangeMusic = 0x20,
};

/// One sample of an entity, read back from a state line.
class ReplayObjectState {
 public:
  /// One line of the state file, without its line break: "10001;12;1.5,0,-2||||".
  static std::string SaveCurStateProperties(int entityIndex, int timePos, const engine::SceneObject& trs,
                                            int soundInput, int musicInput, int changeBits);
  /// Fills this state from the part of a line after its tick. False when a number in it cannot be read.
  bool ParsingProperties(int entityIndex, int timePos, std::string_view text);
  void SynchronizeProperties(engine::SceneObject& trs) const;
  void SyncSoundInput(int& sound, const engine::SceneObject* object) const;
  void ResetState();

  bool changePos = false;
  engine::Vec3 mVectorPos{0};
  bool changeRot = false;
  engine::Vec3 mVectorRot{0};
  int soundInput = -1;
  int mTimePosition = -1;
  int mEntityIndex = -1;

  int TimePos() const { return mTimePosition; }
  int EntityIndex() const { return mEntityIndex; }
};

/// A number as the state file writes it: at most seven significant digits, a decimal point, never the user's locale.
std::string ReplayNumber(float value);

}  // namespace game
