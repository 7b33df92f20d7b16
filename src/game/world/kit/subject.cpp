/*
 * Holds a character's figures and tells listeners when health or armour is set. OnWake resets the
 * state and finds the sibling components before OnStart selects the first weapon slot. Changes to
 * health and armour should go through the setters, which apply the limits, respect GodMode and
 * raise OnHealthChanged; writing to Stats directly bypasses all three. GetAnimator is the shared
 * way to the animator, which sits on a separate host object.
 */
#include "game/world/kit/subject.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/world/kit/player_controller.h"

namespace game {

void Stat::Describe(engine::Type<Stat>& type) {
  type.Field("Base", &Stat::Base)
      .Field("Actual", &Stat::Actual)
      .Field("Min", &Stat::Min)
      .Field("Max", &Stat::Max)
      .Field("IncreasePerLevel", &Stat::IncreasePerLevel);
}

void SubjectStats::Describe(engine::Type<SubjectStats>& type) {
  // The registered names differ from the members here: Group goes by SubjectGroup and Armour by
  // ArmorType. Armour is the kind of protection, while Armor further down is its amount.
  type.Field("SubjectGroup", &SubjectStats::Group)
      .Field("ArmorType", &SubjectStats::Armour)
      .Field("TeamId", &SubjectStats::TeamId)
      .Field("Title", &SubjectStats::Title)
      .Field("DeathFx", &SubjectStats::DeathFx)
      .Field("LevelUpFx", &SubjectStats::LevelUpFx)
      .Field("SpawnFx", &SubjectStats::SpawnFx)
      .Field("UseAnimator", &SubjectStats::UseAnimator)
      .Field("WeaponMountPoint", &SubjectStats::WeaponMountPoint)
      .Field("AnimatorHostObj", &SubjectStats::AnimatorHostObj)
      .Field("UseWeaponIk", &SubjectStats::UseWeaponIk)
      .Field("UseLeftHandIk", &SubjectStats::UseLeftHandIk)
      .Field("UseRightHandIk", &SubjectStats::UseRightHandIk)
      .Field("CharacterScale", &SubjectStats::CharacterScale)
      .Field("Health", &SubjectStats::Health)
      .Field("Armor", &SubjectStats::Armor)
      .Field("Kills", &SubjectStats::Kills)
      .Field("Score", &SubjectStats::Score);
}

void PlayerControllerStats::Describe(engine::Type<PlayerControllerStats>& type) {
  type.Field("TurnSpeed", &PlayerControllerStats::TurnSpeed)
      .Field("MoveSpeed", &PlayerControllerStats::MoveSpeed)
      .Field("AnimatorHorizontal", &PlayerControllerStats::AnimatorHorizontal)
      .Field("AnimatorVertical", &PlayerControllerStats::AnimatorVertical);
}

// Health and Armor are registered as properties, so setting them by name runs the setters. The
// Stat values nested in Stats are plain fields and do not.
void Subject::Describe(engine::Type<Subject>& type) {
  type.Field("Stats", &Subject::Stats)
      .Field("ControlStats", &Subject::ControlStats)
      .Field("WeaponListEditor", &Subject::WeaponListEditor)
      .Field("SwapSound", &Subject::SwapSound)
      .Field("LogDebug", &Subject::LogDebug)
      .Field("WeaponRestPoint", &Subject::WeaponRestPoint)
      .Field("LastAttacker", &Subject::LastAttacker)
      .Field("UnlimitedAmmo", &Subject::UnlimitedAmmo)
      .Field("GodMode", &Subject::GodMode)
      .Field("ShowGunDebug", &Subject::ShowGunDebug)
      .Field("InvertHandForward", &Subject::InvertHandForward)
      .Field("ThumbDirection", &Subject::ThumbDirection)
      .Field("PalmDirection", &Subject::PalmDirection)
      .Field("DominantHandPosCorrection", &Subject::DominantHandPosCorrection)
      .Field("DominantHandRotCorrection", &Subject::DominantHandRotCorrection)
      .Field("NonDominantHandPosCorrection", &Subject::NonDominantHandPosCorrection)
      .Field("NonDominantHandRotCorrection", &Subject::NonDominantHandRotCorrection)
      .Field("WeaponPositionInHandCorrection", &Subject::WeaponPositionInHandCorrection)
      .Field("RightHandIkLayer", &Subject::RightHandIkLayer)
      .Field("LeftHandIkLayer", &Subject::LeftHandIkLayer)
      .Field("IsDead", &Subject::IsDead)
      .Property("Health", &Subject::Health, &Subject::SetHealth)
      .Property("Armor", &Subject::Armor, &Subject::SetArmor)
      .Method("DoMagazineIsEmpty", &Subject::DoMagazineIsEmpty)
      .Method("DoGrabPowerup", &Subject::DoGrabPowerup)
      .Method("Spawn", &Subject::Spawn)
      .Method("IkProxyUpdate", &Subject::IkProxyUpdate);
}

void Subject::OnWake() {
  rigidbody_ = Get<engine::Body>();
  IsDead = false;
  InputPermission = true;
  controller_ = Get<PlayerController>();
  // The runtime list starts empty on each wake; WeaponListEditor is not copied into it here.
  WeaponListRuntime.clear();
  if (Stats.UseAnimator) animator_ = GetAnimator();
}

void Subject::OnStart() {
  weaponIndex_ = 0;
  initialised_ = true;
}

// Returns null when animation is switched off, when no host is assigned or when the host has no
// Animator, so callers must test the result.
engine::Animator* Subject::GetAnimator() const {
  if (!Stats.UseAnimator || !Stats.AnimatorHostObj) return nullptr;
  return Stats.AnimatorHostObj->Get<engine::Animator>();
}

// Takes the new total, not an amount of damage. It neither sets IsDead nor raises OnDeath, even at
// zero.
void Subject::SetHealth(int value) {
  // GodMode blocks healing as well as damage, and no notice is raised.
  if (GodMode) return;
  Stats.Health.Actual = static_cast<float>(value);
  if (LogDebug) engine::LogInfo("Health After Damage: {}", Stats.Health.Actual);
  // The cap comes after the log: with Max 100, a value of 130 is logged as 130 and stored as 100.
  Stats.Health.Actual = std::min(Stats.Health.Actual, Stats.Health.Max);
  // Raised even if the stored value did not change.
  OnHealthChanged();
}

void Subject::SetArmor(int value) {
  if (GodMode) return;
  Stats.Armor.Actual = static_cast<float>(value);
  if (LogDebug) engine::LogInfo("Armor After Damage: {}", Stats.Armor.Actual);
  // std::clamp needs its lower bound to be no greater than its upper. If Min is 10 and Max is 5,
  // the inner max makes both bounds 10, so the call stays defined.
  Stats.Armor.Actual = std::clamp(Stats.Armor.Actual, Stats.Armor.Min, std::max(Stats.Armor.Min, Stats.Armor.Max));
  // Armour shares the health notice, so a listener has to read both figures to see which one
  // moved.
  OnHealthChanged();
}

engine::SceneObject* Subject::GetCurrentWeaponGo() const {
  // Also covers the empty list, where index 0 is already out of range.
  if (weaponIndex_ < 0 || weaponIndex_ >= static_cast<int>(WeaponListRuntime.size())) return nullptr;
  return WeaponListRuntime[weaponIndex_].Get();
}

PlayerController* Subject::GetController() const { return controller_.Get(); }

void Subject::IkProxyUpdate() {
  if (LogDebug) engine::LogInfo("Doing IK Proxy Update");
}

}  // namespace game
