#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
class Texture;
}  // namespace engine

namespace game {

/// One poster of the DLC menu's carousel. It waits on the right, stands in the middle or waits on the left, and drives
/// its animator's four bools to move between those places.
class UIMainMenuDlcPosterElement final : public engine::Component {
 public:
  enum class DLCPosterState {
    PosterState_None,
    PosterState_Pause_RightIdle,
    PosterState_Pause_Middle,
    PosterState_Pause_LeftIdle
  };

  static void Describe(engine::Type<UIMainMenuDlcPosterElement>& type);

  void OnEnable() override { FirstUse(); }
  void OnStart() override;
  void OnFrame() override;

  void PlayElementPauseMiddle();
  void PlayElementPauseLeft();
  void PlayElementPauseRight();
  void PlayElementNone();
  /// On to the next chapter set: the right one comes to the middle, the middle one goes left.
  void PosterMoveLeft();
  /// Back to the previous chapter set.
  void PosterMoveRight();
  /// An image named "FreeDLCMaskImage" under the poster that follows its colour and picture.
  void CreateMaskImage();

  DLCPosterState State() const { return m_curPosterState; }
  bool IsWatching() const { return m_bAnimationPlaying; }

  bool booPlay = false, booPlayIn = false, booPlayMiddle = false, booPlayReverse = false;
  std::string NameOfAnimationNone, NameOfAnimationRightIdle, NameOfAnimationMiddle, NameOfAnimationLeftIdle;
  std::string NameOfPlayIn, NameOfPlayOut, NameOfReversePlayIn, NameOfReversePlayOut;
  std::string ParamImg_play = "play", ParamImg_in = "in", ParamImg_middle = "middle", ParamImg_reverse = "reverse";
  engine::Ref<engine::Texture> sprite;
  engine::Ref<engine::Animator> m_animator;
  engine::Ref<engine::Image> m_imgPoster;
  engine::Ref<engine::Image> mask;
  bool m_bDebugTest = false;
  bool m_bInit = false;

 private:
  /// Longest wait for the animator before the picture shows anyway.
  static constexpr float kAnimatorGuardSeconds = 3;
  static constexpr float kPictureDelay = 0.15f;

  void FirstUse();
  void SetParams(bool play, bool in, bool middle, bool reverse);
  void Show(DLCPosterState state);
  engine::Routine ShowPicture();

  DLCPosterState m_curPosterState = DLCPosterState::PosterState_None;
  bool m_bAnimationPlaying = false;
};

}  // namespace game
