/*
 * Drives small helpers of the screens: button sounds, an any-key prompt, localized text, timed
 * easing, camera motion and letter spacing. The timed actions share one clock: StartPlay raises
 * the flag, OnStep counts physics steps, and the derived classes supply the hooks that move a
 * camera or a frame or raise an event. The other moving helpers keep their own state and advance
 * it on the step or the frame. A target that is absent is skipped.
 */
#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"
#include "game/framework/game_mgr.h"
#include "game/framework/localization/localization_manager.h"
#include "game/screens/widgets/small_widgets.h"
#include "game/screens/widgets/timed_actions.h"
#include "game/screens/widgets/ui_press_any_key_component.h"
#include "game/screens/widgets/ui_sound_effect_component.h"
#include "game/screens/widgets/ui_text_localization_component.h"

namespace game {

void UISoundEffectComponent::Describe(engine::Type<UISoundEffectComponent>& type) {
  type.Field("EventMouseClick", &UISoundEffectComponent::EventMouseClick)
      .Field("EventMouseEnter", &UISoundEffectComponent::EventMouseEnter)
      .Field("NoPostClick", &UISoundEffectComponent::NoPostClick)
      .Field("NoPostEnter", &UISoundEffectComponent::NoPostEnter);
}

// An object without a control counts as usable, so its sounds still play.
bool UISoundEffectComponent::IsSilenced() const {
  const auto* control = Get<engine::Control>();
  return control && !control->IsInteractable();
}

void UISoundEffectComponent::HoverEnter(const engine::PointerEvent&) {
  if (IsSilenced() || NoPostEnter || EventMouseEnter.empty()) return;
  engine::Audio::Get().PostEvent(EventMouseEnter, &object());
}

void UISoundEffectComponent::Click(const engine::PointerEvent& event) {
  if (event.button != engine::MouseButton::Left || IsSilenced() || NoPostClick || EventMouseClick.empty()) return;
  engine::Audio::Get().PostEvent(EventMouseClick, &object());
}

void UIPressAnyKeyComponent::StartToWait(engine::Callback<> ac) {
  m_activeInputs.clear();
  m_ac.Add(std::move(ac));
}

// A key counts while it is held as well as in the frame it goes down, so one that is already down
// when the wait begins runs the actions at the first poll.
bool UIPressAnyKeyComponent::WaitKey(engine::SceneObject*, engine::SceneObject*) {
  if (!engine::Input::IsAnyKeyHeld() && !engine::Input::WasAnyKeyPressed()) return false;
  if (engine::Input::WasPressed(engine::Key::Escape) || engine::Input::WasReleased(engine::Key::Escape)) return false;
  if (m_ac.IsEmpty()) return false;
  m_ac();
  return true;
}

void UITextLocalizationComponent::Describe(engine::Type<UITextLocalizationComponent>& type) {
  type.Field("TagOfText", &UITextLocalizationComponent::TagOfText)
      .Method("ResetTagText", &UITextLocalizationComponent::ResetTagText)
      .Method("AutoResetTagText", &UITextLocalizationComponent::AutoResetTagText);
}

void UITextLocalizationComponent::OnEnable() {
  if (m_bTagTextChanged) ResetTagText(TagOfText);
}

void UITextLocalizationComponent::OnStep() {
  if (m_bInitFail) ResetTagText(TagOfText);
}

// The key comes by value, so OnEnable, OnStep and AutoResetTagText can pass TagOfText itself: a
// copy is moved back into the field.
void UITextLocalizationComponent::ResetTagText(std::string _TagText) {
  TagOfText = std::move(_TagText);
  // Set before the manager is looked up, so that a key that could not be shown yet still counts as
  // applied in OnEnable.
  m_bTagTextChanged = true;
  const LocalizationManager* localization = LocalizationManager::Instance();
  if (!localization) {
    m_bInitFail = true;
    return;
  }
  if (!m_txtCom) m_txtCom = Get<engine::Text>();
  if (m_txtCom) m_txtCom->SetText(localization->GetText(TagOfText));
  // Cleared even when the object has no text, which ends the retries in OnStep.
  m_bInitFail = false;
}

void KeyShortcut::Describe(engine::Type<KeyShortcut>& type) {
  type.Field("Key", &KeyShortcut::Key).Field("Released", &KeyShortcut::Released);
}

void KeyShortcut::OnFrame() {
  if (engine::Input::WasReleased(Key)) Released();
}

void UIBaseActionPlayComponent::Describe(engine::Type<UIBaseActionPlayComponent>& type) {
  type.Field("TimeForMoving", &UIBaseActionPlayComponent::TimeForMoving)
      .Method("StartPlay", &UIBaseActionPlayComponent::StartPlay);
}

void UIBaseActionPlayComponent::StartPlay() {
  m_bStartPlay = true;
  m_fCurrentPlayTime = 0;
}

// With TimeForMoving at 0 the first step after StartPlay is also the last: _PlayFinished and then
// _FixedUpdateCallBack still run once.
void UIBaseActionPlayComponent::OnStep() {
  if (!m_bStartPlay) return;
  m_fCurrentPlayTime += engine::kPhysicsStep;
  if (m_fCurrentPlayTime >= TimeForMoving) {
    m_bStartPlay = false;
    _PlayFinished();
  }
  _FixedUpdateCallBack();
}

void UITimeExecuteHandler::Describe(engine::Type<UITimeExecuteHandler>& type) {
  type.Base<UIBaseActionPlayComponent>().Field("EventHandler", &UITimeExecuteHandler::EventHandler);
}

void UICameraOrthorGraphicSizeChange::Describe(engine::Type<UICameraOrthorGraphicSizeChange>& type) {
  type.Base<UIBaseActionPlayComponent>()
      .Field("CameraChanged", &UICameraOrthorGraphicSizeChange::CameraChanged)
      .Field("DstOGSize", &UICameraOrthorGraphicSizeChange::DstOGSize)
      .Field("LerpValueOfChanging", &UICameraOrthorGraphicSizeChange::LerpValueOfChanging);
}

// Takes the camera's size once; changes made to it elsewhere are overwritten while the action
// runs, since the easing goes on from m_fCurrentSize.
void UICameraOrthorGraphicSizeChange::OnStart() {
  if (CameraChanged) m_fCurrentSize = CameraChanged->orthographic_size;
}

// Closes a share of what is left, so the steps shrink: from 5 towards 3 at 0.5 the size goes 4,
// 3.5, 3.25. The clamp prevents overshoot, and the size stays where it is when the time ends.
void UICameraOrthorGraphicSizeChange::_FixedUpdateCallBack() {
  m_fCurrentSize += (DstOGSize - m_fCurrentSize) * std::clamp(LerpValueOfChanging, 0.f, 1.f);
  if (CameraChanged) CameraChanged->orthographic_size = m_fCurrentSize;
}

void UILerpMoveComponent::Describe(engine::Type<UILerpMoveComponent>& type) {
  type.Base<UIBaseActionPlayComponent>()
      .Field("SrcPos", &UILerpMoveComponent::SrcPos)
      .Field("DstPos", &UILerpMoveComponent::DstPos)
      .Field("RateOfMovingLerp", &UILerpMoveComponent::RateOfMovingLerp);
}

void UILerpMoveComponent::OnStart() {
  m_vecCurPos = SrcPos;
  m_rectTrans = Get<engine::Frame>();
  // Sets the flag directly, as the clock of a fresh component is already 0. A later StartPlay goes
  // on from m_vecCurPos and does not return to SrcPos.
  m_bStartPlay = true;
}

void UILerpMoveComponent::_FixedUpdateCallBack() {
  m_vecCurPos += (DstPos - m_vecCurPos) * std::clamp(RateOfMovingLerp, 0.f, 1.f);
  if (m_rectTrans) m_rectTrans->SetAnchoredPosition(m_vecCurPos);
}

void UICanvasExTopBarComponent::OnStart() {
  const GameMgr* level = GameMgr::GetInstance();
  if (level && (level->IsLevelEnding1() || level->IsLevelEnding2() || level->IsLevelEnding3())) {
    object().SetActive(false);
  }
}

void UICameraFollow::Describe(engine::Type<UICameraFollow>& type) {
  type.Field("TargetCameraFollow", &UICameraFollow::TargetCameraFollow)
      .Field("CameraTarget", &UICameraFollow::CameraTarget)
      .Field("LerpValue", &UICameraFollow::LerpValue);
}

void UICameraFollow::OnStart() {
  if (auto* size = Get<UICameraOrthorGraphicSizeChange>()) size->StartPlay();
}

// Eases x and z and keeps the camera's own height. At a LerpValue of 0.1, a target at x 10 draws a
// camera from x 0 to 1 and then to 1.9.
void UICameraFollow::OnStep() {
  if (!CameraTarget || !TargetCameraFollow) return;
  engine::SceneObject& camera = CameraTarget->object();
  const engine::Vec3 from = camera.Position();
  const engine::Vec3 p = from + (TargetCameraFollow->Position() - from) * std::clamp(LerpValue, 0.f, 1.f);
  camera.SetPosition({p.x, from.y, p.z});
}

void TextSpacing::Describe(engine::Type<TextSpacing>& type) { type.Field("_textSpacing", &TextSpacing::_textSpacing); }

// With a spacing of 2, the text "ab", a line feed and "cd" moves a by 0, b by 2, the line feed by
// 4, c by 0 and d by 2.
void TextSpacing::ModifyMesh(std::vector<engine::Vec2>& corners) {
  if (!IsActiveAndEnabled() || corners.empty()) return;
  const auto* text = Get<engine::Text>();
  if (!text) {
    engine::LogError("Missing Text component");
    return;
  }
  // Four corners to a character, line feeds included; the k-th character of a line moves right by k steps.
  const std::u32string characters = engine::DecodeUtf8(text->GetText());
  int place = 0;
  // The second test stops at the last whole set of four corners, so a mesh shorter than its text
  // is not overrun.
  for (std::size_t i = 0; i < characters.size() && (i + 1) * 4 <= corners.size(); ++i) {
    for (std::size_t corner = i * 4; corner < i * 4 + 4; ++corner)
      corners[corner].x += static_cast<float>(place) * _textSpacing;
    place = characters[i] == U'\n' ? 0 : place + 1;
  }
}

// AddAnimationEvent puts SetFontAlpha into the clip by this name, so the string here and the one
// there must stay the same.
void SubtitleUpdate::Describe(engine::Type<SubtitleUpdate>& type) {
  type.Method("AddAnimationEvent", &SubtitleUpdate::AddAnimationEvent)
      .Method("DebugText", &SubtitleUpdate::DebugText)
      .Method("SetFontAlpha", &SubtitleUpdate::SetFontAlpha)
      .Method("StartFadeIn", &SubtitleUpdate::StartFadeIn);
}

void SubtitleUpdate::AddAnimationEvent() {
  auto* player = Get<engine::ClipPlayer>();
  engine::AnimationClip* clip = player ? player->FindClip() : nullptr;
  if (!clip) return;
  clip->calls.push_back({.time = 0.5f, .method = "SetFontAlpha", .arg = engine::Value(&object())});
}

void SubtitleUpdate::DebugText() { engine::LogInfo("DebugText"); }

void SubtitleUpdate::SetFontAlpha() {
  if (auto* text = Get<engine::Text>()) text->color = engine::Color(1, 0, 0, 1);
}

// Tweens the whole colour towards white, not just the alpha. A time of zero or less changes
// nothing rather than jumping to the end.
void SubtitleUpdate::StartFadeIn(float alpha, float time) {
  if (time <= 0 || !Get<engine::Text>()) return;
  engine::Tween::ColorTo(&object(), engine::Color(1, 1, 1, alpha), {.seconds = time});
}

void LookAtCamera::Describe(engine::Type<LookAtCamera>& type) {
  type.Field("CenterGO", &LookAtCamera::CenterGO)
      .Field("RotateSpeed", &LookAtCamera::RotateSpeed)
      .Field("AutoRotate", &LookAtCamera::AutoRotate);
}

// Measures the circle for OnFrame; the radius is the horizontal distance to the centre. A centre
// at the world origin, or straight above or below the object, leaves the angle as it was, which
// avoids a division by zero.
void LookAtCamera::OnStart() {
  if (!CenterGO) return;
  rectTF = Get<engine::Frame>();
  const engine::Vec3 own = object().Position();
  const engine::Vec3 centre = CenterGO->Position();
  fromVector = centre;
  toVector = {own.x - centre.x, 0, own.z - centre.z};
  radius = glm::length(toVector);
  const float from_length = glm::length(fromVector);
  if (radius <= 0 || from_length <= 0) return;
  // Rounding can push the product slightly past 1, where acos gives NaN.
  const float cosine = std::clamp(glm::dot(fromVector / from_length, toVector / radius), -1.f, 1.f);
  angle = glm::degrees(std::acos(cosine));
  // The arc cosine covers just 0 to 180 degrees; the cross product tells the side, so that 90
  // becomes 270 on the other one.
  if (glm::dot(glm::cross(fromVector, toVector), engine::kUp) > 0) angle = 360 - angle;
}

// Circles the centre's current position at the radius from OnStart, keeping the object's own
// height and leaving its rotation alone. The angle wraps: 350 plus 20 gives 10.
void LookAtCamera::OnFrame() {
  if (!CenterGO || !AutoRotate) return;
  angle = std::fmod(angle + RotateSpeed * engine::DeltaTime(), 360.f);
  const engine::Vec3 centre = CenterGO->Position();
  const float radians = glm::radians(angle);
  object().SetPosition(
      {centre.x + radius * std::cos(radians), object().Position().y, centre.z + radius * std::sin(radians)});
}

void LookAtLerpComponent::Describe(engine::Type<LookAtLerpComponent>& type) {
  type.Field("LerpValue", &LookAtLerpComponent::LerpValue)
      .Field("TransTarget", &LookAtLerpComponent::TransTarget)
      .Field("LerpTime", &LookAtLerpComponent::LerpTime)
      .Field("MainCamera", &LookAtLerpComponent::MainCamera)
      .Method("StartLerp", &LookAtLerpComponent::StartLerp);
}

void LookAtLerpComponent::StartLerp() {
  m_bStartLerp = true;
  m_fCurrentLerpTime = 0;
}

// The time is tested before the turn, so a LerpTime of 0 never turns the camera. With a LerpTime
// of 1 and frames of 0.4 s it is turned at 0, 0.4 and 0.8, and the frame that finds 1.2 stops.
void LookAtLerpComponent::OnFrame() {
  if (!m_bStartLerp) return;
  if (m_fCurrentLerpTime >= LerpTime) {
    m_bStartLerp = false;
    return;
  }
  if (MainCamera && TransTarget) MainCamera->object().LookAt(TransTarget->Position());
  m_fCurrentLerpTime += engine::DeltaTime();
}

void UIScaleComponent::Describe(engine::Type<UIScaleComponent>& type) {
  type.Field("TimeForScale", &UIScaleComponent::TimeForScale).Field("RateOfScale", &UIScaleComponent::RateOfScale);
}

void UIScaleComponent::OnStart() { m_rctTrans = Get<engine::Frame>(); }

void UIScaleComponent::OnStep() {
  if (!m_bStartPlay) return;
  m_fCurrentPlayTime += engine::kPhysicsStep;
  if (m_fCurrentPlayTime >= TimeForScale) m_bStartPlay = false;
}

void UISubLevelComponent::Describe(engine::Type<UISubLevelComponent>& type) {
  type.Field("BtnEvidence01", &UISubLevelComponent::BtnEvidence01)
      .Field("BtnEvidence02", &UISubLevelComponent::BtnEvidence02)
      .Field("BtnEvidence03", &UISubLevelComponent::BtnEvidence03)
      .Field("BtnEvidence04", &UISubLevelComponent::BtnEvidence04)
      .Method("SetSubLevelIndex", &UISubLevelComponent::SetSubLevelIndex)
      .Method("OpenSubLevelEvidence", &UISubLevelComponent::OpenSubLevelEvidence);
}

}  // namespace game
