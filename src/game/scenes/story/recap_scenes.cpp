/*
 * Plays story cards that each end by loading another scene. The recap loops through ShowText,
 * FadeInText, a button press seen in OnFrame and FadeOutText, which steps CurrentSubtitleIndex and
 * calls ShowText again until the list runs out. TextCardStart needs no input: it is a chain of
 * delayed calls by name, which OnSkip cuts short. Level03Prev waits for a click or a key, then
 * fades and loads. The recap and Level03Prev follow the build order, while TextCardStart names its
 * scene.
 */
#include "game/scenes/story/recap_scenes.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/framework/fader.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

namespace {

void LoadNextOfBuildOrder() {
  if (GlobalManager* global = GlobalManager::Instance()) global->LoadNextScene();
}

}  // namespace

void PreviouslyOnStoryController::Describe(engine::Type<PreviouslyOnStoryController>& type) {
  type.Field("SubtitleList", &PreviouslyOnStoryController::SubtitleList)
      .Field("FadeInTime", &PreviouslyOnStoryController::FadeInTime)
      .Field("FadeOutTime", &PreviouslyOnStoryController::FadeOutTime)
      .Field("BGM", &PreviouslyOnStoryController::BGM)
      .Field("BGMStop", &PreviouslyOnStoryController::BGMStop)
      .Field("SwitchGroupName", &PreviouslyOnStoryController::SwitchGroupName)
      .Field("SwitchNameList", &PreviouslyOnStoryController::SwitchNameList)
      .Field("CurrentSubtitleIndex", &PreviouslyOnStoryController::CurrentSubtitleIndex)
      .Field("IsShowingText", &PreviouslyOnStoryController::IsShowingText)
      .Method("ShowText", &PreviouslyOnStoryController::ShowText)
      .Method("SetText", &PreviouslyOnStoryController::SetText)
      .Method("SetSwitch", &PreviouslyOnStoryController::SetSwitch)
      .Method("PlayBGM", &PreviouslyOnStoryController::PlayBGM)
      .Method("StopBGM", &PreviouslyOnStoryController::StopBGM)
      .Method("FadeInText", &PreviouslyOnStoryController::FadeInText)
      .Method("FadeOutText", &PreviouslyOnStoryController::FadeOutText)
      .Method("LoadNextScene", &PreviouslyOnStoryController::LoadNextScene);
}

void PreviouslyOnStoryController::OnStart() {
  SubtitleGo = object().Find("Subtitle");
  PushFlagGo = object().Find("PushFlag");
  PlayBGM();
  // Index 0 is the switch for the recap itself; LoadNextScene later moves on to index 2.
  SetSwitch(0);
  ShowText();
}

void PreviouslyOnStoryController::ShowText() {
  // The test covers an empty list too, which goes straight to the ending.
  if (CurrentSubtitleIndex < 0 || CurrentSubtitleIndex >= static_cast<int>(SubtitleList.size())) {
    // With this false, OnFrame takes no more presses, so the wait in LoadNextScene cannot be
    // disturbed by another FadeOutText.
    IsShowingText = false;
    StartRoutine(LoadNextScene(), "LoadNextScene");
    return;
  }
  IsShowingText = true;
  // After the first line the text changes while it is faded out, since FadeOutText has finished by
  // then.
  SetText(LocalizedOrKey(SubtitleList[CurrentSubtitleIndex]));
  StartRoutine(FadeInText(), "FadeInText");
}

void PreviouslyOnStoryController::SetText(const std::string& text) {
  engine::Text* shown = SubtitleGo ? SubtitleGo->Get<engine::Text>() : nullptr;
  if (shown) shown->SetText(text);
}

void PreviouslyOnStoryController::SetSwitch(int index) {
  // An index beyond the list leaves the music as it is, so a scene may name fewer than three
  // switches.
  if (index < 0 || index >= static_cast<int>(SwitchNameList.size())) return;
  engine::Audio::Get().SetSwitch(SwitchGroupName, SwitchNameList[index], &object());
}

void PreviouslyOnStoryController::PlayBGM() {
  if (BGM) engine::Audio::Get().PostEvent(BGM, &object());
}

void PreviouslyOnStoryController::StopBGM() {
  if (BGMStop) engine::Audio::Get().PostEvent(BGMStop, &object());
}

engine::Routine PreviouslyOnStoryController::FadeInText() {
  IsFadingIn = true;
  if (SubtitleGo) engine::Tween::FadeTo(SubtitleGo.Get(), 1, {.seconds = FadeInTime});
  // Waits as long as the tween runs, so the flag drops when the line has fully appeared.
  co_await engine::Seconds(FadeInTime);
  IsFadingIn = false;
}

