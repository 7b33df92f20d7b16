#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {
class StackLayout;
class Text;
}  // namespace engine

namespace game {

class Input_CreditUI;
class UIPressAnyKeyComponent;

/// One role of the credits and the people in it.
struct CreditsPersonInfo final : engine::Object {
  static void Describe(engine::Type<CreditsPersonInfo>& type);

  std::string PersonTitleTag;
  std::string InputPersonTitle;
  std::vector<std::string> LstPersonName;
};

/// The credits of one chapter set in one language.
class UICreditScriptObject final : public engine::Asset {
 public:
  static void Describe(engine::Type<UICreditScriptObject>& type);

  bool ShowCredits = false;
  bool ShowCast = false;
  bool ShowThanks = false;
  bool ShowSpecial = false;
  std::vector<CreditsPersonInfo> LstCreditsData;
  std::vector<CreditsPersonInfo> LstCastData;
  std::vector<CreditsPersonInfo> LstThanksData;
  std::vector<std::string> LstSpecialData;
};

/// One line of a group: a role beside a name.
class UICreditElementComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditElementComponent>& type);
  void OnStart() override;

  std::string NameOfPerson;
  std::string TitleTagOfPerson;
  std::string InputPersonTitle;
  engine::Ref<engine::Text> TxtName;
  engine::Ref<engine::Text> TxtTitle;
};

/// A group of people, one entry per name.
class UICreditGroupComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditGroupComponent>& type);
  /// Keeps the entries as far apart on every screen height as on the reference screen.
  void OnStart() override;
  void SetCreditGroupData(const std::vector<CreditsPersonInfo>& data);
  /// A narrow title gets room, and its name moves along.
  static void SetPersonInfoWidth(engine::SceneObject& entry);
  const std::vector<engine::Ref<engine::SceneObject>>& Entries() const { return SoundNameList; }

  engine::Ref<engine::SceneObject> ElementTemplate;
  engine::Ref<engine::SceneObject> LayoutTrans;
  std::vector<engine::Ref<engine::SceneObject>> SoundNameList;
  /// The records the entries were built from.
  std::vector<CreditsPersonInfo> m_creditsData;
  /// The vertical layout of `LayoutTrans`.
  engine::Ref<engine::StackLayout> m_childLayout;
};

class UICreditSpecialElementComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditSpecialElementComponent>& type);
  void SetSpecialTagInfo(const std::string& key);

  std::string SpecialTxtTag;
  engine::Ref<engine::Text> TxtName;
};

class UICreditSpcialGroupComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditSpcialGroupComponent>& type);
  void SetCreditGroupData(const std::vector<std::string>& keys);

  engine::Ref<engine::SceneObject> ElementTemplate;
  engine::Ref<engine::SceneObject> LayoutTrans;
  /// The keys the lines were built from.
  std::vector<std::string> m_specialData;
};

/// The hint that a key skips the credits.
class UICreditSkip final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditSkip>& type) { type.Method("ShowSkip", &UICreditSkip::ShowSkip); }
  void OnStart() override;
  void ShowSkip(bool show);

 private:
  engine::Ref<engine::Text> m_txtShow;
  bool m_bLastShow = false;
};

/// The scrolling credits of a chapter set. Showing them marks the game finished; their end goes to the start menu.
class UICreditViewComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditViewComponent>& type);
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void RestartToPlay();
  void BackToMainMenu() { object().SetActive(false); }
  /// The end position of the scroll for a view of that height on a screen of that height.
  static float ScrollEnd(float view_height, int screen_height, float dst_pos_diff);
  bool IsPlaying() const { return m_bPlaying; }

  engine::Ref<UICreditGroupComponent> CreditGroup, CastGroup, ThanksGroup;
  engine::Ref<UICreditSpcialGroupComponent> SpecialGroup;
  float SpanOfTitle = 0;
  float RestartYPosition = 0;
  float MaxDistanceDelta = 100;
  bool AutoPlay = true;
  bool DebugCreditScene = false;
  std::string Music_Control_Credit_Group, Music_Control_Credit_StartState, Music_Control_Credit_EndState;
  engine::SoundId UIEventCreditStart;
  float AddHeight = 0;
  float DstPosDiff = 0;
  engine::Ref<UICreditSkip> CreditSkip;
  engine::Ref<engine::SceneObject> MainWindowOB, DoubleCheckOb;
  bool IsMenuDlc = false;

 private:
  void _changeLanguage();
  void _calculateHeight();
  void EndCredits();
  const UICreditScriptObject* LoadCredits() const;

  bool m_bFirstUpdate = false;
  bool m_bPlaying = false;
  engine::Vec3 m_vecDstPosition{};
  engine::Ref<UICreditScriptObject> m_creditScriptObject;
  int m_lastLanguageTag = -1;
  std::uint32_t m_nLastDlcID = 0;
  bool m_bLanguageChanged = false;
  bool m_bSkipArmed = false;
  bool m_bEnded = false;
  engine::Ref<UIPressAnyKeyComponent> m_pressAnyKey;
};

/// The credits panel of the DLC menu.
class UICreditComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditComponent>& type);
  UICreditComponent();
  ~UICreditComponent() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void RestartToPlay();
  /// Closes the panel, which then leaves the menu's back stack.
  void BackToMainMenu();

  engine::Ref<engine::SceneObject> ObjCloseButton;
  engine::Ref<UICreditViewComponent> CreditViewCom;

 private:
  std::unique_ptr<Input_CreditUI> input;
};

/// Raises the event that the second DLC's credits have been reached.
class UICreditAchievement final : public engine::Component {
 public:
  static void Describe(engine::Type<UICreditAchievement>&) {}
  void OnWake() override;
};

}  // namespace game
