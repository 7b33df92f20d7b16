/*
 * Turns mouse clicks on the desk into camera flights and steps through evidence pieces. LeftClick
 * casts a ray and picks a CameraTargetPos, either the hit object's own or the one a piece points
 * to; StartToward raises the flight flag, Visit advances the target's action, and Move, run from
 * OnFrame, carries the camera until it is close enough. Right clicks and misses go through
 * _cancelAction, which closes an open detail before a further cancel flies home. TargetTransform
 * stays set after a flight home, because Move needs it to fly back and to raise MoveOut.
 */
#include "game/hub/desk/mouse_select_zoom_in.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_event.h"
#include "game/framework/fader.h"
#include "game/hub/desk/desk_components.h"
#include "game/hub/desk/evidence_group_component.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/save/game_save_and_load_component.h"
#include "game/scenes/effects/blink_effect.h"

namespace game {

void CameraTargetPos::Describe(engine::Type<CameraTargetPos>& type) {
  type.Field("TargetPosition", &CameraTargetPos::TargetPosition)
      .Field("EventNext", &CameraTargetPos::EventNext)
      .Field("MoveForwardFinished", &CameraTargetPos::MoveForwardFinished)
      .Field("MoveOut", &CameraTargetPos::MoveOut)
      .Method("NextAction", &CameraTargetPos::NextAction)
      .Method("IsInitActionIndex", &CameraTargetPos::IsInitActionIndex)
      .Method("ClearAction", &CameraTargetPos::ClearAction);
}

void MouseSelectZoomIn::Describe(engine::Type<MouseSelectZoomIn>& type) {
  type.Field("MainCameraAssigned", &MouseSelectZoomIn::MainCameraAssigned)
      .Field("LayerMaskForCasting", &MouseSelectZoomIn::LayerMaskForCasting)
      .Field("DistanceForCasting", &MouseSelectZoomIn::DistanceForCasting)
      .Field("turnForwardSpeed", &MouseSelectZoomIn::turnForwardSpeed)
      .Field("LerpForwardPos", &MouseSelectZoomIn::LerpForwardPos)
      .Field("LerpBackPos", &MouseSelectZoomIn::LerpBackPos)
      .Field("turnBackSpeed", &MouseSelectZoomIn::turnBackSpeed)
      .Field("PosDistanceLerp", &MouseSelectZoomIn::PosDistanceLerp)
      .Field("BlinkMaskGo", &MouseSelectZoomIn::BlinkMaskGo)
      .Field("TargetTransform", &MouseSelectZoomIn::TargetTransform)
      .Method("TargetToComputer", &MouseSelectZoomIn::TargetToComputer)
      .Method("ExistCurrentTransition", &MouseSelectZoomIn::ExistCurrentTransition)
      .Method("DailyBookOpenRequest", &MouseSelectZoomIn::DailyBookOpenRequest)
      .Method("IsMouseZooming", &MouseSelectZoomIn::IsMouseZooming)
      .Method("_setStartMoveLerpValue", &MouseSelectZoomIn::_setStartMoveLerpValue)
      .Method("_setComputerLerpValue", &MouseSelectZoomIn::_setComputerLerpValue)
      .Method("_setBackMoveLerpValue", &MouseSelectZoomIn::_setBackMoveLerpValue);
}

engine::SceneObject* MouseSelectZoomIn::Mover() const {
  return MainCameraAssigned ? &MainCameraAssigned->object() : nullptr;
}

EvidencePartComponent* MouseSelectZoomIn::TargetPart() const {
  return TargetTransform ? TargetTransform->object().Get<EvidencePartComponent>() : nullptr;
}

// TargetPart() is null without a target, so the second half never reads an empty TargetTransform.
// True while the part's action index is not 0, which Visit brings about and ClearAction undoes.
bool MouseSelectZoomIn::IsMouseSelectObject() const { return TargetPart() && !TargetTransform->IsInitActionIndex(); }

void MouseSelectZoomIn::_setStartMoveLerpValue() {
  m_fTempTurnForwardSpeed = turnForwardSpeed;
  m_fTempLerpForwardPos = LerpForwardPos;
}

// With a factor of 1 a single Move lands on the pose, so the camera jumps to the computer instead
// of gliding.
void MouseSelectZoomIn::_setComputerLerpValue() { m_fTempTurnForwardSpeed = m_fTempLerpForwardPos = 1; }

void MouseSelectZoomIn::_setBackMoveLerpValue() {
  m_fTempLerpBackPos = LerpBackPos;
  m_fTempturnBackSpeed = turnBackSpeed;
}

void MouseSelectZoomIn::OnStart() {
  // Home is this object's pose at this moment; Move flies back to it, so nothing may move the
  // object before OnStart.
  m_vecOriginal = object().Position();
  m_rotaion = object().Rotation();
  if (!MainCameraAssigned) MainCameraAssigned = object().Get<engine::Camera>();
  bookController = engine::FindComponent<BookController>(engine::Inactive::Include);
  blinkEffect = engine::FindComponent<BlinkEffect>(engine::Inactive::Include);
  m_saveCom = FindHubKeeper();
  engine::LogInfo("SaveDataFinishLoad, {}", m_saveCom ? "keeper" : "none");
  if (!m_saveCom) {
    engine::LogInfo("4");
    Show(BlinkMaskGo.Get(), false);
    return;
  }
  // The record may still be loading. OnRecordReady then runs later from the registered event and
  // must not count on being called within OnStart.
  if (m_saveCom->IsSaveDataInit()) {
    OnRecordReady();
  } else {
    m_saveCom->RegisterEvent({this, &MouseSelectZoomIn::OnRecordReady});
  }
}

void MouseSelectZoomIn::OnRecordReady() {
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!record) return;
  engine::LogInfo("saveData, CurrentLevelID {}, JustFinished {}", record->CurrentLevelID,
                  record->JustFinished ? "True" : "False");
  // The opening blink belongs to level 0 before it is finished; with any other record the mask is
  // hidden at once.
  if (record->CurrentLevelID != 0 || record->JustFinished) {
    engine::LogInfo("3");
    Show(BlinkMaskGo.Get(), false);
    return;
  }
  if (!blinkEffect) {
    engine::LogInfo("2");
    Show(BlinkMaskGo.Get(), false);
    return;
  }
  engine::LogInfo("StartBlink, {}", blinkEffect->object().name);
  if (engine::SceneObject* fader = engine::FindObject("Fader")) {
    engine::LogInfo("destroy fader");
    engine::DestroyNow(fader);
  }
  // Raised before Blink is called, because the first callback lowers it. Until then OnFrame drops
  // clicks and movement; the second callback hides the mask.
  IsBlinking = true;
  blinkEffect->Blink({this, [this] { IsBlinking = false; }}, {this, [this] {
                                                                engine::LogInfo("1");
                                                                Show(BlinkMaskGo.Get(), false);
                                                              }});
}

