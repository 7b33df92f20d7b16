/*
 * Drives what the exploring player can look at, click and walk into, and the scripted wake-up. A
 * ray from the camera picks an item to highlight or a prompt to arm; prompts can also be armed by
 * walking into their trigger volume. An armed prompt handles its own click and, when something
 * opens, puts the first-person controller into interact mode. That shared mode holds back zoom,
 * item clicks and further prompt clicks until it is left. The wake-up runs apart from this on its
 * own timers, holding the mouse look through `CantRotating`.
 */
#include "game/hub/explore/interact_components.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/run_wide.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/global_manager.h"
#include "game/framework/localization/localization_manager.h"
#include "game/hub/brain/key_words_system.h"
#include "game/hub/explore/first_person_controller.h"
#include "game/hub/explore/radar_canvas_controller.h"
#include "game/hub/hub_helpers.h"
#include "game/hub/signal/signal_collector_component.h"
#include "game/hub/signal/signal_monitor_component.h"

namespace game {

// `std::remainder` folds each difference into -180 to 180, which picks the shorter way. From 350
// to 10 the raw -340 becomes 20, so a share of 0.5 gives 360; the result is not wrapped back below
// 360.
engine::Vec3 TurnAnglesToward(engine::Vec3 from, engine::Vec3 to, float share) {
  for (int axis = 0; axis < 3; ++axis) from[axis] += std::remainder(to[axis] - from[axis], 360.0f) * share;
  return from;
}

// ---- the look ray

void PlayerRaycastComponent::Describe(engine::Type<PlayerRaycastComponent>& type) {
  type.Field("MaxRaycastDistance", &PlayerRaycastComponent::MaxRaycastDistance)
      .Field("LayerMaskToCheck", &PlayerRaycastComponent::LayerMaskToCheck)
      .Field("TextInteract", &PlayerRaycastComponent::TextInteract)
      .Field("fovInValue", &PlayerRaycastComponent::fovInValue)
      .Field("fovOutValue", &PlayerRaycastComponent::fovOutValue)
      .Field("FovTransition", &PlayerRaycastComponent::FovTransition)
      .Field("SquatTransition", &PlayerRaycastComponent::SquatTransition)
      .Field("KeySquat", &PlayerRaycastComponent::KeySquat)
      .Field("SquatLocalCamera", &PlayerRaycastComponent::SquatLocalCamera)
      .Field("InteractionObjectPoint", &PlayerRaycastComponent::InteractionObjectPoint)
      .Method("CloseInteract", &PlayerRaycastComponent::CloseInteract);
}

void PlayerRaycastComponent::OnStart() {
  m_mainCamera = engine::Camera::Main();
  // The standing eye position, which `OnFrame` returns to when the crouch key is up.
  if (m_mainCamera) m_vecLocalCamera = m_mainCamera->object().LocalPosition();
  m_rigidCtrl = Get<FirstPersonController>();
}

bool PlayerRaycastComponent::Interacting() const { return m_rigidCtrl && m_rigidCtrl->IsInteracting(); }

void PlayerRaycastComponent::CloseInteract() {
  if (m_LastInteractNotifyObj) m_LastInteractNotifyObj->CloseInteraction();
  m_LastInteractNotifyObj = nullptr;
}

void PlayerRaycastComponent::OnFrame() {
  engine::Camera* camera = m_mainCamera ? m_mainCamera.Get() : engine::Camera::Main();
  if (!camera) return;
  const engine::Ray ray{camera->object().Position(), camera->object().Forward()};
  const std::optional<engine::RayHit> hit =
      engine::Physics::Raycast(ray, MaxRaycastDistance, LayerMaskToCheck, engine::Triggers::Hit);
  // Set when the look lands on another item or on nothing. The click test below skips such a
  // frame, so a release that coincides with the look's arrival does not start the item.
  bool new_target = false;
  if (!hit) {
    SetText(TextInteract.Get(), "");
    if (m_lastInteractObject) m_lastInteractObject->LookAt(false);
    // The reference is kept after disarming, so `CloseInteract` can still reach this prompt.
    if (m_LastInteractNotifyObj) m_LastInteractNotifyObj->TriggerByCast(false);
    new_target = true;
  } else if (auto* item = hit->object().Get<InteractObjectComponent>()) {
    if (item != m_lastInteractObject.Get()) {
      m_lastInteractObject = item;
      if (TextInteract) {
        TextInteract->SetText(item->TextForInteracting);
        TextInteract->color = item->TextColor;
      }
      item->LookAt(true);
      new_target = true;
    }
  } else if (auto* notify = hit->object().Get<InteractObjectNotifyComponent>()) {
    // A look that moves straight from one prompt to the next disarms the first, or one click would open both.
    if (!Interacting() && m_LastInteractNotifyObj && m_LastInteractNotifyObj.Get() != notify) {
      m_LastInteractNotifyObj->TriggerByCast(false);
      m_LastInteractNotifyObj = nullptr;
    }
    // Prompts with `TriggerEnterShowObject` are armed by walking in, not by the ray. One just
    // closed may still be in view, and without the pause it would be armed again at once.
    if (!Interacting() && !notify->TriggerEnterShowObject && !notify->IsJustClosed()) {
      notify->TriggerByCast(true);
      m_LastInteractNotifyObj = notify;
    }
  }
  InteractObjectComponent* last = m_lastInteractObject.Get();
  if (!hit) m_lastInteractObject = nullptr;
  if (!Interacting()) {
    if (engine::Input::WasPressed(engine::MouseButton::Right)) {
      m_bStartToFovIn = true;
      m_bStartToFovOut = false;
    } else if (engine::Input::WasReleased(engine::MouseButton::Right)) {
      m_bStartToFovOut = true;
      m_bStartToFovIn = false;
    }
    // Each frame covers a share of what is left: from 60 to 30 with 0.1, first 57, then 54.3. The
    // out flag stays set after a zoom until the next right press, so a field of view set elsewhere
    // on this camera is drawn back to `fovOutValue`.
    if (m_bStartToFovIn) camera->field_of_view = engine::Lerp(camera->field_of_view, fovInValue, FovTransition);
    if (m_bStartToFovOut) camera->field_of_view = engine::Lerp(camera->field_of_view, fovOutValue, FovTransition);
    if (last && !new_target && engine::Input::WasReleased(engine::MouseButton::Left)) last->StartToInteract(true);
    // An item newly looked at starts from rest: one left spinning by an earlier click stops when
    // the look comes back to it.
    if (last && new_target && hit) last->StartToInteract(false);
  }
  // Crouching is outside the interact check and works in that mode too. The eye's local position
  // is written each frame, so a position set by other code does not last.
  if (engine::Input::WasPressed(KeySquat)) m_bStartSquat = true;
  if (engine::Input::WasReleased(KeySquat)) m_bStartSquat = false;
  engine::SceneObject& eye = camera->object();
  eye.SetLocalPosition(
      engine::Lerp(eye.LocalPosition(), m_bStartSquat ? SquatLocalCamera : m_vecLocalCamera, SquatTransition));
}

// ---- interact objects

void InteractObjectComponent::Describe(engine::Type<InteractObjectComponent>& type) {
  type.Field("TextForInteracting", &InteractObjectComponent::TextForInteracting)
      .Field("TextColor", &InteractObjectComponent::TextColor)
      .Field("AngleToTurn", &InteractObjectComponent::AngleToTurn)
      .Field("BaseMaterial", &InteractObjectComponent::BaseMaterial)
      .Field("TransparentMaterial", &InteractObjectComponent::TransparentMaterial)
      .Field("NeedChangeMaterial", &InteractObjectComponent::NeedChangeMaterial)
      .Field("InteractAction", &InteractObjectComponent::InteractAction)
      .Method("StartToInteract", &InteractObjectComponent::StartToInteract);
}

void InteractObjectComponent::OnStart() {
  m_render = Get<engine::Renderer>();
  m_interactUI = Get<InteractUIObjectComponent>();
}

// With a picture component on the same object the item shows the picture and does not spin, and
// `IsInteracting` stays false. `InteractAction` runs on each start, not on a stop.
void InteractObjectComponent::StartToInteract(bool interacting) {
  if (m_interactUI) {
    m_interactUI->OpenUI(interacting);
  } else {
    m_bInteract = interacting;
  }
  if (interacting) InteractAction();
}

void InteractObjectComponent::LookAt(bool looked_at) {
  if (!NeedChangeMaterial || !m_render) return;
  m_render->SetMaterial(looked_at ? TransparentMaterial.Get() : BaseMaterial.Get());
}

void InteractObjectComponent::OnFrame() {
  if (!m_bInteract) return;
  const engine::Vec3 euler = object().Euler();
  // The turn is per frame, not per second: 1 degree at 60 frames a second makes a full turn in 6
  // seconds.
  object().SetEuler({euler.x, euler.y + AngleToTurn, euler.z});
}

void InteractUIObjectComponent::Describe(engine::Type<InteractUIObjectComponent>& type) {
  type.Field("ImageOFUI", &InteractUIObjectComponent::ImageOFUI)
      .Field("SpImage", &InteractUIObjectComponent::SpImage)
      .Method("OpenUI", &InteractUIObjectComponent::OpenUI);
}

void InteractUIObjectComponent::OpenUI(bool open) {
  if (!ImageOFUI) return;
  ImageOFUI->object().SetActive(open);
  ImageOFUI->sprite = SpImage;
}

// ---- notify objects

void InteractObjectNotifyComponent::Describe(engine::Type<InteractObjectNotifyComponent>& type) {
  type.Field("VoiceTimeDuration", &InteractObjectNotifyComponent::VoiceTimeDuration)
      .Field("SpPicture", &InteractObjectNotifyComponent::SpPicture)
      .Field("SelfCanvas", &InteractObjectNotifyComponent::SelfCanvas)
      .Field("TriggerEnterShowObject", &InteractObjectNotifyComponent::TriggerEnterShowObject)
      .Field("EventCallBack", &InteractObjectNotifyComponent::EventCallBack)
      .Field("EventCallBackClose", &InteractObjectNotifyComponent::EventCallBackClose)
      .Field("TxtInteracting", &InteractObjectNotifyComponent::TxtInteracting)
      .Field("KeyItemID", &InteractObjectNotifyComponent::KeyItemID)
      .Field("TagNameOfInteraction", &InteractObjectNotifyComponent::TagNameOfInteraction)
      .Field("NoShowInteractingString", &InteractObjectNotifyComponent::NoShowInteractingString)
      .Field("InteractionObjectUnlockKeywordID", &InteractObjectNotifyComponent::InteractionObjectUnlockKeywordID)
      .Field("InteractAfterClose", &InteractObjectNotifyComponent::InteractAfterClose)
      .Method("TriggerByCast", &InteractObjectNotifyComponent::TriggerByCast)
      .Method("CloseInteraction", &InteractObjectNotifyComponent::CloseInteraction)
      .Method("Click", &InteractObjectNotifyComponent::Click);
}

void InteractObjectNotifyComponent::OnStart() {
  if (auto* ray = engine::FindComponent<PlayerRaycastComponent>(engine::Inactive::Include)) {
    m_transPlayer = &ray->object();
    m_rigidCtrl = ray->Get<FirstPersonController>();
  }
  if (!m_rigidCtrl) m_rigidCtrl = engine::FindComponent<FirstPersonController>(engine::Inactive::Include);
  m_canvas = engine::FindComponent<RadarCanvasController>(engine::Inactive::Include);
  if (m_canvas) m_canvasTrigger = m_canvas->Get<RadarCanvasFloatingWordTrigger>();
  m_soundCom = engine::FindComponent<MovableRoomSoundComponent>(engine::Inactive::Include);
  // Hidden before the return below, so that prompts without an item start hidden too.
  SetPrompt(false);
  if (KeyItemID == 0) return;
  const KeyWordsSystem* system = KeyWordsSystem::Instance();
  // While the system exists but is not initialised, the text and the cached keyword wait for the
  // callback. With no system they are set at once, the keyword to 0.
  if (!system || system->IsInit()) {
    setInteractingText();
  } else if (GlobalManager* global = GlobalManager::GetInstance()) {
    global->RegisteKeyWordCallBack({this, &InteractObjectNotifyComponent::setInteractingText});
  }
}

void InteractObjectNotifyComponent::setInteractingText() {
  if (TxtInteracting) TxtInteracting->SetText(NoShowInteractingString ? "" : Localize(TagNameOfInteraction));
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  const KeyWord* keyword = system ? system->GetKeyWordByID(InteractionObjectUnlockKeywordID) : nullptr;
  m_cacheInteractKeyWord = keyword ? keyword->m_ID : 0;
}

// Without a keyword system nothing is locked.
bool InteractObjectNotifyComponent::ItemUnlocked() const {
  KeyWordsSystem* system = KeyWordsSystem::Instance();
  return !system || system->IsInteractItemUnLocked(KeyItemID);
}

void InteractObjectNotifyComponent::SetPrompt(bool shown) {
  if (SelfCanvas) SelfCanvas->object().SetActive(shown);
}

void InteractObjectNotifyComponent::TriggerByCast(bool triggered) {
  if (!ItemUnlocked()) return;
  m_bTriggerOn = triggered;
  SetPrompt(triggered);
}

void InteractObjectNotifyComponent::CloseInteraction() {
  // The closing event runs only for an armed prompt, and before the flag is cleared, so its
  // handlers still see `IsTriggered` as true. The pause starts either way and is timed in
  // `OnFrame`.
  if (m_bTriggerOn) EventCallBackClose();
  m_bTriggerOn = false;
  SetPrompt(false);
  m_bJustCloseInteraction = true;
  m_curAfterCloseTime = 0;
}

// While the room's sound plays, its reported duration must be above `VoiceTimeDuration`: with a
// limit of 5, exactly 5 is refused. When it is not playing it must count as played over, so a
// sound that is neither holds the prompt back.
bool InteractObjectNotifyComponent::RoomSoundFarEnough() const {
  if (!m_soundCom) return true;
  return m_soundCom->IsPlaying() ? m_soundCom->GetSoundVoiceDuration() > VoiceTimeDuration : m_soundCom->IsPlayOver();
}

void InteractObjectNotifyComponent::WalkIn() {
  if (!ItemUnlocked()) return;
  if (TriggerEnterShowObject && !RoomSoundFarEnough()) return;
  m_bTriggerOn = true;
  SetPrompt(true);
}

void InteractObjectNotifyComponent::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayerInRoom(other)) WalkIn();
}

