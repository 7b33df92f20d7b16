#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace game {

/// The score of the quiz prototype: sentences earned so far, and whether a wrong answer asks for a restart.
class ReportManager final : public engine::Component {
 public:
  static void Describe(engine::Type<ReportManager>& type);
  void OnStart() override;
  void restartgame();

  static int& SentenceCount();
  static bool& restart();
};

/// An answer of the quiz, a word in the world that thickens under the pointer.
class OptionClick final : public engine::Component, public engine::HoverHandler, public engine::PressHandler {
 public:
  static void Describe(engine::Type<OptionClick>& type);
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;

  bool Correct = false;

 private:
  void SetBold(bool bold);
};

/// Shows the report's sentence for each correct answer.
class TextManager final : public engine::Component {
 public:
  static void Describe(engine::Type<TextManager>& type);
  void OnFrame() override;
};

/// Shows the restart panel once an answer was wrong.
class RestartManager final : public engine::Component {
 public:
  static void Describe(engine::Type<RestartManager>& type);
  void OnFrame() override;
};

/// The prototype's start: Space begins the quiz.
class StartSceneController final : public engine::Component {
 public:
  static void Describe(engine::Type<StartSceneController>& type);
  void OnFrame() override;
};

}  // namespace game
