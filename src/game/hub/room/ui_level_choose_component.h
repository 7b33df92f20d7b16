#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "game/hub/typed_level_choice.h"

namespace engine {
class Frame;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The typed level choice of the 2D room.
class UILevelChooseComponent final : public TypedLevelChoice {
 public:
  static void Describe(engine::Type<UILevelChooseComponent>& type);

  void OnBtnClickEnterLevel();
  void OnBtnFinishClick();

  /// Raised once a typed level has been marked played and the choice has closed, so that the room can say so.
  engine::Event<> Finished;
  /// Raised when either button is pressed on a text that names no level, which is otherwise ignored.
  engine::Event<> Refused;
};

/// The headphone notice and the language choice before the desk.
class UILanguageComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UILanguageComponent>& type);

  void ShowText();
  void ShowLanguage();
  /// 0 Chinese, 1 English; not saved.
  void ChangeLanguage(int language);
  void OnStart() override;

  engine::Ref<engine::Text> TextHeadPhoneNotify;
  std::string KeyTextContent;
  engine::Ref<engine::SceneObject> BtnLanguageCHN, BtnLanguageENG, NotifyHeadphone, ObjDesk;
};

/// A bar filled between two fractions of its width.
class ImageFillTwoSide final : public engine::Component {
 public:
  static void Describe(engine::Type<ImageFillTwoSide>& type);
  void OnFrame() override;

  float StartPos = 0;
  float EndPos = 1;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Frame> rectangle;
};

}  // namespace game