void InteractObjectNotifyComponent::OnTriggerStay(engine::Collider& other) {
  // Entry may have been refused by a locked item or the room's sound, so the attempt repeats while
  // the player stays inside, until the prompt is armed.
  if (IsPlayerInRoom(other) && !m_bTriggerOn) WalkIn();
}

void InteractObjectNotifyComponent::OnTriggerExit(engine::Collider& other) {
  // Leaving disarms only prompts with `TriggerEnterShowObject`; it runs no closing event and
  // starts no pause, unlike `CloseInteraction`.
  if (!IsPlayerInRoom(other) || !TriggerEnterShowObject) return;
  m_bTriggerOn = false;
  SetPrompt(false);
}

bool InteractObjectNotifyComponent::Click() {
  bool opened = false;
  // The first of picture, event and clue view that is set decides alone. A picture whose keyword
  // is unknown, or that has no canvas, opens nothing and does not fall through to the event.
  if (SpPicture) {
    KeyWordsSystem* system = KeyWordsSystem::Instance();
    const KeyWord* keyword = system ? system->GetKeyWordByID(InteractionObjectUnlockKeywordID) : nullptr;
    engine::SceneObject* from = SelfCanvas ? &SelfCanvas->object() : &object();
    opened = keyword && m_canvas && m_canvas->OpenUIInteract(SpPicture.Get(), from, keyword);
  } else if (!EventCallBack.bindings.empty() || !EventCallBack.IsEmpty()) {
    EventCallBack();
    opened = true;
  } else if (m_canvas) {
    m_canvas->OpenClueUI(true);
    opened = true;
  }
  // The view stays free when nothing opened.
  if (opened && m_rigidCtrl) m_rigidCtrl->ChangeCursor(true);
  return opened;
}

