#pragma once

#include <optional>
#include <string>

#include "engine/input/filtered_direction.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

class Title;

/// An item of the title's menu.
class MenuItemUI final : public engine::Component {
 public:
  static void Describe(engine::Type<MenuItemUI>& type);
  /// Shows the selection picture exactly while this item has the title's focus.
  void ToggleSelect();

  engine::Ref<MenuItemUI> UpItem;
  engine::Ref<MenuItemUI> DownItem;
  int LanguageIndex = 0;
  engine::Ref<engine::Image> SelectImage;
};

/// The title: a logo and a blinking tip; any input starts a new game and moves on.
class Title final : public engine::Component {
 public:
  enum TitleMode { TitleMode_Initial, TitleMode_Language, TitleMode_ToGame };

  static void Describe(engine::Type<Title>& type);
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  static Title* GetInstance();
  void GoToNextScene();

  engine::Ref<GameSaveAndLoadComponent> saveAndLoad;
  engine::Ref<engine::SceneObject> LogoGo;
  engine::Ref<engine::SceneObject> TipGo;
  engine::Ref<engine::SceneObject> LanguageGo;
  float FadeOutTime = 3;
  float GapTime = 2;
  int StartLevelID = 0;
  std::string NextSceneName;
  float currentTime = 0;
  bool end = false;
  TitleMode CurrentTitleMode = TitleMode_Initial;
  engine::Ref<MenuItemUI> FocusedMenuUI;

 private:
  engine::Routine FadeOut();

  std::optional<engine::FilteredDirection> direction_;
};

}  // namespace game
