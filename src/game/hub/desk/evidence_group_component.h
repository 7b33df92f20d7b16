#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class CameraTargetPos;
class EvidencePartComponent;
class GameSaveAndLoadComponent;
class MouseSelectZoomIn;

/// One timed step of a part's attach: at `AttachTime` seconds the piece `IndexOfAttach` flies in.
struct AttachEvidenceTime {
  static void Describe(engine::Type<AttachEvidenceTime>& type);

  bool Attached = false;
  float AttachTime = 0;
  int IndexOfAttach = 0;
};

/// One detail picture of a piece.
struct EvidenceDetailSpriteInfo {
  static void Describe(engine::Type<EvidenceDetailSpriteInfo>& type);

  int GroupIndex = 0;
  int IndexOfGroup = 0;
  engine::Ref<engine::Texture> SpImage;
};

/// The desk's evidence wall: the part of level i stands at place i.
class EvidenceGroupComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<EvidenceGroupComponent>& type);

  bool IsAttachFinished() const;
  /// After the diary has set the newest unlocked level: shows the parts up to it and attaches the one before it.
  void ShowEvidenceParts();

  void OnStart() override;

  std::vector<engine::Ref<EvidencePartComponent>> LstEvidencePart;
  engine::Ref<MouseSelectZoomIn> mouseZoomIn;
  engine::Ref<GameSaveAndLoadComponent> m_saveCom;

 private:
  void ShowOnRecord();
};

class EvidenceSubPartComponent;

/// One level's part of the wall; its object also carries the part's camera target.
class EvidencePartComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<EvidencePartComponent>& type);

  bool IsFirstState() const;
  bool IsSecondState() const;
  bool IsThirdState() const;
  void AddStateForAllSubPart();
  void SubState();
  void ClearAllState();
  void OpenEvidence();
  void CloseEvidence();
  /// Makes the first child piece current and ties every piece to this part.
  void SetSubPartBySelf();
  /// Finished unless an attach is waiting or running, so that a reloaded wall counts as whole.
  bool IsAttachFinished() const { return !m_bAttach; }
  bool NeedAttach() const { return m_bAttach && !m_bFinishAttach; }
  void SetSubPart(EvidenceSubPartComponent* piece);
  void SubStateCondition(EvidenceSubPartComponent* piece);
  void StartAttaching();
  void ShowAllPieces();

  void OnEnable() override;
  void OnStep() override;

  int GroupIndexOfEvidence = 0;
  std::vector<engine::Ref<EvidenceSubPartComponent>> LstSubPart;
  engine::Ref<engine::SceneObject> TransOfAttaching;
  float LerpOfAttach = 0.1f;
  float AttachTime = 1;
  std::vector<AttachEvidenceTime> LstAttachTime;

  engine::Ref<EvidenceSubPartComponent> m_subPartCom;
  float m_fCurrentEnableTime = 0;
  bool m_bAttach = false;
  int m_nIndex = 0;
  engine::Ref<GameSaveAndLoadComponent> m_saveCom;
  bool m_bFinishAttach = false;
};

/// One piece of a part. Its state: 0 at rest, 1 with its part in view, 2 and above with its detail open.
class EvidenceSubPartComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<EvidenceSubPartComponent>& type);

  void ExecuteSubPart();
  void AddExeState();
  void AddExeStateTwice();
  void SubState();
  void ClearState() { m_nCurrentExeState = 0; }
  bool IsFirstState() const { return m_nCurrentExeState == 0; }
  bool IsSecondState() const { return m_nCurrentExeState == 1; }
  bool IsThirdState() const { return m_nCurrentExeState > 1; }
  void StartAttach();
  EvidencePartComponent* Part() const { return m_evidencePartComponent.Get(); }
  void SetPart(EvidencePartComponent* part) { m_evidencePartComponent = part; }

  void OnStart() override;
  void OnStep() override;

  engine::Ref<CameraTargetPos> parentTargetPos;
  int IndexOfEvidenceGroup = 0;
  int MaxState = 2;

  engine::Ref<EvidencePartComponent> m_evidencePartComponent;
  int m_nCurrentExeState = 0;
  engine::Vec3 m_vecOriginalPos{0};
  bool m_bAttach = false;
  bool m_bAttachFirst = false;
  float m_fAttachTime = 0;
  bool m_bStarted = false;
};

/// The detail picture on the desk's canvas.
class EvidenceDetail3D final : public engine::Component {
 public:
  static void Describe(engine::Type<EvidenceDetail3D>& type);

  void SetEvidencePicture(int group, int indexInGroup);
  void CloseEvidencePicture();

  std::vector<EvidenceDetailSpriteInfo> LstEvidenceDetail;
  engine::Ref<engine::Image> ImageOfDetail;
};

}  // namespace game
