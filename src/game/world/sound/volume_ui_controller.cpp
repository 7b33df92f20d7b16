/*
 * Runs the volume slider behind a speaker icon. A changed slider goes through OnVolumeChanged to
 * ApplyVolumnValue, which makes the rate audible with _setRTPCValue and then writes it to the
 * save; the icon is redrawn last. In the other direction, the saved rate is put back into the
 * slider at start, on opening and by the two refresh methods, of which only RefreshVolumeValue
 * also changes what is heard.
 */
#include "game/world/sound/volume_ui_controller.h"

#include "engine/audio/audio.h"
#include "engine/render/texture.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/framework/global_manager.h"
#include "game/save/game_save_manager.h"

namespace game {
namespace {

// Null without a save manager or without save data; callers then skip the record or use another
// value.
KestrumGameSaveData* SaveRecord() {
  const GameSaveManager* save = GameSaveManager::GetInstance();
  return save ? save->GetSaveData() : nullptr;
}

}  // namespace

void VolumeUIController::Describe(engine::Type<VolumeUIController>& type) {
  type.Field("volumePb", &VolumeUIController::volumePb)
      .Field("SoundDBInterval", &VolumeUIController::SoundDBInterval)
      .Field("MuteSprite", &VolumeUIController::MuteSprite)
      .Method("OnVolumeChanged", &VolumeUIController::OnVolumeChanged)
      .Method("ApplyVolumnValue", &VolumeUIController::ApplyVolumnValue)
      .Method("RefreshVolumeValue", &VolumeUIController::RefreshVolumeValue)
      .Method("RefreshVolumShowUIValue", &VolumeUIController::RefreshVolumShowUIValue)
      .Method("GetCurrentRate", &VolumeUIController::GetCurrentRate);
}

void VolumeUIController::OnStart() {
  selfImage = Get<engine::Image>();
  // The normal icon has to be remembered before ShowIconFor can replace it with the mute icon.
  if (selfImage) OriginSprite = selfImage->sprite;
  if (!MuteSprite) {
    if (GlobalManager* global = GlobalManager::GetInstance()) {
      MuteSprite = global->LoadResourceFromMgr<engine::Texture>("imgfinuiex", "timebar/icon_10_1", ".png", "ImgFinUIEx",
                                                                "StreamingAssets/AssetBundles/");
    }
  }
  if (!volumePb) return;
  volumePb->object().SetActive(false);
  if (const KestrumGameSaveData* record = SaveRecord()) volumePb->SetValueSilently(record->SoundVolumn);
  ShowIconFor(volumePb->GetValue());
  // The handler that closes the slider after a drag is added only when the slider has no
  // EventTrigger yet.
  if (!volumePb->Get<engine::EventTrigger>()) {
    volumePb->object()
        .Add<engine::EventTrigger>()
        .On(engine::UiEvent::EndDrag)
        .Add({this, &VolumeUIController::OnVolumSliderExit});
  }
}

void VolumeUIController::ShowIconFor(float rate) {
  if (!selfImage) return;
  if (rate != 0) {
    selfImage->sprite = OriginSprite;
  } else if (MuteSprite) {
    selfImage->sprite = MuteSprite;
  }
}

void VolumeUIController::OnPointerEnter(const engine::PointerEvent& /*event*/) {
  engine::LogInfo("game objec 'voice' enter");
}

void VolumeUIController::OnPointerExit(const engine::PointerEvent& /*event*/) {
  engine::LogInfo("game object 'voice' exit");
}

void VolumeUIController::OnPointerClick(const engine::PointerEvent& /*event*/) {
  if (!volumePb) return;
  const bool open = !volumePb->object().IsActiveSelf();
  volumePb->object().SetActive(open);
  // The slider is set from the save only when it opens, so it shows a rate that was changed
  // elsewhere in the meantime.
  if (const KestrumGameSaveData* record = SaveRecord(); open && record) volumePb->SetValueSilently(record->SoundVolumn);
}

void VolumeUIController::OnVolumeChanged() {
  if (!volumePb) return;
  ApplyVolumnValue(volumePb->GetValue());
  ShowIconFor(volumePb->GetValue());
}

void VolumeUIController::ApplyVolumnValue(float fRate) {
  // The rate is heard even when there is no record to save it in.
  _setRTPCValue(fRate);
  KestrumGameSaveData* record = SaveRecord();
  if (!record) return;
  record->SoundVolumn = fRate;
  // The manager needs no null test here, because SaveRecord returns a record only when the manager
  // exists.
  GameSaveManager::GetInstance()->ExecuteSaveData();
}

void VolumeUIController::_setRTPCValue(float fRate) {
  engine::Audio& audio = engine::Audio::Get();
  audio.MuteBackgroundMusic(fRate == 0);
  // The product is cut to a whole number: at an interval of 60, a rate of 0.5 gives 30 and 0.99
  // gives 59. A rate of 0.01 gives 0 as well, but the music is muted only at a rate of exactly 0.
  audio.SetParameter("Volume", static_cast<float>(static_cast<int>(SoundDBInterval * fRate)));
  m_fCurrentRate = fRate;
}

void VolumeUIController::RefreshVolumeValue() {
  const KestrumGameSaveData* record = SaveRecord();
  // Without a record, the rate last heard is applied again.
  const float rate = record ? record->SoundVolumn : m_fCurrentRate;
  if (volumePb) volumePb->SetValueSilently(rate);
  _setRTPCValue(rate);
}

void VolumeUIController::RefreshVolumShowUIValue() {
  if (const KestrumGameSaveData* record = SaveRecord(); record && volumePb)
    volumePb->SetValueSilently(record->SoundVolumn);
}

void VolumeUIController::OnVolumSliderExit(const engine::PointerEvent& /*event*/) {
  if (volumePb) volumePb->object().SetActive(false);
}

}  // namespace game
