/*
 * Chooses a level's sound bank by language and loads it at wake or at start, as loadmode says.
 * OnWake stores the name in curr_Bank_Name in both modes, and OnStart and UnLoadBank rely on it.
 */
#include "game/world/sound/sound_bank_loader.h"

#include "engine/audio/audio.h"
#include "game/framework/localization/localization_manager.h"

namespace game {

void SoundBankLoader::Describe(engine::Type<SoundBankLoader>& type) {
  type.Field("loadmode", &SoundBankLoader::loadmode)
      .Field("Bank_Name_CN", &SoundBankLoader::Bank_Name_CN)
      .Field("Bank_Name_EN", &SoundBankLoader::Bank_Name_EN)
      .Field("unload_cn", &SoundBankLoader::unload_cn)
      .Field("unload_en", &SoundBankLoader::unload_en)
      .Field("curr_Bank_Name", &SoundBankLoader::curr_Bank_Name)
      .Method("UnLoadBank", &SoundBankLoader::UnLoadBank);
}

SoundBankLoader* SoundBankLoader::instance() { return engine::Published<SoundBankLoader>().Get(); }

std::string SoundBankLoader::GetLanguage() {
  const LocalizationManager* texts = LocalizationManager::GetInstance();
  // Language id 0 gives Bank_Name_CN; another id, or no localization manager at all, falls back to
  // Bank_Name_EN.
  if (!texts || texts->currentLanguageID != 0) {
    engine::SetActive(unload_cn.Get(), true);
    return Bank_Name_EN;
  }
  engine::SetActive(unload_en.Get(), true);
  return Bank_Name_CN;
}

void SoundBankLoader::OnWake() {
  engine::Published<SoundBankLoader>() = this;
  curr_Bank_Name = GetLanguage();
  if (loadmode == LoadMode::Awake) engine::Audio::Get().LoadBank(curr_Bank_Name);
}

void SoundBankLoader::OnStart() {
  if (loadmode == LoadMode::Start) engine::Audio::Get().LoadBank(curr_Bank_Name);
}

void SoundBankLoader::UnLoadBank() {
  // The stored name is used instead of asking GetLanguage again, so a language switched since wake
  // does not change which bank is unloaded.
  engine::Audio::Get().UnloadBank(curr_Bank_Name);
  engine::LogInfo("Unload {0} SoundBank Success !!!", curr_Bank_Name);
}

}  // namespace game
