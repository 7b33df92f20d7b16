/*
 * Shows the evidence on the desk's wall and plays how the pieces of a part glide into place. The
 * group reads the hub's record to decide which parts are shown, and starts the attaching of the
 * part just below the unlocked level. That part releases its pieces by a timetable, and each piece
 * moves from the part's common attach point to the place it held at its start. A part also
 * remembers one selected piece, which answers its state queries and names the detail picture the
 * canvas opens. Both timers advance by the fixed physics step in OnStep.
 */
#include "game/hub/desk/evidence_group_component.h"

#include "engine/core/log.h"
#include "engine/scene/run_wide.h"
#include "engine/ui/image.h"
#include "game/hub/desk/desk_components.h"
#include "game/hub/desk/mouse_select_zoom_in.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/save/game_save_and_load_component.h"

namespace game {

void AttachEvidenceTime::Describe(engine::Type<AttachEvidenceTime>& type) {
  // Attached is running state as well as a field: StartAttaching clears it and the part's OnStep
  // sets it, so a value from the scene does not outlast the start of a run.
  type.Field("Attached", &AttachEvidenceTime::Attached)
      .Field("AttachTime", &AttachEvidenceTime::AttachTime)
      .Field("IndexOfAttach", &AttachEvidenceTime::IndexOfAttach);
}

void EvidenceDetailSpriteInfo::Describe(engine::Type<EvidenceDetailSpriteInfo>& type) {
  type.Field("GroupIndex", &EvidenceDetailSpriteInfo::GroupIndex)
      .Field("IndexOfGroup", &EvidenceDetailSpriteInfo::IndexOfGroup)
      .Field("SpImage", &EvidenceDetailSpriteInfo::SpImage);
}

// ---- the wall

void EvidenceGroupComponent::Describe(engine::Type<EvidenceGroupComponent>& type) {
  type.Field("LstEvidencePart", &EvidenceGroupComponent::LstEvidencePart)
      .Method("IsAttachFinished", &EvidenceGroupComponent::IsAttachFinished)
      .Method("ShowEvidenceParts", &EvidenceGroupComponent::ShowEvidenceParts);
}

void EvidenceGroupComponent::OnStart() {
  mouseZoomIn = engine::FindComponent<MouseSelectZoomIn>(engine::Inactive::Include);
  m_saveCom = FindHubKeeper();
  if (!m_saveCom) return;
  if (m_saveCom->IsSaveDataInit()) {
    ShowOnRecord();
  } else {
    m_saveCom->RegisterEvent({this, &EvidenceGroupComponent::ShowOnRecord});
  }
}

void EvidenceGroupComponent::ShowOnRecord() {
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!record) return;
  for (int i = 0; i < static_cast<int>(LstEvidencePart.size()); ++i) {
    // With CurrentLevelID 2, parts 0 and 1 are shown, and part 2 joins them once level 2 is just
    // finished. Other parts are left as they are, not hidden.
    if (i < record->CurrentLevelID || (i == record->CurrentLevelID && record->JustFinished)) {
      Show(LstEvidencePart[i].Get());
    }
  }
  engine::LogInfo("EvidenceGroup shows the parts before level {}", record->CurrentLevelID);
}

bool EvidenceGroupComponent::IsAttachFinished() const {
  const PlayerSavingData* record = HubRecord(m_saveCom ? m_saveCom.Get() : FindHubKeeper());
  const int level = record ? record->CurrentLevelID : 0;
  // A level without a part has nothing to attach and counts as finished, so a caller that waits
  // for this is not held up. A missing record is treated as level 0.
  if (level < 0 || level >= static_cast<int>(LstEvidencePart.size())) return true;
  const EvidencePartComponent* part = LstEvidencePart[level].Get();
  return !part || part->IsAttachFinished();
}