void InteractObjectNotifyComponent::OnFrame() {
  // Counted before the return below, or the pause would not run down while the prompt is off.
  if (m_bJustCloseInteraction) {
    m_curAfterCloseTime += engine::DeltaTime();
    if (m_curAfterCloseTime >= InteractAfterClose) m_bJustCloseInteraction = false;
  }
  // In interact mode a click is meant for what was opened; without this test it would also run
  // `Click` again.
  if (!m_bTriggerOn || (m_rigidCtrl && m_rigidCtrl->IsInteracting())) return;
  if (const engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vec3 eye = camera->object().Position();
    // The eye's position mirrored through the object, so that the object's forward axis points
    // away from the eye: eye at z 0 and object at z 5 give a target at z 10. With both in one
    // place there is no direction to face.
    engine::Vec3 away = object().Position() + (object().Position() - eye);
    if (glm::length(eye - object().Position()) > 0) object().LookAt(away);
  }
  if (engine::Input::WasReleased(engine::MouseButton::Left)) Click();
}

// ---- the player's room

void PlayerInRoom::Describe(engine::Type<PlayerInRoom>& type) {
  type.Field("CurrentRoomIndex", &PlayerInRoom::CurrentRoomIndex)
      .Field("RoomList", &PlayerInRoom::RoomList)
      .Field("SounderList", &PlayerInRoom::SounderList);
}

