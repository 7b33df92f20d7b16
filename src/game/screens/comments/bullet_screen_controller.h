#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Frame;
class Image;
}  // namespace engine

namespace game {

struct EventArgs;

/// One comment crossing the screen. It lives as long as the story stays near the second it was made at.
class BulletItem final : public engine::Component, public engine::HoverHandler {
 public:
  static void Describe(engine::Type<BulletItem>& type);

  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnPointerEnter(const engine::PointerEvent& event) override { OnEnterTimelineProgress(event); }
  void OnPointerExit(const engine::PointerEvent& event) override { OnExitTimelineProgress(event); }

  void SetText(const std::string& text);
  void SetTimePos(int second) { TimePos = second; }
  /// The row under which the comment is stored, which tells it apart when it is deleted.
  void SetStoredRow(float row) { StoredRow = row; }
  void StartBullet(float row);
  /// Until its move has carried it clear of the right edge, with a gap behind it, a comment holds back the next one.
  bool IsEntering() const;
  void Pause();
  void Resume();
  void OnEnterTimelineProgress(const engine::PointerEvent& event);
  void OnExitTimelineProgress(const engine::PointerEvent& event);
  void OnClickDelete();
  void DeleteSelf(const EventArgs* args);
  void OnCompleteMove();
  void AddTutorial();

  float MoveTime = 8;
  engine::Ref<engine::SceneObject> ClearBtnGo;
  float Row = 0;
  float StoredRow = 0;
  int TimePos = 0;
  std::string Content;

 private:
  void RefreshHover();
  void MoveFrom(double elapsed);
  bool IsPaused() const;
  void PlaceTutorial();
  void DestroyWithHint();

  bool Hovered = false;
  float HoverTime = 0;
  engine::Ref<engine::Image> ImageBG;
  engine::Ref<engine::Frame> rtfTutorial;
  bool isChangeTime = false;
  double CreateTime = 0;
  engine::Vec3 StartPos{0}, EndPos{0};
  std::string self_name;
  /// The move, by hand: where it is, how far it has to go and whether it is held.
  double move_elapsed_ = 0;
  double move_length_ = 0;
  engine::Vec3 move_from_{0};
  bool moving_ = false;
  bool move_paused_ = false;
  bool registered_ = false;
};

/// Where the comments cross the screen. Every comment crosses, in the order given, but only a few set out at once: the
/// others wait until those ahead of them have come clear of the right edge, so that a second of thousands of comments
/// sends them across in turn and never puts more than a few dozen on the screen.
class BulletScreenControlller final : public engine::Component {
 public:
  static void Describe(engine::Type<BulletScreenControlller>& type);

  void OnFrame() override;

  /// The row drawn for the screen; `row` is the stored one.
  void AddNewBullet(int second, const std::string& text, float row);
  /// The player's own new comment goes to the head of the line, so that a flood read from the file never hides it.
  void AddWrittenBullet(int second, const std::string& text, float row);
  void PauseBullets();
  void ResumeBullets();
  /// Clears the screen, and forgets the comments that were still waiting.
  void DestroyBullets();
  std::size_t Waiting() const { return waiting_.size(); }

  engine::Ref<engine::SceneObject> TemplateBullet;

 private:
  struct WaitingComment {
    int second = 0;
    std::string text;
    float row = 0;
  };
  void SetOut(const WaitingComment& comment);
  /// Sends waiting comments across while fewer than the most are entering.
  void SetOutWaiting();

  std::deque<WaitingComment> waiting_;
};

}  // namespace game
