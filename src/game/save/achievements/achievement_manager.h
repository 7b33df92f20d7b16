#pragma once

#include "engine/scene/component.h"
#include "game/framework/mono_singleton.h"

namespace game {

/// Where earned achievements are handed in. No platform service stands behind it, so it keeps and reports nothing.
class AchievementManager final : public MonoSingleton<AchievementManager> {
 public:
  enum KestrumAchievement_Typ : int {
    ACHIEVEMENT_ASHTRAY = 0,
    ACHIEVEMENT_MEDICINE = 2,
    ACHIEVEMENT_PSY,
    ACHIEVEMENT_ALLROOMWALKED,
    ACHIEVEMENT_NOTOOLS_R1,
    ACHIEVEMENT_NOTOOLS_R2,
    ACHIEVEMENT_NOTOOLS_R3,
    ACHIEVEMENT_NOTOOLS_R4,
    ACHIEVEMENT_NOTOOLS_R5,
    ACHIEVEMENT_VESSASINGER,
    ACHIEVEMENT_DLC_1,
    ACHIEVEMENT_DLC_2,
  };

  static void Describe(engine::Type<AchievementManager>& type);

  void ActivateAchievement(KestrumAchievement_Typ achievement) { activated(achievement); }
  void ClearAllAchievement() {}
  bool _canExecute() const { return AchievementManagerInit; }

  bool AchievementManagerInit = false;
  /// Where a platform service would attach.
  engine::CallbackList<KestrumAchievement_Typ> activated;
};

}  // namespace game
