#pragma once

#include <map>
#include <vector>

#include "engine/audio/sound_id.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "game/hub/room/ui_diary_component.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
}  // namespace engine

namespace game {

class CameraTargetPos;
class EvidenceDetail3D;
class EvidenceGroupComponent;
class GameSaveAndLoadComponent;
class MouseSelectZoomIn;
class Canvas3DSceneComponent;

/// The desk's logic: the zoom into the computer, the fade into a level and the first reaction to the hub's record.
class MainScene3DComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<MainScene3DComponent>& type);

  void StartZoomIn();
  void ComputerZoomInToSceneIndex(int buildIndex);
  void StopAllFadeAndZoom();
  void OpenLevelChooseUI();
  void ShowDiaryObject();
  void OpenDiary();
  void NewGameStart(GameSaveAndLoadComponent* keeper);
  bool IsZooming() const { return m_bZoomIn; }
  bool IsFading() const { return m_bFadeIn; }

  void OnStart() override;
  void OnFrame() override;

  engine::SoundId SoundEventForFirstComputerClick;
  float ZoomInTime = 1;
  float FadeInTime = 0.5f;
  float TargetFOV = 30;
  float LERP_VALUE = 0.05f;
  float DampValue = 1;
  engine::Ref<CameraTargetPos> ComputerTarget;

  float m_fZoomInTime = 0, m_fFadInTime = 0;
  bool m_bZoomIn = false, m_bFadeIn = false;
  engine::Ref<engine::Camera> m_MainCamera;
  int m_nSceneIndex = 0;
  engine::Ref<GameSaveAndLoadComponent> m_saveCom;
  engine::Ref<Canvas3DSceneComponent> m_canvasCom;

 private:
  void OnRecordReady();
  MouseSelectZoomIn* Selector() const;
};

/// The desk's diary book. Its pages do not change what is shown.
class BookController final : public engine::Component {
 public:
  static void Describe(engine::Type<BookController>& type);

  /// How a drag over the book would turn it; the book is never dragged.
  enum class DragState { NODRAG, OPENDRAG, CLOSEDRAG, NEXTDRAG, PREVDRAG };

  void OpenBook();
  bool IsOPen() const { return false; }
  // The book's own page turning is left out: these keep their places for the scenes that bind them, and do nothing.
  void OpenBook(int /*levelIndex*/) {}
  void CloseBook() {}
  void CancelDrag() {}
  void ResetMaxDragStartDistance() {}
  void OnOpenedBook() {}
  void OnClosedBook() {}
  /// The level whose page the book would open on.
  int DiaryLevel() const { return m_nDiaryLevel; }

  void OnStart() override;

  float raycastDistance = 3;
  int PageIndex = 1;
  std::map<int, std::vector<engine::Ref<engine::Texture>>> CaseImagesDic;
  engine::LayerMask bookLayer;
  engine::Ref<engine::Camera> useThisCamera;
  engine::Ref<engine::Button> BtnDiary;
  engine::Ref<engine::SceneObject> BookPivotTf;
  engine::Vec3 diffRot{0};
  float ShowEvidenseTime = 0;
  engine::Ref<EvidenceGroupComponent> EvidenceGroup;

 private:
  engine::Ref<GameSaveAndLoadComponent> m_saveCom;
  int m_nDiaryLevel = 0;
};

/// The book's page: the diary read again, which changes nothing in the hub's record. The desk opens it whenever its
/// diary step is not the first reading of the level just played; before the first level it shows its empty page.
/// Its close, or a right click, puts it away and gives the desk its diary button back where the desk shows one.
class DiaryBookPage final : public engine::Component {
 public:
  static void Describe(engine::Type<DiaryBookPage>& type);

  void OpenPage(int page);
  void ClosePage();

  void OnFrame() override;

  engine::Ref<engine::Text> TxtTitle, TxtDate, TxtText;
  std::string KeyTitle;
  /// The date and text of the page before the first level.
  std::string KeyEmptyDate, KeyEmptyText;
  std::vector<DiaryInfoData> LstPages;
};

/// Fires its event on a right click while its object is shown: the desk's panels close by it, as the camera steps back.
class DeskPanelRightClick final : public engine::Component {
 public:
  static void Describe(engine::Type<DeskPanelRightClick>& type);

  void OnFrame() override;

  engine::Event<> EventHandler;
};

/// The desk's screen canvas: new-game and diary buttons, background, level choice and evidence detail.
class Canvas3DSceneComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<Canvas3DSceneComponent>& type);

  void NewGame();
  void OnClickDiaryBtn();
  void OpenDiaryBookUI();
  void CloseBtnDiary();
  void SaveDataFinishLoad();
  void ShowLevelChooseUI();
  void InitBackgroundImageData();
  void BackGroundAlphaChangeToOne();
  void OpenEvidenceDetail(int group, int indexInGroup);
  void CloseEvidence();
  bool IsLevelChooseShown() const;

  void OnStart() override;

  engine::Ref<engine::Button> BtnNew, BtnDiary;
  engine::Ref<engine::SceneObject> Background;
  engine::Ref<BookController> bookController;
  engine::Ref<engine::SceneObject> Choose3dlevelWave;
  engine::Ref<EvidenceDetail3D> EvidenceDetail3d;
  engine::Ref<engine::Image> BackgroundImage;
  float LerpOfAlpha = 0.05f;

  engine::Ref<MainScene3DComponent> m_desk;
  engine::Ref<GameSaveAndLoadComponent> m_saveCom;
  float m_fCurrentAlphaValue = 0;
  engine::Ref<MouseSelectZoomIn> m_zoomSelect;

 private:
  void SetBackgroundAlpha(float alpha);
};

}  // namespace game
