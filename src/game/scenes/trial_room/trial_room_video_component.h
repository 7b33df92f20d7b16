#pragma once

#include "engine/scene/component.h"

namespace game {

/// Plays the trial room's videos.
class TrialRoomVideoComponent final : public engine::Component {
 public:
  // TODO: bodies
  void RegisteVideo(engine::Callback<> /*acVideoReady*/, engine::Callback<> /*acVideoFinish*/) {}
  void StartToPrepareVideo(int /*nLevelID*/) {}
  void PlayVideo() {}
};

}  // namespace game
