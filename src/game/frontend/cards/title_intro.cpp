/*
 * Drives two kinds of intro card. One waits for the player: it goes through two groups of objects,
 * with a minimum time before input counts in each, and then fades out. The other runs on time
 * alone: it plays a voice with its text, waits for the end notice and then for a set pause. Both
 * finish by requesting a scene by its index.
 */
#include "game/frontend/cards/title_intro.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "game/framework/fader.h"
#include "game/framework/localization/localization_manager.h"
#include "game/frontend/cards/card_input.h"

namespace game {

void TitleIntro::Describe(engine::Type<TitleIntro>& type) {
  type.Field("LogoGo", &TitleIntro::LogoGo)
      .Field("FadeOutTime", &TitleIntro::FadeOutTime)
      .Field("GroupOne", &TitleIntro::GroupOne)
      .Field("GroupTwo", &TitleIntro::GroupTwo)
      .Field("GapTimeWithStage", &TitleIntro::GapTimeWithStage)
      .Field("evtFirstDial", &TitleIntro::evtFirstDial)
      .Field("evtSecondDial", &TitleIntro::evtSecondDial)
      .Field("Scene3dIndex", &TitleIntro::Scene3dIndex)
      .Field("PlaySoundObject", &TitleIntro::PlaySoundObject)
      .Field("CurrentTitleMode", &TitleIntro::CurrentTitleMode)
      .Method("GoToNextScene", &TitleIntro::GoToNextScene);
}

void TitleIntro::OnWake() { engine::Published<TitleIntro>() = this; }

TitleIntro* TitleIntro::GetInstance() { return engine::Published<TitleIntro>().Get(); }

void TitleIntro::Dial(const engine::SoundId& event) {
  // An unset event stays silent, and without a sound object the card itself is the source.
  if (event) engine::Audio::Get().PostEvent(event, PlaySoundObject ? PlaySoundObject.Get() : &object());
}

void TitleIntro::OnStart() {
  CurrentTitleMode = TitleMode_Initial;
  Dial(evtFirstDial);
}

void TitleIntro::OnFrame() {
  if (end) return;
  currentGapTime += engine::DeltaTime();
  switch (CurrentTitleMode) {
    case TitleMode_Initial:
      // Time and input must come together in one frame: with a GapTimeWithStage of 1, a key
      // pressed at 0.5 seconds is ignored and not kept for later.
      if (currentGapTime < GapTimeWithStage || !AnyCardInput()) return;
      if (GroupOne) GroupOne->SetActive(false);
      if (GroupTwo) GroupTwo->SetActive(true);
      // Without this reset the second stage could end on the very next frame, since a mouse button
      // still held counts as input.
      currentGapTime = 0;
      Dial(evtSecondDial);
      CurrentTitleMode = TitleMode_StageOne;
      return;
    case TitleMode_StageOne:
      if (currentGapTime < GapTimeWithStage || !AnyCardInput()) return;
      if (GroupTwo) GroupTwo->SetActive(false);
      CurrentTitleMode = TitleMode_ToGame;
      return;
    case TitleMode_ToGame:
      StartRoutine(FadeOut(), "FadeOut");
      // Keeps later frames from starting the routine again.
      end = true;
      return;
  }
}

engine::Routine TitleIntro::FadeOut() {
  if (LogoGo) engine::Tween::FadeTo(LogoGo.Get(), 0, {.seconds = FadeOutTime});
  // Waits one second longer than the logo takes to fade.
  co_await engine::Seconds(FadeOutTime + 1);
  GoToNextScene();
}

void TitleIntro::GoToNextScene() { Initiate::Fade(Scene3dIndex, engine::kBlack, 2); }

void TitleIntro_v2::Describe(engine::Type<TitleIntro_v2>& type) {
  type.Field("evtFirstDial", &TitleIntro_v2::evtFirstDial)
      .Field("PlaySoundObject", &TitleIntro_v2::PlaySoundObject)
      .Field("TimeToPlayVoice", &TitleIntro_v2::TimeToPlayVoice)
      .Field("TimeToEndScene", &TitleIntro_v2::TimeToEndScene)
      .Field("TxtVoiceContext", &TitleIntro_v2::TxtVoiceContext)
      .Field("FadeOutTime", &TitleIntro_v2::FadeOutTime)
      .Field("Scene3dIndex", &TitleIntro_v2::Scene3dIndex)
      .Field("TagVoiceContext", &TitleIntro_v2::TagVoiceContext)
      .Field("m_bPlayOnce", &TitleIntro_v2::m_bPlayOnce)
      .Method("GoToNextScene", &TitleIntro_v2::GoToNextScene);
}

void TitleIntro_v2::OnStep() {
  if (!m_bPlayOnce) {
    // Time is added after this test, so a TimeToPlayVoice of 0 plays on the first step.
    if (m_fCurrentTimeToPlayVoice >= TimeToPlayVoice) {
      engine::SceneObject* on = PlaySoundObject ? PlaySoundObject.Get() : &object();
      // A voice that cannot be played counts as heard, so that the card still moves on.
      const engine::PlayingId playing =
          evtFirstDial
              ? engine::Audio::Get().PostEvent(
                    evtFirstDial, on, engine::Callback<const engine::SoundNotice&>(this, &TitleIntro_v2::OnVoiceNotice))
              : 0;
      if (!playing) m_bVoiceFinished = true;
      if (TxtVoiceContext) {
        const LocalizationManager* words = LocalizationManager::Instance();
        // Without a localization manager the tag itself is shown. The text is set before its
        // object is switched on, so old text does not appear.
        TxtVoiceContext->SetText(words ? words->GetText(TagVoiceContext) : TagVoiceContext);
        TxtVoiceContext->object().SetActive(true);
      }
      m_bPlayOnce = true;
    }
    m_fCurrentTimeToPlayVoice += engine::DeltaTime();
  }
  if (!m_bVoiceFinished) return;
  m_fTimeAfterVoiceFinished += engine::DeltaTime();
  if (m_fTimeAfterVoiceFinished >= TimeToEndScene) {
    // Clearing the flag stops the count above, so that later steps do not start the routine again.
    m_bVoiceFinished = false;
    StartRoutine(FadeOut(), "FadeOut");
  }
}

void TitleIntro_v2::OnVoiceNotice(const engine::SoundNotice& notice) {
  // Other kinds of notice are ignored. The flag is all that changes here; OnStep does the waiting
  // and the leaving.
  if (notice.kind == engine::SoundNotice::Kind::End) m_bVoiceFinished = true;
}

engine::Routine TitleIntro_v2::FadeOut() {
  // No tween runs here: with a TimeToEndScene of 2 and a FadeOutTime of 1, the scene is requested
  // about 3 seconds after the voice ends.
  co_await engine::Seconds(FadeOutTime);
  GoToNextScene();
}

void TitleIntro_v2::GoToNextScene() { Initiate::Fade(Scene3dIndex, engine::kBlack, 2); }

}  // namespace game
