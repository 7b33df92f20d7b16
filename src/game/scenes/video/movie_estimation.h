#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RawImage;
}

namespace game {

class Input_MovieEstimationScene;
class KestrumGameSaveData;
class UIPressAnyKeyComponent;

/// The scene that shows the prepared video after a level or an ending.
class MovieEstimationComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<MovieEstimationComponent>& type);
  MovieEstimationComponent();
  ~MovieEstimationComponent() override;
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  engine::Ref<engine::RawImage> ImgForVideo;
  bool IsBeginPlay = false;
  /// The scene's menu buttons: hidden from the moment its film begins, as the chain's later films and the credits
  /// follow in this scene until it is left, whatever opens or closes a panel of the menu meanwhile.
  std::vector<engine::Ref<engine::SceneObject>> MenuButtons;

 private:
  /// Plays the video once it is prepared, or lets one that cannot be shown count as ended.
  void TryBegin();
  void HideMenuButtonsOverTheFilm();

  std::unique_ptr<Input_MovieEstimationScene> m_inputModule;
};

/// The movie scene's skip prompt, offered once the story has been finished.
class MovieEstimationCanvas final : public engine::Component {
 public:
  static void Describe(engine::Type<MovieEstimationCanvas>& type);
  void OnStart() override;
  void OnFrame() override;

  void InitCallBack(KestrumGameSaveData* record, bool success);
  void SetShowSkipState();

  engine::Ref<engine::SceneObject> TxtShowSkip;
  engine::Ref<engine::SceneObject> MainWindowOB;
  engine::Ref<engine::SceneObject> DoubleCheckOb;
  bool m_bShowSkip = false;
  std::string lastURL;

 private:
  void _OverVideo();

  engine::Ref<UIPressAnyKeyComponent> m_pressAnyKey;
};

}  // namespace game