void PlayerInRoom::OnFrame() {
  if (!engine::Input::WasPressed(engine::Key::R)) return;
  for (const auto& sounder : SounderList) {
    if (sounder) sounder->Send("PlaySound");
  }
}

// ---- the wake-up

void ScreenShotLoader::Describe(engine::Type<ScreenShotLoader>& type) {
  type.Field("StrScreenShotFileName", &ScreenShotLoader::StrScreenShotFileName);
}

bool ScreenShotLoader::AddSpriteToRender(engine::SpriteRenderer* renderer) {
  const std::optional<std::string> bytes =
      engine::ReadPlayerFile(GlobalManager::GetPersistentDataPath() + "/" + StrScreenShotFileName + ".png");
  if (!bytes) return false;
  std::unique_ptr<engine::Texture> picture = engine::Texture::FromPng(*bytes);
  // A picture that cannot be read is no picture.
  if (!picture) return false;
  // The loader owns the texture and hands the renderer a plain pointer to it, so the loader has to
  // last as long as the picture is shown. Nothing is replaced until a new picture has been read,
  // so a failed load leaves the old one up.
  last_screenshot_save = std::move(picture);
  if (renderer) renderer->sprite = last_screenshot_save.get();
  return true;
}

void PlayerRecoverComponent::Describe(engine::Type<PlayerRecoverComponent>& type) {
  type.Field("SprRender", &PlayerRecoverComponent::SprRender)
      .Field("CameraIns", &PlayerRecoverComponent::CameraIns)
      .Field("TimeToWaitingForTransition", &PlayerRecoverComponent::TimeToWaitingForTransition)
      .Field("StartFovValue", &PlayerRecoverComponent::StartFovValue)
      .Field("EndFovValue", &PlayerRecoverComponent::EndFovValue)
      .Field("LerpOfFovTransition", &PlayerRecoverComponent::LerpOfFovTransition)
      .Field("TimeOfFovTransition", &PlayerRecoverComponent::TimeOfFovTransition)
      .Field("EulerVectorLeft", &PlayerRecoverComponent::EulerVectorLeft)
      .Field("EulerVectorRight", &PlayerRecoverComponent::EulerVectorRight)
      .Field("EulerVectorOriginal", &PlayerRecoverComponent::EulerVectorOriginal)
      .Field("TransPlayer", &PlayerRecoverComponent::TransPlayer)
      .Field("TimeForRotatingToLeft", &PlayerRecoverComponent::TimeForRotatingToLeft)
      .Field("TimeForRotatingToRight", &PlayerRecoverComponent::TimeForRotatingToRight)
      .Field("TimeForRotatingToOriginal", &PlayerRecoverComponent::TimeForRotatingToOriginal)
      .Field("LerpForRotate", &PlayerRecoverComponent::LerpForRotate)
      .Field("SoundObject", &PlayerRecoverComponent::SoundObject)
      .Field("evtReview3dVoice75", &PlayerRecoverComponent::evtReview3dVoice75)
      .Field("evtReview3dVoice76", &PlayerRecoverComponent::evtReview3dVoice76);
}