void PreviouslyOnStoryController::OnFrame() {
  // A press counts only between the fades: with FadeInTime 1, one made half a second into the line
  // is ignored.
  const bool waiting = IsShowingText && !IsFadingIn && !IsFadingOut;
  if (PushFlagGo && PushFlagGo->IsActiveSelf() != waiting) PushFlagGo->SetActive(waiting);
  // Only the pad's first button moves the recap on.
  if (waiting && engine::Input::WasPressed(engine::PadControl::South)) StartRoutine(FadeOutText(), "FadeOutText");
}

engine::Routine PreviouslyOnStoryController::FadeOutText() {
  IsFadingOut = true;
  if (SubtitleGo) engine::Tween::FadeTo(SubtitleGo.Get(), 0, {.seconds = FadeOutTime});
  co_await engine::Seconds(FadeOutTime);
  IsFadingOut = false;
  ++CurrentSubtitleIndex;
  ShowText();
}

engine::Routine PreviouslyOnStoryController::LoadNextScene() {
  SetSwitch(2);
  co_await engine::Seconds(6);
  LoadNextOfBuildOrder();
  co_await engine::NextFrame();
}

void PreviouslyOnStoryController::OnDestroy() {
  if (BGMStop) engine::Audio::Get().PostEvent(BGMStop, &object());
  // StopAll takes no object, so it is not limited to the sounds posted on this one.
  engine::Audio::Get().StopAll();
}

void TextCardStart::Describe(engine::Type<TextCardStart>& type) {
  type.Field("TextList", &TextCardStart::TextList)
      .Field("CurrentIndex", &TextCardStart::CurrentIndex)
      .Field("NormalMap", &TextCardStart::NormalMap)
      .Method("ShowStory", &TextCardStart::ShowStory)
      .Method("ShowText", &TextCardStart::ShowText)
      .Method("Boom", &TextCardStart::Boom)
      .Method("BoomIn", &TextCardStart::BoomIn)
      .Method("ToNextScene", &TextCardStart::ToNextScene)
      .Method("OnSkip", &TextCardStart::OnSkip);
}

void TextCardStart::OnStart() { CallRepeatedly("ShowText", 3, 2); }

// Each call reveals one entry, and an empty entry still uses up its turn. With three lines the
// fourth call finds CurrentIndex at 3, ends the repetition and schedules Boom.
void TextCardStart::ShowText() {
  if (CurrentIndex >= static_cast<int>(TextList.size())) {
    CancelCalls("ShowText");
    CallLater("Boom", 2);
    return;
  }
  if (TextList[CurrentIndex]) engine::Tween::FadeTo(TextList[CurrentIndex].Get(), 1, {.seconds = 2});
  ++CurrentIndex;
}

// The fade and the delay both last 2 seconds, so BoomIn comes when the picture has faded. From the
// last ShowText to ToNextScene it takes 2 + 2 + 4 = 8 seconds.
void TextCardStart::Boom() {
  if (NormalMap) engine::Tween::FadeTo(NormalMap.Get(), 0, {.seconds = 2});
  CallLater("BoomIn", 2);
}

void TextCardStart::BoomIn() { CallLater("ToNextScene", 4); }

void TextCardStart::ToNextScene() { Initiate::Fade("Level2_Ozrin", engine::kBlack, 2); }

void TextCardStart::OnSkip() {
  // Drops the pending calls first; otherwise a waiting ShowText or Boom would still fire beside
  // the call scheduled below.
  CancelCalls();
  for (const auto& line : TextList) {
    if (auto* text = line ? line->Get<engine::Text>() : nullptr) text->SetAlpha(1);
  }
  CallLater("ToNextScene", 1);
}

void Level03Prev::Describe(engine::Type<Level03Prev>& type) {
  type.Field("TextGo", &Level03Prev::TextGo)
      .Field("TitleGo", &Level03Prev::TitleGo)
      .Field("WaitTime", &Level03Prev::WaitTime)
      .Field("FadeOutTime", &Level03Prev::FadeOutTime)
      .Field("FadeOut", &Level03Prev::FadeOut)
      .Method("FadeOutText", &Level03Prev::FadeOutText);
}

void Level03Prev::OnFrame() {
  if (FadeOut) return;
  // IsHeld is also true for a button that was already down when the card opened.
  if (engine::Input::IsHeld(engine::MouseButton::Left) || engine::Input::WasAnyKeyPressed()) {
    StartRoutine(FadeOutText(), "FadeOutText");
  }
}

engine::Routine Level03Prev::FadeOutText() {
  // Stays set from here on, so further clicks do not start a second fade and load.
  FadeOut = true;
  co_await engine::Seconds(WaitTime);
  for (engine::SceneObject* shown : {TextGo.Get(), TitleGo.Get()}) {
    // The field is an int and needs the cast, because braces allow no narrowing to float.
    if (shown) engine::Tween::FadeTo(shown, 0, {.seconds = static_cast<float>(FadeOutTime)});
  }
  co_await engine::Seconds(FadeOutTime);
  LoadNextOfBuildOrder();
}

}  // namespace game
