#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Texture;
}  // namespace engine

namespace game {

struct KestrumDLCData;
class UIButtonGroupComponent;
class UIMainMenuComponent;
class UIMainMenuDoubleCheck;

/// The list of the base game's levels, or of one DLC's, from which the player starts a level again, keeping or clearing
/// what was named and answered in it.
class UIMainMenuSelectLevel final : public engine::Component {
 public:
  static void Describe(engine::Type<UIMainMenuSelectLevel>& type);
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { isFromDlcMenu = false; }

  void OpenBaseLevelUI();
  void OpenDLCLevelUI(const KestrumDLCData* dlc);
  /// Asks whether to clear the entry's data; both answers start the level. Entries count from 1.
  void OnClickLevel(int entry);
  void OnClickLevel01() { OnClickLevel(1); }
  void OnClickLevel02() { OnClickLevel(2); }
  void OnClickLevel03() { OnClickLevel(3); }
  void OnClickLevel04() { OnClickLevel(4); }
  void OnClickLevel05() { OnClickLevel(5); }
  /// Starts the entry's level; with `remove`, clears its names, answers and comments first.
  void GotoEntry(int entry, bool remove);
  // The dialog's two answers for each entry: clear its data first, or keep it.
  void _gotoLevel1Remove() { GotoEntry(1, true); }
  void _gotoLevel2Remove() { GotoEntry(2, true); }
  void _gotoLevel3Remove() { GotoEntry(3, true); }
  void _gotoLevel4Remove() { GotoEntry(4, true); }
  void _gotoLevel5Remove() { GotoEntry(5, true); }
  void _gotoLevel1() { GotoEntry(1, false); }
  void _gotoLevel2() { GotoEntry(2, false); }
  void _gotoLevel3() { GotoEntry(3, false); }
  void _gotoLevel4() { GotoEntry(4, false); }
  void _gotoLevel5() { GotoEntry(5, false); }
  void _gotoLevel(int StartLevelID);
  void _removeLevelInfo(int nLevelID);
  void OnInitAction();
  void OnClickLevelDoubleCheckCloseBtn();
  void OnCancelAction();
  void OnClickClose();
  /// Bigger list, close buttons and dialog on a phone.
  void LayoutInitial();
  void _setRedLineHeight(unsigned nCountsOfSeg);
  /// The level that an entry of the current list plays: its DLC level, or the base game's.
  int LevelOfEntry(int entry) const;

  engine::Ref<UIMainMenuComponent> MainMenu;
  std::string TagLevelName01, TagLevelName02, TagLevelName03, TagLevelName04, TagLevelName05;
  std::string SelectDoubleCheckText;
  engine::Ref<UIMainMenuDoubleCheck> DoubleCheckCom;
  engine::Ref<engine::SceneObject> BtnDoubleCheckClose;
  std::vector<engine::Ref<engine::Texture>> LstBaseLevelSprite;
  std::vector<engine::Ref<engine::Texture>> LstDlcLevelSprite;
  engine::Ref<engine::SceneObject> RedLineTrans;
  float EachHeightOfRedLineSeg = 0.2f;
  engine::Vec3 m_vecSaleOfRedLine{1, 1, 1};
  bool isFromDlcMenu = false;

 private:
  void BuildList();
  void StartAndLeave(const std::string& target);

  engine::Ref<UIButtonGroupComponent> m_btnGroup;
  /// The DLC whose levels are listed, by its id; 0 lists the base game.
  std::uint32_t m_dlcAppid = 0;
  std::vector<std::string> m_lstBaseLevelTagName;
  /// The five entries' actions, made the first time the list is built.
  std::vector<engine::Callback<>> m_lstGotoLevelAction, m_lstDoubleCheckAction;
};

}  // namespace game
