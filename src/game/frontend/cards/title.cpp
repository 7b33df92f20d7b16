/*
 * Runs the title card: it blinks the tip until input comes, then starts a fade-out that ends by
 * requesting the next scene. The mode and the end flag carry the state from frame to frame. The
 * title publishes itself on waking, and menu items look it up there to see whether they have the
 * focus. Progress is reset just before the scene change.
 */
#include "game/frontend/cards/title.h"

#include "engine/animation/tween.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/framework/fader.h"
#include "game/framework/global_data.h"
#include "game/frontend/cards/card_input.h"
#include "game/timeline/coverage/player_collect_voice_data.h"

namespace game {

void MenuItemUI::Describe(engine::Type<MenuItemUI>& type) {
  type.Field("UpItem", &MenuItemUI::UpItem)
      .Field("DownItem", &MenuItemUI::DownItem)
      .Field("LanguageIndex", &MenuItemUI::LanguageIndex)
      .Field("SelectImage", &MenuItemUI::SelectImage)
      .Method("ToggleSelect", &MenuItemUI::ToggleSelect);
}

void MenuItemUI::ToggleSelect() {
  if (!SelectImage) return;
  const Title* title = Title::GetInstance();
  // Without a title the picture is hidden, as no item can have the focus.
  SelectImage->object().SetActive(title && title->FocusedMenuUI.Get() == this);
}

void Title::Describe(engine::Type<Title>& type) {
  type.Field("saveAndLoad", &Title::saveAndLoad)
      .Field("LogoGo", &Title::LogoGo)
      .Field("TipGo", &Title::TipGo)
      .Field("LanguageGo", &Title::LanguageGo)
      .Field("FadeOutTime", &Title::FadeOutTime)
      .Field("GapTime", &Title::GapTime)
      .Field("StartLevelID", &Title::StartLevelID)
      .Field("NextSceneName", &Title::NextSceneName)
      .Field("CurrentTitleMode", &Title::CurrentTitleMode)
      .Field("FocusedMenuUI", &Title::FocusedMenuUI)
      .Field("end", &Title::end)
      .Method("GoToNextScene", &Title::GoToNextScene);
}

void Title::OnWake() { engine::Published<Title>() = this; }

Title* Title::GetInstance() { return engine::Published<Title>().Get(); }

void Title::OnStart() {
  direction_.emplace(0.5f);
  // The mode is a described field, so a value set from outside before the start is overwritten
  // here.
  CurrentTitleMode = TitleMode_Initial;
  if (LanguageGo) LanguageGo->SetActive(false);
}

void Title::OnFrame() {
  if (end) return;
  if (CurrentTitleMode == TitleMode_Initial) {
    if (AnyCardInput()) {
      if (TipGo) TipGo->SetActive(false);
      CurrentTitleMode = TitleMode_ToGame;
    }
    // With the default GapTime of 2 the tip changes about every two seconds, so a full blink takes
    // about four.
    if (currentTime >= GapTime) {
      if (TipGo) TipGo->SetActive(!TipGo->IsActive());
      currentTime = 0;
    }
    currentTime += engine::DeltaTime();
  } else if (CurrentTitleMode == TitleMode_ToGame) {
    if (LanguageGo) LanguageGo->SetActive(false);
    StartRoutine(FadeOut(), "FadeOut");
    // From now on OnFrame returns at once; otherwise each frame would start another fade-out.
    end = true;
  }
}

engine::Routine Title::FadeOut() {
  if (LogoGo) engine::Tween::FadeTo(LogoGo.Get(), 0, {.seconds = FadeOutTime});
  // The wait outlasts the logo's fade by a second: 4 seconds with the default of 3.
  co_await engine::Seconds(FadeOutTime + 1);
  GoToNextScene();
}

void Title::GoToNextScene() {
  if (saveAndLoad) saveAndLoad->NewGame();
  GlobalData::LastLevelID() = StartLevelID;
  GlobalData::ClearSceneTimesData(true);
  // Voice data is reset only where a file exists, and a failed write is logged without holding up
  // the scene change.
  if (engine::FileExists(PlayerCollectVoiceData::FilePath())) {
    PlayerCollectVoiceData fresh;
    fresh.InitCollectVoiceData();
    if (!fresh.WriteToFile()) engine::LogError("cannot reset {}", PlayerCollectVoiceData::FilePath());
  }
  Initiate::Fade(NextSceneName, engine::kBlack, 2);
}

}  // namespace game
