#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
class WorldText;
}  // namespace engine

namespace game {

/// Shows the text of one key on the text widget beside it.
class LocalizationUIText final : public engine::Component {
 public:
  static void Describe(engine::Type<LocalizationUIText>& type);

  /// Applies the text the first time; later calls do nothing.
  void ResetText();
  bool IsReset() const { return m_bReset; }
  /// The callback runs after every refresh.
  void RegisteTextReset(engine::Callback<> callback) { m_acCache.Add(std::move(callback)); }
  void RegisterChangeCallback();
  std::string GetText() const;

  std::string key;
  /// Whether it follows changes of language.
  bool RegisteLocalizationMgr = false;

 private:
  void OnEnable() override;
  void OnStart() override;
  void CheckContent() override;

  void Init();
  void _resetText();

  engine::Ref<engine::Text> textUI;
  engine::Ref<engine::WorldText> textMesh;
  bool m_bReset = false;
  engine::CallbackList<> m_acCache;
};

}  // namespace game
