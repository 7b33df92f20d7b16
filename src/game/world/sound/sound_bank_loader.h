#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Loads a level's dialogue in the player's language.
class SoundBankLoader final : public engine::Component {
 public:
  enum class LoadMode { Awake, Start };

  static void Describe(engine::Type<SoundBankLoader>& type);
  /// The one that woke last; null in a scene without one.
  static SoundBankLoader* instance();

  void OnWake() override;
  void OnStart() override;

  /// The bank of the current language. It also activates the object that unloads the other.
  std::string GetLanguage();
  void UnLoadBank();

  LoadMode loadmode = LoadMode::Awake;
  std::string Bank_Name_CN, Bank_Name_EN;
  engine::Ref<engine::SceneObject> unload_cn, unload_en;
  std::string curr_Bank_Name;
};

}  // namespace game
