#pragma once

#include <string>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace game {

/// A two-stage intro card with a dial sound per stage; the player moves on with any input.
class TitleIntro final : public engine::Component {
 public:
  enum TitleIntroMod { TitleMode_Initial, TitleMode_StageOne, TitleMode_ToGame };

  static void Describe(engine::Type<TitleIntro>& type);
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  static TitleIntro* GetInstance();
  void GoToNextScene();

  engine::Ref<engine::SceneObject> LogoGo;
  float FadeOutTime = 3;
  float GapTime = 2;
  engine::Ref<engine::SceneObject> GroupOne;
  engine::Ref<engine::SceneObject> GroupTwo;
  float GapTimeWithStage = 1;
  engine::SoundId evtFirstDial;
  engine::SoundId evtSecondDial;
  int Scene3dIndex = 0;
  engine::Ref<engine::SceneObject> PlaySoundObject;
  float currentGapTime = 0;
  bool end = false;
  TitleIntroMod CurrentTitleMode = TitleMode_Initial;

 private:
  void Dial(const engine::SoundId& event);
  engine::Routine FadeOut();
};

/// A timed intro card: one voice with its text, then the next scene by itself.
class TitleIntro_v2 final : public engine::Component {
 public:
  static void Describe(engine::Type<TitleIntro_v2>& type);
  void OnStep() override;
  void GoToNextScene();

  engine::SoundId evtFirstDial;
  engine::Ref<engine::SceneObject> PlaySoundObject;
  float TimeToPlayVoice = 0;
  float TimeToEndScene = 0;
  engine::Ref<engine::Text> TxtVoiceContext;
  float FadeOutTime = 0;
  int Scene3dIndex = 0;
  std::string TagVoiceContext;
  float m_fCurrentTimeToPlayVoice = 0;
  bool m_bPlayOnce = false;
  bool m_bVoiceFinished = false;
  float m_fTimeAfterVoiceFinished = 0;

 private:
  void OnVoiceNotice(const engine::SoundNotice& notice);
  engine::Routine FadeOut();
};

}  // namespace game
