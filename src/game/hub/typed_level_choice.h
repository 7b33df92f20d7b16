#pragma once

#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace engine {
class TextField;
}  // namespace engine

namespace game {

class GameSaveAndLoadComponent;
class UIDiaryComponent;

/// The level typed into the field when it names one of `count` levels.
bool TypedLevel(const engine::TextField* field, int count, int& level);

/// What the room's and the desk's typed level choices share: the field, the hub's keeper and diary, the prompt of a
/// first visit and the scene of each level. Each choice enters and finishes a level in its own way.
class TypedLevelChoice : public engine::Component {
 public:
  static void Describe(engine::Type<TypedLevelChoice>& type);
  /// Posts the prompt while the first level is current and the level choice was never heard.
  void OnEnable() override;

  engine::Ref<engine::TextField> InputLevel;
  engine::Ref<GameSaveAndLoadComponent> saveLoadCom;
  engine::Ref<UIDiaryComponent> DiaryCom;
  engine::SoundId Level01NoListenedEvent;
  /// Entry n is the build index of level n's scene.
  std::vector<int> LstSceneMapper;

 protected:
  /// The keeper, found in the scene when none was set.
  GameSaveAndLoadComponent* Keeper();
};

}  // namespace game