void MouseSelectZoomIn::OnFrame() {
  if (IsBlinking) return;
  // A left press hides a right press of the same frame. Clicks come before Move, so a new target
  // already moves the camera in this frame.
  if (engine::Input::WasPressed(engine::MouseButton::Left)) {
    if (!engine::IsPointerOverUi()) LeftClick();
  } else if (engine::Input::WasPressed(engine::MouseButton::Right)) {
    _cancelAction();
  }
  if (TargetTransform) Move();
}

void MouseSelectZoomIn::LeftClick() {
  engine::Camera* camera = MainCameraAssigned.Get();
  if (!camera) return;
  const std::optional<engine::RayHit> hit = engine::Physics::Raycast(camera->ScreenRay(engine::Input::MousePosition()),
                                                                     DistanceForCasting, LayerMaskForCasting);
  if (!hit) {
    _cancelAction();
    return;
  }
  CameraTargetPos* target = hit->object().Get<CameraTargetPos>();
  const PlayerSavingData* record = HubRecord(m_saveCom.Get());
  if (!TargetComputerTransform) {
    if (auto* desk = engine::FindComponent<MainScene3DComponent>(engine::Inactive::Include)) {
      TargetComputerTransform = desk->ComputerTarget;
    }
  }
  if (!m_evidenceGroup) m_evidenceGroup = engine::FindComponent<EvidenceGroupComponent>(engine::Inactive::Include);
  // Clicks on the computer are ignored between hearing the diary and hearing the second log, as
  // long as a piece is still being attached to the wall. Returning before TargetTransform changes
  // leaves a running flight alone.
  if (record && record->DiaryListened && !record->LevelSecondAudio && target &&
      target == TargetComputerTransform.Get() && m_evidenceGroup && !m_evidenceGroup->IsAttachFinished()) {
    return;
  }
  // May be null here: the hit object can be a piece, which names its target through
  // parentTargetPos.
  TargetTransform = target;
  if (!target) {
    auto* piece = hit->object().Get<EvidenceSubPartComponent>();
    if (!piece) return;
    TargetTransform = piece->parentTargetPos;
    EvidencePartComponent* part = TargetPart();
    if (!TargetTransform || !part) return;
    // The first click on a resting part flies to it and advances all its pieces together. Once the
    // part is in view, a click opens the detail and advances the clicked piece alone, without
    // starting a new flight.
    if (part->IsFirstState()) {
      piece->ExecuteSubPart();
      StartToward(TargetTransform.Get());
      part->AddStateForAllSubPart();
    } else {
      piece->ExecuteSubPart();
      part->OpenEvidence();
      piece->AddExeState();
    }
  } else {
    StartToward(target);
  }
  Visit(TargetTransform.Get());
}

// Sets direction and speed only; callers set TargetTransform first, as Move reads the pose from
// there. The two flags are never left raised together, since Move would obey m_bStartMove alone.
void MouseSelectZoomIn::StartToward(CameraTargetPos* target) {
  if (!target) return;
  m_bStartMove = true;
  m_bStartMoveBack = false;
  _setStartMoveLerpValue();
}

