#pragma once

#include <string>

#include "game/naming/special/special_panel.h"

// The six special panels. The first three belong to the free chapter set and answer with names, the last three to the
// second set and answer with aliases.

namespace game {

/// Pairs of names, one slot for each actor, two to a row. The rows may come in any order.
class SpAnswerPanelDLC1 final : public FixedSlotPanel {
 public:
  static void Describe(engine::Type<SpAnswerPanelDLC1>& type);
  SpAnswerPanelDLC1();

  bool IsAnswerCorrect() override;
  /// Both strings of one length, made of the same four-character rows in any order.
  bool ProcessResult(const std::string& strCurrentAnswer, const std::string& strCorrectAnswer) const;

 protected:
  int SlotCount() const override;
};

/// A chain of names; the alternative expected answer counts too.
class SpAnswerPanelDLC2 final : public ChainPanel {
 public:
  static void Describe(engine::Type<SpAnswerPanelDLC2>& type);
  SpAnswerPanelDLC2();

  bool IsAnswerCorrect() override;
  std::string GetCorrectKeyStringEX() const;
};

/// A chain of names.
class SpAnswerPanelDLC3 final : public ChainPanel {
 public:
  static void Describe(engine::Type<SpAnswerPanelDLC3>& type);
  SpAnswerPanelDLC3();

  bool IsAnswerCorrect() override;
};

/// Each actor's alias beside the actor's name.
class SpAnswerPanelDLC4 final : public FixedSlotPanel {
 public:
  static void Describe(engine::Type<SpAnswerPanelDLC4>& type);
  SpAnswerPanelDLC4();

  bool IsAnswerCorrect() override;

 protected:
  int SlotCount() const override;
  const char* RowLabel() const override { return "Actor"; }
};

/// A chain of aliases whose length comes from the stored string alone.
class SpAnswerPanelDLC5 final : public ChainPanel {
 public:
  static void Describe(engine::Type<SpAnswerPanelDLC5>& type);
  SpAnswerPanelDLC5();

  bool IsAnswerCorrect() override;
  std::string GetCorrectKeyStringEX() const;

 protected:
  bool Grows() const override { return false; }
};

/// An alias beside each of a list of captions, one row fewer than there are actors.
class SpAnswerPanelDLC6 final : public FixedSlotPanel {
 public:
  static void Describe(engine::Type<SpAnswerPanelDLC6>& type);
  SpAnswerPanelDLC6();

  void Init() override;
  bool IsAnswerCorrect() override;

  engine::Ref<engine::SceneObject> textList;

 protected:
  int SlotCount() const override;
  const char* RowLabel() const override { return "Special"; }
  bool NeedsConnectText() const override { return false; }
};

}  // namespace game
