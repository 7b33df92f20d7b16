/*
 * Turns one sample of an entity into a text line and back, and puts it on a scene object. The
 * writer leaves out values whose change bit is not set but keeps their separators, so the reader
 * knows each field by its position. An empty field leaves its change flag false, and
 * SynchronizeProperties then leaves that part of the object as it was.
 */
#include "game/devtools/replay/replay_object_state.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {

void AppendVector(std::string& line, engine::Vec3 vector) {
  line += ReplayNumber(vector.x) + "," + ReplayNumber(vector.y) + "," + ReplayNumber(vector.z);
}

std::optional<engine::Vec3> ReadVector(std::string_view text) {
  const std::vector<std::string> parts = engine::Split(text, ',');
  // Parts after the third are ignored. Fewer than three, or a number that is infinite or NaN,
  // refuse the whole vector.
  if (parts.size() < 3) return std::nullopt;
  engine::Vec3 vector{0};
  for (int axis = 0; axis < 3; ++axis) {
    const std::optional<float> number = engine::ParseFloat(engine::Trim(parts[axis]));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    vector[axis] = *number;
  }
  return vector;
}

}  // namespace

std::string ReplayNumber(float value) {
  if (value == 0) return "0";  // also for -0
  // Large values switch to exponent form: 1.5 stays "1.5", while 12345678 becomes "1.234568E+07".
  return fmt::format("{:.7G}", value);
}

std::string ReplayObjectState::SaveCurStateProperties(int entityIndex, int timePos, const engine::SceneObject& trs,
                                                      int soundInput, int musicInput, int changeBits) {
  std::string line = fmt::format("{};{};", entityIndex, timePos);
  if (changeBits & kReplayChangePosition) AppendVector(line, trs.LocalPosition());
  line += "|";
  if (changeBits & kReplayChangeRotation) AppendVector(line, trs.LocalEuler());
  line += "|";
  if (changeBits & kReplayChangeSound) line += fmt::to_string(soundInput);
  line += "|";
  if (changeBits & kReplayChangeMusic) line += fmt::to_string(musicInput);
  line += "|";
  return line;
}

bool ReplayObjectState::ParsingProperties(int entityIndex, int timePos, std::string_view text) {
  // Earlier values must go first, since an empty field writes nothing. On false, the fields before
  // the bad one are already stored.
  ResetState();
  mEntityIndex = entityIndex;
  mTimePosition = timePos;
  const std::vector<std::string> parts = engine::Split(text, '|');
  if (!parts.empty() && !parts[0].empty()) {
    const std::optional<engine::Vec3> position = ReadVector(parts[0]);
    if (!position) return false;
    changePos = true;
    mVectorPos = *position;
  }
  if (parts.size() > 1 && !parts[1].empty()) {
    const std::optional<engine::Vec3> rotation = ReadVector(parts[1]);
    if (!rotation) return false;
    changeRot = true;
    mVectorRot = *rotation;
  }
  if (parts.size() > 2 && !parts[2].empty()) {
    // Just the part before the first comma counts, so "5,7" reads as 5.
    const std::optional<int> sound = engine::ParseInt(engine::Trim(engine::Split(parts[2], ',')[0]));
    if (!sound) return false;
    soundInput = *sound;
  }
  return true;
}

void ReplayObjectState::SynchronizeProperties(engine::SceneObject& trs) const {
  if (changePos) trs.SetLocalPosition(mVectorPos);
  if (changeRot) trs.SetLocalEuler(mVectorRot);
}

void ReplayObjectState::SyncSoundInput(int& sound, const engine::SceneObject* object) const {
  // With an object, a sample that held no sound gives -1; without an object the result is 0.
  sound = object ? soundInput : 0;
}

void ReplayObjectState::ResetState() {
  // The vectors keep their old values; these two flags decide whether they are used.
  changePos = false;
  changeRot = false;
  soundInput = -1;
  mTimePosition = -1;
  mEntityIndex = -1;
}

}  // namespace game
