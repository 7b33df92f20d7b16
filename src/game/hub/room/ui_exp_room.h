#pragma once

#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {
class Button;
}

namespace game {

class GameSaveAndLoadComponent;
class UIEvidenceWall;
class UIEvidenceWallMiniForm;
struct PlayerSavingData;

/// The diary page and the small evidence form's highest level: the just-finished level, or the one before the
/// current one.
int HubPageIndex(const PlayerSavingData& record);

/// The 2D hub room: computer, diary icon and small evidence form, each step paced by a narration.
class UIExpRoom final : public engine::Component {
 public:
  static void Describe(engine::Type<UIExpRoom>& type);

  void NewGameStart(GameSaveAndLoadComponent* keeper);
  void LoadGame();
  void BtnComputerClick();
  void OpenLevelChooseUI();
  void OnDiarySmallIconClick();
  void OnOpenSmallEvidenceWall(int level);
  void OnCloseComputerDetail();
  /// When the evidence wall closes.
  void OpenHall();
  /// When the evidence detail closes.
  void OpenHallAfterFirstEvidenceDetail();

  void OnEnable() override;

  engine::Ref<engine::Button> BtnComputer;
  engine::Ref<engine::Button> BtnComputerDetail;
  engine::Ref<engine::SceneObject> LevelChooseObject;
  engine::Ref<UIEvidenceWall> EvidenceWall;
  engine::Ref<GameSaveAndLoadComponent> GameSaveCom;
  engine::SoundId SoundEventForFirstComputerClick;
  engine::SoundId NewGameSoundEvent;
  /// One computer narration per level.
  std::vector<engine::SoundId> ListEventRelated;
  engine::Ref<engine::Button> BtnDiarySmallIcon;
  engine::Ref<engine::SceneObject> DiaryComponent;
  engine::Ref<UIEvidenceWallMiniForm> MiniEvidence;

 private:
  PlayerSavingData* Record() const;
  void Save() const;
  void ShowMiniForm();
};

/// The opened computer view: a right click runs its event once the room has been visited.
class UIComputerDetailComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIComputerDetailComponent>& type);
  void OnFrame() override;

  engine::Ref<GameSaveAndLoadComponent> saveLoadcom;
  engine::Event<> eventHandler;
};

/// The desk's diary and ticket buttons.
class UIDeskComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<UIDeskComponent>& type);

  void DiaryOpened();
  void DiaryTagOpened(int tab);
  void CloseUnfoldDiary();
  void CheckTicket();

  engine::Ref<engine::SceneObject> BtnDiary, BtnDiaryFold, BtnDiaryUnFold, BtnDiarySmall, BtnTicket, SceneTicket;
};

}  // namespace game
