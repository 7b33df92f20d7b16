#pragma once

#include <string>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace game {

class UIVideoPlayerComponent;

/// The credit movie: one video with the credits music; any key ends it, once, and the game goes to the start menu.
class UICreditVideo final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditVideo>& type);
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnClickCloseBtn();
  void Resume_Or_Pause_VideoAndSound(bool pause);
  bool IsFinished() const { return m_bFinished; }

  std::string PathOfCreditVideo;
  engine::Ref<UIVideoPlayerComponent> VideoPlayCom;
  std::string Music_Control_Credit_Group, Music_Control_Credit_StartState, Music_Control_Credit_EndState;
  engine::SoundId UIEventCreditStart;
  engine::Ref<engine::SceneObject> optionBG;
  bool optionBGOriginActive = false;
  engine::Ref<UIVideoPlayerComponent> creditVideoPlay;

 private:
  void _readyVideo();
  void _finishVideo();
  void _creditVideoError() { _finishVideo(); }
  engine::SceneObject* MusicObject();

  bool m_bKeyEnded = false;
  bool m_bFinished = false;
};

}  // namespace game
