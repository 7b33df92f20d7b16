#pragma once

#include "engine/scene/component.h"

namespace game {

/// Shows a cover and a special square in the free DLC's first level, until its forced pass is due.
class DlcRoomSpecial final : public engine::Component {
 public:
  static void Describe(engine::Type<DlcRoomSpecial>& type);
  void OnStart() override;

  engine::Ref<engine::SceneObject> SpecialSquare;
  engine::Ref<engine::SceneObject> CoverDlc;
};

/// Presses Play by itself, once, a set time after it is armed.
class DlcSceneAutoStart final : public engine::Component {
 public:
  static void Describe(engine::Type<DlcSceneAutoStart>& type);
  void OnWake() override;
  void OnFrame() override;

  /// Arms it.
  void PlayerMoveToPos() { m_bTimeToPlayTimeline = true; }

  float TimeToPlayTimeLine = 0;
  engine::Vec3 VecPostionPlayer{0};

 private:
  float m_fCurrentTime = 0;
  bool m_bTimeToPlayTimeline = false;
  bool m_bPlayerMove = false;
  bool m_bClick = false;
};

}  // namespace game
