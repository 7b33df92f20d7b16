#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class EvidenceGroupComponent;
class GameSaveAndLoadComponent;

/// One diary page.
struct DiaryInfoData {
  static void Describe(engine::Type<DiaryInfoData>& type);

  std::string KeyDiaryTitle;
  std::string KeyDiaryLeftContent;
};

/// The diary, one page per level. Every closing marks the current level's diary heard; the first one on a level also
/// unlocks the next level and attaches the current level's part to the desk's evidence wall, when the scene has one.
class UIDiaryComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIDiaryComponent>& type);

  void OpenDiary();
  void CloseDiary(bool openEvidenceDetail);

  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::Text> TxtLeftDiary, TxtDiaryTitle, TxtDiaryTitleDate;
  std::string KeyDiaryTitle;
  std::vector<DiaryInfoData> LstDiaryInfo;
  std::vector<engine::Ref<engine::Button>> LstBtnGroup;
  std::vector<engine::Ref<engine::Text>> LstBtnTextGroup;
  std::vector<std::string> LstTagGroup;
  engine::Ref<engine::SceneObject> EvidenceDetailObject, SmallComputer, SmallDiary, EvidenceWall;
  /// Only its length is used: one entry per level.
  std::vector<engine::SoundId> ListEventDiary;
  std::vector<engine::Ref<engine::SceneObject>> LstEvidenceInDiary;
  engine::Ref<engine::SceneObject> DiaryButton;

  engine::Ref<EvidenceGroupComponent> EvidenceGroup;
  engine::Ref<GameSaveAndLoadComponent> SaveComponent;
  int m_nCurLevelID = 0;

 private:
  void ShowPage(int page);
};

}  // namespace game
