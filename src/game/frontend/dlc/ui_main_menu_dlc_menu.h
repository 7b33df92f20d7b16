#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Button;
class Director;
class Image;
class Text;
}  // namespace engine

namespace game {

class Input_DLC;
class Input_DLCCheckBox;
class UIButtonAndText;
class UICreditComponent;
class UIMainMenuComponent;
class UIMainMenuDlcAnimation;
class UIMainMenuDlcCheckbox;
class UIMainMenuDoubleCheck;
class UIMainMenuSelectLevel;
struct KestrumDLCData;

/// The start menu's page of DLC chapter sets: a poster, the set's names and up to four buttons by its progress
/// (continue, new game, level select, credits), paged left and right through the sets on offer.
class UIMainMenuDLCMenu final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuDLCMenu>& type);

  void OnEnable() override;
  void OnDisable() override;

  /// The id is only logged.
  void OpenDlcMenu(std::uint32_t dlcid);
  void OnClickLeftBtn();
  void OnClickRightBtn();
  void PlayLeftButtonPlayable();
  void PlayRightButtonPlayable();
  void OnClickDLCContinue();
  void OnClickDLCNewGame();
  /// Asks first when a level of the set has been played.
  void DlcNewGame();
  void _OnStartmenuNewGame();
  /// The second set's first video is ready: its new game starts, once for each request.
  void ReadyDLCVideoComplete();
  void OnClickCancel();
  void OnClickDLCSelectLevel();
  void OnClickDLCCredits();
  void OnClickBackToMenu();
  /// Loads the bundles of the set on show.
  bool OnDlcInstalled();

  /// The set on show, or null.
  const KestrumDLCData* ShownDlc() const;
  const std::vector<std::uint32_t>& ListedDlcs() const { return m_LstDlcData; }

  engine::Ref<engine::Text> DLCSN, DLCName;
  engine::Ref<UIMainMenuComponent> MainMenu;
  engine::Ref<UIMainMenuSelectLevel> MenuSelect;
  engine::Ref<UIMainMenuDoubleCheck> DoubleCheckCom;
  std::string TagNewGameDesc;
  engine::Ref<engine::SceneObject> SubObjectGroup, DlcMenuCloseBtn;
  std::vector<engine::Ref<UIButtonAndText>> LstBtns;
  engine::Event<> EventOnClickContinue, EventOnClickNew, EventOnClickSelect, EventOnClickCredits;
  std::string TagNewGameText, TagContinueText, TagSelectText, TagCreditsText;
  engine::Ref<UICreditComponent> CreditCom;
  engine::Ref<engine::Button> BtnBackMenu;
  engine::Ref<engine::Button> LeftPageButton, RightPageButton;
  std::uint32_t m_dlcData = 0;
  bool m_bFirstInit = false;
  /// True only while the second set's video-ready call runs; the start-up scene starts its new game only then.
  bool DLC2VideoPrepared = false;
  engine::Ref<engine::Director> PBRight, PBLeft;
  engine::Ref<UIMainMenuDlcAnimation> MenuDlcAnim;
  engine::Ref<UIMainMenuDlcCheckbox> DlcCheckbox;
  engine::Ref<engine::Image> ImageButtons;

 private:
  enum class Role { Continue, New, Select, Credits };

  void _setDlcData(std::uint32_t appid);
  void _loadAssetBundle(std::uint32_t appid);
  void _checkResLoaded(std::uint32_t appid);
  void _acSceneLoaded(std::uint32_t appid);
  void _acResLoaded(std::uint32_t appid);
  void _showButtonLogic();
  void HideSlots();
  void ShowSlot(int slot, Role role);
  void Page(int step);
  void ShowSubMenu(bool show);
  void EnableBack(bool enable);

  std::vector<std::uint32_t> m_LstDlcData;
  std::shared_ptr<Input_DLC> input;
  /// A second-set new game waits for its video.
  bool m_bWaitingDlc2Video = false;
};

/// What a DLC new game asks while the base game's first-play guide is not done: the tutorial, the DLC, or neither.
class UIMainMenuDlcCheckbox final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuDlcCheckbox>& type);

  void OnEnable() override;
  void OnDisable() override;

  void OnClickTutorial();
  void OnClickDlc();
  void OnClickCancel();

  engine::Ref<UIMainMenuDLCMenu> DlcMenu;
  engine::Ref<UIMainMenuComponent> MainMenuCom;

 private:
  std::shared_ptr<Input_DLCCheckBox> input;
};

}  // namespace game