void EvidenceGroupComponent::ShowEvidenceParts() {
  if (!m_saveCom) m_saveCom = FindHubKeeper();
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!record) return;
  if (!mouseZoomIn) mouseZoomIn = engine::FindComponent<MouseSelectZoomIn>(engine::Inactive::Include);
  const int unlocked = record->UnlockLevelID;
  for (int i = 0; i <= unlocked && i < static_cast<int>(LstEvidencePart.size()); ++i) {
    EvidencePartComponent* part = LstEvidencePart[i].Get();
    if (!part) continue;
    if (!part->object().IsActiveSelf()) part->object().SetActive(true);
    // With UnlockLevelID 3, parts 0 to 3 are switched on as far as the list reaches, but only part
    // 2 attaches and is turned to. With 0 no index matches and nothing attaches.
    if (i != unlocked - 1) continue;
    part->StartAttaching();
    if (mouseZoomIn) mouseZoomIn->RotationSelect(part);
  }
}

// ---- a part

void EvidencePartComponent::Describe(engine::Type<EvidencePartComponent>& type) {
  type.Field("GroupIndexOfEvidence", &EvidencePartComponent::GroupIndexOfEvidence)
      .Field("LstSubPart", &EvidencePartComponent::LstSubPart)
      .Field("TransOfAttaching", &EvidencePartComponent::TransOfAttaching)
      .Field("LerpOfAttach", &EvidencePartComponent::LerpOfAttach)
      .Field("AttachTime", &EvidencePartComponent::AttachTime)
      .Field("LstAttachTime", &EvidencePartComponent::LstAttachTime)
      .Method("IsAttachFinished", &EvidencePartComponent::IsAttachFinished)
      .Method("NeedAttach", &EvidencePartComponent::NeedAttach)
      .Method("SetSubPart", &EvidencePartComponent::SetSubPart)
      .Method("SubStateCondition", &EvidencePartComponent::SubStateCondition)
      .Method("AddStateForAllSubPart", &EvidencePartComponent::AddStateForAllSubPart)
      .Method("ClearAllState", &EvidencePartComponent::ClearAllState);
}

// With no piece selected the part counts as being in the first state, and in neither the second
// nor the third.
bool EvidencePartComponent::IsFirstState() const { return !m_subPartCom || m_subPartCom->IsFirstState(); }
bool EvidencePartComponent::IsSecondState() const { return m_subPartCom && m_subPartCom->IsSecondState(); }
bool EvidencePartComponent::IsThirdState() const { return m_subPartCom && m_subPartCom->IsThirdState(); }

void EvidencePartComponent::AddStateForAllSubPart() {
  for (const auto& piece : LstSubPart) {
    if (piece) piece->AddExeState();
  }
}

// Steps back the selected piece alone, while AddStateForAllSubPart and ClearAllState go through
// the whole of LstSubPart.
void EvidencePartComponent::SubState() {
  if (m_subPartCom) m_subPartCom->SubState();
}

void EvidencePartComponent::ClearAllState() {
  for (const auto& piece : LstSubPart) {
    if (piece) piece->ClearState();
  }
}

void EvidencePartComponent::OpenEvidence() {
  auto* canvas = engine::FindComponent<Canvas3DSceneComponent>(engine::Inactive::Include);
  // The part's group and the selected piece's index together form the key that SetEvidencePicture
  // looks up, so both must match an entry of LstEvidenceDetail.
  if (canvas && m_subPartCom) canvas->OpenEvidenceDetail(GroupIndexOfEvidence, m_subPartCom->IndexOfEvidenceGroup);
}

void EvidencePartComponent::CloseEvidence() {
  if (auto* canvas = engine::FindComponent<Canvas3DSceneComponent>(engine::Inactive::Include)) canvas->CloseEvidence();
}

void EvidencePartComponent::SetSubPartBySelf() {
  for (const auto& piece : LstSubPart) {
    // Each listed piece is tied to this part first. Then the first child that carries a piece
    // becomes the selection; if there is none, the earlier selection stays.
    if (piece) piece->SetPart(this);
  }
  for (const engine::SceneObject* child : object().Children()) {
    if (auto* piece = child->Get<EvidenceSubPartComponent>()) {
      m_subPartCom = piece;
      return;
    }
  }
}