void PlayerRecoverComponent::Voice(const engine::SoundId& event) {
  if (event) engine::Audio::Get().PostEvent(event, SoundObject ? SoundObject.Get() : &object());
}

void PlayerRecoverComponent::OnStart() {
  if (auto* loader = Get<ScreenShotLoader>()) loader->AddSpriteToRender(SprRender.Get());
  if (CameraIns) CameraIns->field_of_view = StartFovValue;
  m_bWaitingForTransition = true;
  m_fCurTimeForTransition = 0;
  if (TransPlayer) m_rigidCtrl = TransPlayer->Get<FirstPersonController>();
  // Holds the mouse look so that it does not work against the scripted turns; the last turn
  // releases it.
  if (m_rigidCtrl) m_rigidCtrl->CantRotating = true;
  Voice(evtReview3dVoice75);
}

// Runs one stage per frame in a fixed order: wait, change of view, then turns to the left, right
// and original angles. Each stage ends by its time, not by reaching its value, and with the
// default times the whole takes about 5 seconds. Missing references skip their effect but not the
// timing, so the sequence still ends.
void PlayerRecoverComponent::OnFrame() {
  const float dt = engine::DeltaTime();
  if (m_bWaitingForTransition) {
    m_fCurTimeForTransition += dt;
    if (m_fCurTimeForTransition >= TimeToWaitingForTransition) {
      m_bWaitingForTransition = false;
      m_bStartToFov = true;
      m_fCurFovTime = 0;
    }
    return;
  }
  if (m_bStartToFov) {
    if (CameraIns) CameraIns->field_of_view = engine::Lerp(CameraIns->field_of_view, EndFovValue, LerpOfFovTransition);
    m_fCurFovTime += dt;
    if (m_fCurFovTime >= TimeOfFovTransition) {
      // The blend only nears its end: from 40 to 60 with 0.1 it gives 42, then 43.8. The exact
      // value is set when the time is up.
      if (CameraIns) CameraIns->field_of_view = EndFovValue;
      m_bStartToFov = false;
      m_bStartToRotatePlayer = true;
      m_flagRotate = RotateFlag_Left;
      m_fCurRotateTime = 0;
      Voice(evtReview3dVoice76);
    }
    return;
  }
  if (!m_bStartToRotatePlayer) return;
  m_fCurRotateTime += dt;
  const engine::Vec3 target = m_flagRotate == RotateFlag_Left    ? EulerVectorLeft
                              : m_flagRotate == RotateFlag_Right ? EulerVectorRight
                                                                 : EulerVectorOriginal;
  // When this object carries a `FirstPersonController`, its levelling resets the x and z angles
  // each frame, so only the heading of a target lasts.
  if (TransPlayer) TransPlayer->SetEuler(TurnAnglesToward(TransPlayer->Euler(), target, LerpForRotate));
  const float limit = m_flagRotate == RotateFlag_Left    ? TimeForRotatingToLeft
                      : m_flagRotate == RotateFlag_Right ? TimeForRotatingToRight
                                                         : TimeForRotatingToOriginal;
  if (m_fCurRotateTime < limit) return;
  m_fCurRotateTime = 0;
  if (m_flagRotate == RotateFlag_Orignal) {
    // Sets the exact angles before the mouse look is released, since the blend only comes near
    // them.
    if (TransPlayer) TransPlayer->SetEuler(EulerVectorOriginal);
    m_bStartToRotatePlayer = false;
    if (m_rigidCtrl) m_rigidCtrl->CantRotating = false;
    done_ = true;
  } else {
    m_flagRotate = m_flagRotate == RotateFlag_Left ? RotateFlag_Right : RotateFlag_Orignal;
  }
}

}  // namespace game