// The first visit only marks the target: its index goes from 0 to 1 and no event is raised. A
// second click finds 1 and raises EventNext, as does each further one until ClearAction puts the
// index back to 0.
void MouseSelectZoomIn::Visit(CameraTargetPos* target) {
  if (!target) return;
  if (target->IsInitActionIndex()) {
    target->NextAction();
  } else {
    target->ExecuteNextEvent();
  }
}

void MouseSelectZoomIn::_cancelAction() {
  if (!TargetTransform) return;
  EvidencePartComponent* part = TargetPart();
  // A plain target has no states, so the camera goes straight home. A part in view also goes home
  // and is reset. In the remaining case the part takes one step back and the camera stays where it
  // is.
  if (!part) {
    ExistCurrentTransition();
  } else if (part->IsSecondState()) {
    ExistCurrentTransition();
    part->ClearAllState();
  } else {
    part->SubState();
    part->CloseEvidence();
  }
}

void MouseSelectZoomIn::ExistCurrentTransition() {
  m_bStartMoveBack = true;
  m_bStartMove = false;
  _setBackMoveLerpValue();
  // Makes the next click on this target count as a first visit again.
  if (TargetTransform) TargetTransform->ClearAction();
}

void MouseSelectZoomIn::TargetToComputer() {
  _setComputerLerpValue();
  if (!TargetComputerTransform) {
    if (auto* desk = engine::FindComponent<MainScene3DComponent>(engine::Inactive::Include)) {
      TargetComputerTransform = desk->ComputerTarget;
    }
  }
  if (!TargetComputerTransform) return;
  // StartToward is not used here, since it would put the gliding speeds back over the factors of 1
  // set above.
  m_bStartMove = true;
  m_bStartMoveBack = false;
  TargetTransform = TargetComputerTransform;
  Visit(TargetTransform.Get());
}

void MouseSelectZoomIn::RotationSelect(EvidencePartComponent* part) {
  if (!part) return;
  // The old target is cleared before it is replaced. The new one is not visited here, so this call
  // does not advance its action index.
  if (TargetTransform) TargetTransform->ClearAction();
  TargetTransform = part->object().Get<CameraTargetPos>();
  if (!TargetTransform) return;
  StartToward(TargetTransform.Get());
  part->AddStateForAllSubPart();
  part->SetSubPartBySelf();
}

void MouseSelectZoomIn::DailyBookOpenRequest() {
  EvidencePartComponent* part = TargetPart();
  // With a detail open, _cancelAction closes it and stays at the part; in the other states the
  // request changes nothing.
  if (part && part->IsThirdState()) _cancelAction();
}

void MouseSelectZoomIn::Move() {
  engine::SceneObject* mover = Mover();
  if (!mover) return;
  if (m_bStartMove) {
    const engine::SceneObject* pose = TargetTransform->TargetPosition.Get();
    // Without a pose the flight ends quietly, and MoveForwardFinished is not raised.
    if (!pose) {
      m_bStartMove = false;
      return;
    }
    mover->SetRotation(engine::Slerp(mover->Rotation(), pose->Rotation(), m_fTempTurnForwardSpeed));
    // Each call covers a share of what is left, so the flight slows towards its end. From a
    // distance of 10 with factor 0.1 it goes 9, 8.1, 7.29, and falls below 0.01 after 66 calls.
    mover->SetPosition(engine::Lerp(mover->Position(), pose->Position(), m_fTempLerpForwardPos));
    const float distance = glm::distance(mover->Position(), pose->Position());
    // Only the position decides arrival; the rotation stays wherever it has got to, and the last
    // bit of distance is not snapped away.
    if (distance < PosDistanceLerp) {
      m_bStartMove = false;
      TargetTransform->CallMoveForwardFinished();
    } else if (distance == 0) {
      m_bStartMove = false;
    }
  } else if (m_bStartMoveBack) {
    mover->SetPosition(engine::Lerp(mover->Position(), m_vecOriginal, m_fTempLerpBackPos));
    mover->SetRotation(engine::Slerp(mover->Rotation(), m_rotaion, m_fTempturnBackSpeed));
    // Raised on every call of the flight home, not once, so handlers must bear repetition.
    TargetTransform->CallMoveOut();
    if (glm::distance(mover->Position(), m_vecOriginal) < PosDistanceLerp) m_bStartMoveBack = false;
  }
}

void MouseSelectComponent::Describe(engine::Type<MouseSelectComponent>& type) {
  type.Field("MainCameraAssigned", &MouseSelectComponent::MainCameraAssigned)
      .Field("LayerMaskForCasting", &MouseSelectComponent::LayerMaskForCasting)
      .Field("DistanceForCasting", &MouseSelectComponent::DistanceForCasting);
}

void MouseSelectComponent::OnFrame() {
  if (engine::Input::WasPressed(engine::MouseButton::Left) && MainCameraAssigned) {
    engine::Physics::Raycast(MainCameraAssigned->ScreenRay(engine::Input::MousePosition()), DistanceForCasting,
                             LayerMaskForCasting);
  } else if (engine::Input::WasPressed(engine::MouseButton::Right)) {
    m_bStartMoveBack = true;
  }
}

}  // namespace game