void EvidencePartComponent::SetSubPart(EvidenceSubPartComponent* piece) { m_subPartCom = piece; }

void EvidencePartComponent::SubStateCondition(EvidenceSubPartComponent* piece) {
  // A request from a piece that is no longer the selected one is ignored.
  if (piece && m_subPartCom.Get() == piece) piece->SubState();
}

void EvidencePartComponent::StartAttaching() {
  m_bAttach = true;
  m_bFinishAttach = false;
  m_fCurrentEnableTime = 0;
  m_nIndex = 0;
  // A step still marked from an earlier run would be skipped by OnStep and not counted, so
  // m_nIndex would stay below the list's size and the part would never finish.
  for (AttachEvidenceTime& step : LstAttachTime) step.Attached = false;
}

void EvidencePartComponent::ShowAllPieces() {
  for (const auto& piece : LstSubPart) Show(piece.Get());
}

void EvidencePartComponent::OnEnable() {
  m_saveCom = FindHubKeeper();
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!record) {
    engine::LogInfo("EvidencePart {} has no hub record", GroupIndexOfEvidence);
    return;
  }
  engine::LogInfo("EvidencePart {} on level {}", GroupIndexOfEvidence, record->CurrentLevelID);
  // The comparison is strict: parts of earlier levels appear complete, while the current level's
  // part leaves its pieces to be released one by one by OnStep.
  if (GroupIndexOfEvidence < record->CurrentLevelID) ShowAllPieces();
}

void EvidencePartComponent::OnStep() {
  if (!m_bAttach) return;
  for (AttachEvidenceTime& step : LstAttachTime) {
    // The timetable need not be sorted, and several steps may fall due at once. The time is
    // advanced only at the end, so a step with AttachTime 0 is released in the first pass.
    if (step.Attached || step.AttachTime > m_fCurrentEnableTime) continue;
    step.Attached = true;
    // A step without its piece still counts, or the part would never finish.
    ++m_nIndex;
    const bool known = step.IndexOfAttach >= 0 && step.IndexOfAttach < static_cast<int>(LstSubPart.size());
    if (EvidenceSubPartComponent* piece = known ? LstSubPart[step.IndexOfAttach].Get() : nullptr) piece->StartAttach();
  }
  // Finished means that every step has been released; the last pieces may still be gliding. An
  // empty timetable finishes in the first pass, since 0 >= 0.
  if (m_nIndex >= static_cast<int>(LstAttachTime.size())) {
    m_bAttach = false;
    m_bFinishAttach = true;
  }
  m_fCurrentEnableTime += engine::kPhysicsStep;
}

// ---- a piece

void EvidenceSubPartComponent::Describe(engine::Type<EvidenceSubPartComponent>& type) {
  type.Field("parentTargetPos", &EvidenceSubPartComponent::parentTargetPos)
      .Field("IndexOfEvidenceGroup", &EvidenceSubPartComponent::IndexOfEvidenceGroup)
      .Field("MaxState", &EvidenceSubPartComponent::MaxState)
      .Method("ExecuteSubPart", &EvidenceSubPartComponent::ExecuteSubPart)
      .Method("AddExeState", &EvidenceSubPartComponent::AddExeState)
      .Method("AddExeStateTwice", &EvidenceSubPartComponent::AddExeStateTwice)
      .Method("SubState", &EvidenceSubPartComponent::SubState)
      .Method("ClearState", &EvidenceSubPartComponent::ClearState)
      .Method("StartAttach", &EvidenceSubPartComponent::StartAttach);
}

void EvidenceSubPartComponent::OnStart() {
  // A part that is already set is kept; parentTargetPos only fills the gap.
  if (parentTargetPos && !m_evidencePartComponent) {
    m_evidencePartComponent = parentTargetPos->object().Get<EvidencePartComponent>();
  }
  // The resting place must be taken before the move below, or the piece would glide to the attach
  // point instead of its own spot.
  m_vecOriginalPos = object().Position();
  m_bStarted = true;
  const EvidencePartComponent* part = Part();
  // StartAttach may have come before this first start and set only the flags. The piece then goes
  // to the attach point here, and OnStep need not place it again.
  if (m_bAttach && part && part->TransOfAttaching) {
    object().SetPosition(part->TransOfAttaching->Position());
    m_bAttachFirst = false;
  }
}

