#pragma once

#include "engine/scene/component.h"

namespace game {

class GameSaveAndLoadComponent;
struct PlayerSavingData;

/// Marks the hub's record when the player leaves a level for the hub. Each step leaves the record alone without a
/// keeper record.
class UILevelTransitionComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UILevelTransitionComponent>& type);

  void SaveScene();
  /// Also leaves the level for the hub, with or without a record.
  void finishScene();
  void SaveSceneForLevelID(int nLevelID);
  void Audio01Finish();
  void Audio02Finish();

  void OnStart() override;

  engine::Ref<GameSaveAndLoadComponent> SaveLoadCom;

 private:
  template <class Change>
  bool Edit(Change change);
};

}  // namespace game
