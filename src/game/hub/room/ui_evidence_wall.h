#pragma once

#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class GameSaveAndLoadComponent;
class UIEvidenceDetail;
class UIEvidenceWallLayout;
class UIExpRoom;
struct PlayerSavingData;

/// One level's evidence pictures, in order.
struct EvidenceInfo {
  static void Describe(engine::Type<EvidenceInfo>& type);

  int levelID = 0;
  std::vector<engine::Ref<engine::Texture>> LstEvidence;
};

/// The 2D evidence wall: one picture layout per level. The newest level's wall keeps the player until its narration
/// has ended.
class UIEvidenceWall final : public engine::Component {
 public:
  static void Describe(engine::Type<UIEvidenceWall>& type);

  void OpenEvidenceWall();
  void WillOpenLevelID(int level) { m_nTargetID = level; }
  void OpenEvidenceDetail(int index);
  void OnCloseWallBtnClick();
  int TargetLevel() const { return m_nTargetID; }

  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<UIEvidenceDetail> EvidenceDetail;
  engine::Ref<engine::SceneObject> ComputerObject;
  engine::Ref<GameSaveAndLoadComponent> saveLoadcom;
  std::vector<engine::SoundId> ListEvidenceEvent;
  engine::Ref<UIExpRoom> ExpRoomCom;
  engine::Ref<engine::Button> BtnDiarySmallIcon;
  std::vector<EvidenceInfo> ListEvidenceInfo;
  std::vector<engine::Ref<UIEvidenceWallLayout>> LstEvidenceWallLayout;

 private:
  void ShowLayout(int index);

  int m_nTargetID = 0;
};

/// One level's layout of picture buttons.
class UIEvidenceWallLayout final : public engine::Component {
 public:
  static void Describe(engine::Type<UIEvidenceWallLayout>& type);
  void OnEnable() override;

  std::vector<engine::Ref<engine::Button>> LstButton;
  int TargetLevelID = 0;
  engine::Ref<UIEvidenceWall> EvidenceWall;
};

/// One evidence picture at its own size; a right click goes back to the wall.
class UIEvidenceDetail final : public engine::Component {
 public:
  static void Describe(engine::Type<UIEvidenceDetail>& type);
  void OpenEvidence(int level, int index);
  void OnFrame() override;

  engine::Ref<engine::Image> ImageOfEvidenceDetail;
  engine::Ref<UIExpRoom> ExpRoomComponent;
  engine::Ref<UIEvidenceWall> EvidenceWall;
  engine::Ref<GameSaveAndLoadComponent> saveLoadCom;
};

/// The small evidence form in the room, one button per level reached. Its level-end sound moves the hub on.
class UIEvidenceWallMiniForm final : public engine::Component {
 public:
  static void Describe(engine::Type<UIEvidenceWallMiniForm>& type);
  void SetLevelID(int level) { m_nCurrentLevelID = level; }
  void OnEnable() override;

  std::vector<engine::Ref<engine::Button>> LstButtons;
  engine::Ref<GameSaveAndLoadComponent> GameSaveCom;
  engine::SoundId LevelRoundFinishEvent;
  int m_nCurrentLevelID = 0;
};

}  // namespace game