void EvidenceSubPartComponent::ExecuteSubPart() {
  if (EvidencePartComponent* part = Part()) part->SetSubPart(this);
}

void EvidenceSubPartComponent::AddExeState() {
  if (m_nCurrentExeState < MaxState) ++m_nCurrentExeState;
}

void EvidenceSubPartComponent::AddExeStateTwice() {
  // With MaxState 3, state 0 goes to 2 and 1 goes to 3, while 2 and 3 both end at 2: a step past
  // the top lands one below it.
  m_nCurrentExeState = m_nCurrentExeState + 2 > MaxState ? MaxState - 1 : m_nCurrentExeState + 2;
}

void EvidenceSubPartComponent::SubState() {
  if (m_nCurrentExeState > 0) --m_nCurrentExeState;
}

void EvidenceSubPartComponent::StartAttach() {
  // A piece still gliding is put back to start over. Before OnStart it must not be moved, because
  // its present position is still to be recorded as the resting place.
  if (m_bAttach && m_bStarted) {
    if (const EvidencePartComponent* part = Part(); part && part->TransOfAttaching) {
      object().SetPosition(part->TransOfAttaching->Position());
    }
  }
  m_bAttach = true;
  m_bAttachFirst = true;
  m_fAttachTime = 0;
  object().SetActive(true);
}

void EvidenceSubPartComponent::OnStep() {
  // Until OnStart has run, m_vecOriginalPos holds no target to glide to.
  if (!m_bAttach || !m_bStarted) return;
  const EvidencePartComponent* part = Part();
  // The part supplies the attach point, the speed and the duration, so without one the attaching
  // is given up.
  if (!part) {
    m_bAttach = false;
    return;
  }
  if (m_bAttachFirst) {
    if (part->TransOfAttaching) object().SetPosition(part->TransOfAttaching->Position());
    m_bAttachFirst = false;
  }
  // Each step covers the share LerpOfAttach of the remaining way: at 0.1 a distance of 10 shrinks
  // to 9, then 8.1.
  object().SetPosition(glm::mix(object().Position(), m_vecOriginalPos, part->LerpOfAttach));
  m_fAttachTime += engine::kPhysicsStep;
  // Time alone ends the glide and there is no final snap, so LerpOfAttach and AttachTime together
  // decide how near the piece comes to its resting place.
  if (m_fAttachTime >= part->AttachTime) m_bAttach = false;
}

// ---- the detail

void EvidenceDetail3D::Describe(engine::Type<EvidenceDetail3D>& type) {
  type.Field("LstEvidenceDetail", &EvidenceDetail3D::LstEvidenceDetail)
      .Field("ImageOfDetail", &EvidenceDetail3D::ImageOfDetail)
      .Method("SetEvidencePicture", &EvidenceDetail3D::SetEvidencePicture)
      .Method("CloseEvidencePicture", &EvidenceDetail3D::CloseEvidencePicture);
}

void EvidenceDetail3D::SetEvidencePicture(int group, int indexInGroup) {
  if (!ImageOfDetail) return;
  for (const EvidenceDetailSpriteInfo& info : LstEvidenceDetail) {
    // The first entry that matches both indices wins. If none does, the picture stays as it was,
    // shown or hidden.
    if (info.GroupIndex != group || info.IndexOfGroup != indexInGroup) continue;
    ImageOfDetail->sprite = info.SpImage;
    Show(ImageOfDetail.Get());
    // Follows the change of sprite because the native size is that of the sprite now set.
    ImageOfDetail->SetNativeSize();
    return;
  }
}

void EvidenceDetail3D::CloseEvidencePicture() { Show(ImageOfDetail.Get(), false); }

}  // namespace game
