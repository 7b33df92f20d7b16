#pragma once

#include <string>
#include <vector>

#include "game/naming/answers/answer_type.h"
#include "game/naming/special/answer_key_string.h"
#include "game/naming/special/name_frame_ui.h"
#include "game/naming/special/sp_answer_panel_dlc_base.h"

namespace game {

class UIEvent;

/// What tells the six special panels apart besides their shape.
struct SpecialPanelTraits {
  SpecialAnswerSlot slot;
  AnswerType chooser;
  ENameFrameType answer_type;
  /// A key may stand in one slot only.
  bool unique_keys;
  const char* read_log;
  const char* write_log;
  const char* empty_log;
  /// Null reads a missing string like an empty one.
  const char* absent_log;
};

/// The part that the six panels share: answer slots that the name chooser fills, each change stored at once.
class SpecialPanel : public SpAnswerPanelDLCBase {
 public:
  static void Describe(engine::Type<SpecialPanel>& type);

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  void RefreshDLC_Focus(const Frames* nameFlags, int index) override;
  void WriteDataString(const std::string& strData) override;

  void WriteSaveData();
  void OnAnswerUIClick(const UIEvent& evt);
  void OnChooseNameUI(const UIEvent& evt);
  void OnFlagAnswerName(const UIEvent& evt);

  Frames FrameList;
  float fGapY = 0, fStartX = 0, fStartY = 0;
  engine::Ref<NameFrameUI> CurrentLockFrame;

 protected:
  explicit SpecialPanel(const SpecialPanelTraits& traits) : traits_(traits) {}
  /// Extra events a panel listens to while enabled, after the choice.
  virtual void ListenMore() {}
  virtual void StopListeningMore() {}
  /// Nothing when there is no save to read.
  std::optional<std::string> ReadString() const { return ReadSpecialAnswer(traits_.slot); }
  /// A copy of the slot template under the panel, set up for this question.
  NameFrameUI* MakeSlot(int index);
  /// Each slot takes its field of the stored string; slots past its end stay as they are.
  void ApplyFields(const std::string& answer);
  float PanelWidth() const;

  const SpecialPanelTraits traits_;
};

/// A panel with one row for each actor (or for each but one), two slots to a row and a connecting text between them.
class FixedSlotPanel : public SpecialPanel {
 public:
  static void Describe(engine::Type<FixedSlotPanel>& type);

  void Init() override;
  void ReadSaveData() override;
  void RefreshLayout() override;
  /// Labelled panels number their slots across both columns, so a slot's number is turned into its place first.
  void RefreshDLC_Focus(const Frames* nameFlags, int index) override;

  engine::Ref<engine::SceneObject> ConnectTextPrefab;
  std::vector<engine::Ref<engine::SceneObject>> ConnectTextGoList;

 protected:
  using SpecialPanel::SpecialPanel;
  /// How many slots the panel builds.
  virtual int SlotCount() const = 0;
  /// Labelled panels caption the left slot of a row and answer in the right one; the others answer in both.
  virtual const char* RowLabel() const { return nullptr; }
  /// Where a panel that must have its connecting texts says so.
  virtual bool NeedsConnectText() const { return true; }
};

/// A column of one to `MaxCount` slots with arrows between them.
class ChainPanel : public SpecialPanel {
 public:
  static void Describe(engine::Type<ChainPanel>& type);

  void OnStart() override;
  void Init() override;
  void ReadSaveData() override;
  void RefreshLayout() override;

  void OnAddNameUI(const UIEvent& evt);
  void OnDeleteNameUI(const UIEvent& evt);

  std::vector<engine::Ref<engine::SceneObject>> ArrowGoList;
  int MaxCount = 1;
  engine::Ref<engine::SceneObject> ArrowPrefab;

 protected:
  using SpecialPanel::SpecialPanel;
  /// Whether the add and delete buttons of the slots change the chain.
  virtual bool Grows() const { return true; }
  void ListenMore() override;
  void StopListeningMore() override;
  NameFrameUI* MakeChainSlot(int index);
};

}  // namespace game
