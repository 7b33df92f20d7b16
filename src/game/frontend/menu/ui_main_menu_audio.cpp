/*
 * Applies the master volume that a slider gives, and swaps a picture on hover. The slider begins
 * at the saved rate; each later move is passed first to the options screen and then to the audio
 * engine. Nothing is written to the save here.
 */
#include "game/frontend/menu/ui_main_menu_audio.h"

#include "engine/audio/audio.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/range_control.h"
#include "game/frontend/menu/ui_main_menu_option.h"
#include "game/save/game_save_manager.h"

namespace game {

void UIMainMenuAudioComponent::Describe(engine::Type<UIMainMenuAudioComponent>& type) {
  type.Field("ExitSprite", &UIMainMenuAudioComponent::ExitSprite)
      .Field("EnterSprite", &UIMainMenuAudioComponent::EnterSprite)
      .Field("ImgInstance", &UIMainMenuAudioComponent::ImgInstance)
      .Method("HoverEnter", &UIMainMenuAudioComponent::HoverEnter)
      .Method("HoverExit", &UIMainMenuAudioComponent::HoverExit);
}

void UIMainMenuAudioComponent::HoverEnter() {
  if (ImgInstance) ImgInstance->sprite = EnterSprite;
}

void UIMainMenuAudioComponent::HoverExit() {
  if (ImgInstance) ImgInstance->sprite = ExitSprite;
}

void UIMainMenuAudioScroll::Describe(engine::Type<UIMainMenuAudioScroll>& type) {
  type.Field("SoundDBInterval", &UIMainMenuAudioScroll::SoundDBInterval)
      .Field("MainMenuOption", &UIMainMenuAudioScroll::MainMenuOption)
      .Method("ApplyVolumnValue", &UIMainMenuAudioScroll::ApplyVolumnValue)
      .Method("GetCurrentRate", &UIMainMenuAudioScroll::GetCurrentRate);
}

float UIMainMenuAudioScroll::SavedRate() const {
  const GameSaveManager* save = GameSaveManager::Instance();
  const KestrumGameSaveData* record = save ? save->GetSaveData() : nullptr;
  // Without a save record the rate applied last stands in, which is 0 before the first one.
  return record ? record->SoundVolumn : m_fCurrentRate;
}

void UIMainMenuAudioScroll::OnStart() {
  m_scrollBar = Get<engine::RangeControl>();
  if (m_scrollBar) {
    // Set silently and before the listener is added, so that the starting position does not count
    // as a move by the player.
    m_scrollBar->SetValueSilently(SavedRate());
    m_scrollBar->value_changed.Add({this, &UIMainMenuAudioScroll::OnBarMoved});
  }
  ApplyVolumnValue(SavedRate());
  m_bStarted = true;
}

void UIMainMenuAudioScroll::OnEnable() {
  // OnEnable can come before OnStart, when there is no bar to set yet.
  if (m_bStarted && m_scrollBar) m_scrollBar->SetValueSilently(SavedRate());
}

void UIMainMenuAudioScroll::OnBarMoved(float value) {
  if (MainMenuOption) MainMenuOption->SetSoundVolumnRate(value);
  ApplyVolumnValue(value);
}

void UIMainMenuAudioScroll::ApplyVolumnValue(float rate) {
  // With an interval of 60, a rate of 0.33 gives 19.8 and sends 19; the field below keeps the
  // uncut 0.33.
  engine::Audio::Get().SetParameter("Volume", static_cast<float>(VolumeFor(SoundDBInterval, rate)));
  m_fCurrentRate = rate;
}

}  // namespace game
