#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/callback.h"
#include "engine/physics/body.h"
#include "engine/scene/component.h"

namespace game {

class PlayerController;

/// One figure of a character, with its range and its growth per level.
struct Stat {
  static void Describe(engine::Type<Stat>& type);
  Stat() = default;
  Stat(float sBase, float min, float max, float perLevel, float actual)
      : Base(sBase), Actual(actual), Min(min), Max(max), IncreasePerLevel(perLevel) {}

  float Base = 0;
  float Actual = 0;
  float Min = 0;
  float Max = 100;
  float IncreasePerLevel = 0;
};

enum class SubjectGroup { Player, Intellect, Other };
enum class ArmorType { Absorb, Nullify };

/// What a character is; only the animator, health and armour are used while playing.
struct SubjectStats {
  static void Describe(engine::Type<SubjectStats>& type);

  SubjectGroup Group = SubjectGroup::Player;
  ArmorType Armour = ArmorType::Absorb;
  int TeamId = 0;
  std::string Title;
  engine::Ref<engine::AudioClip> HitSound;
  engine::Ref<engine::AudioClip> DeathSound;
  int MaxWeaponSlots = 0;
  float CrippledTime = 0;
  float CorpseTime = 0;
  engine::Ref<engine::SceneObject> DeathFx;
  engine::Ref<engine::SceneObject> LevelUpFx;
  engine::Ref<engine::SceneObject> SpawnFx;
  bool UseAnimator = false;
  engine::Ref<engine::SceneObject> WeaponMountPoint;
  engine::Ref<engine::SceneObject> AnimatorHostObj;
  bool UseWeaponIk = false;
  bool UseLeftHandIk = false;
  bool UseRightHandIk = false;
  float CharacterScale = 1;
  Stat Level;
  Stat Experience;
  Stat XpReward;
  Stat Health;
  Stat Armor;
  Stat Strength;
  Stat Agility;
  Stat Dexterity;
  Stat Endurance;
  int Kills = 0;
  int Deaths = 0;
  int DamageDealt = 0;
  int DamageTaken = 0;
  int ShotsConnected = 0;
  int ShotsMissed = 0;
  int Coin = 0;
  int Score = 0;
};

/// How the character is steered, and the animator parameters that show it.
struct PlayerControllerStats {
  static void Describe(engine::Type<PlayerControllerStats>& type);

  float TurnSpeed = 5;
  float MoveSpeed = 5;
  std::string AnimatorMoveSpeed = "MovementSpeed";
  std::string AnimatorHorizontal = "horizontal";
  std::string AnimatorVertical = "vertical";
  std::string AnimatorDie = "die";
  std::string AnimatorRevive = "revive";
  std::string AnimatorReload = "reload";
  std::string AnimatorSwap = "swap";
  std::string AnimatorWeaponType = "IsMelee";
};

/// A character steered from above: its figures, its notices and its animator.
class Subject final : public engine::Component {
 public:
  static void Describe(engine::Type<Subject>& type);
  void OnWake() override;
  void OnStart() override;

  engine::Animator* GetAnimator() const;
  int Health() const { return static_cast<int>(Stats.Health.Actual); }
  /// Health has no lower bound: what is below zero stays there.
  void SetHealth(int value);
  int Armor() const { return static_cast<int>(Stats.Armor.Actual); }
  void SetArmor(int value);
  void DoMagazineIsEmpty() { OnMagazineEmpty(); }
  void DoGrabPowerup() { OnGetPowerup(); }
  engine::SceneObject* GetCurrentWeaponGo() const;
  PlayerController* GetController() const;
  void Spawn() { object().SetActive(true); }
  void IkProxyUpdate();
  // A character of this kit has no levels or weapons to change.
  void LevelUp() {}
  void SetLevelAndStats(int /*level*/) {}
  void PickupWeapon(engine::SceneObject* /*weapon*/) {}
  void CreateNewWeapon(engine::SceneObject* /*weapon*/) {}
  void DeSpawn() {}

  SubjectStats Stats;
  PlayerControllerStats ControlStats;
  std::vector<engine::Ref<engine::SceneObject>> WeaponListEditor;
  std::vector<engine::Ref<engine::SceneObject>> WeaponListRuntime;
  engine::Ref<engine::AudioClip> SwapSound;
  bool LogDebug = false;
  engine::Ref<engine::SceneObject> WeaponRestPoint;
  bool IsDead = false;
  int LastDamage = 0;
  engine::Ref<Subject> LastAttacker;
  bool UnlimitedAmmo = false;
  bool GodMode = false;
  bool InputPermission = true;
  bool ShowGunDebug = false;
  bool InvertHandForward = false;
  // How a held weapon would sit in the hands; this kit's characters carry none, so nothing reads them.
  engine::Vec3 ThumbDirection{0, 0, -1};
  engine::Vec3 PalmDirection{0, 1, 0};
  engine::Vec3 DominantHandPosCorrection{0, 0, 0};
  engine::Vec3 DominantHandRotCorrection{90, -90, 0};
  engine::Vec3 NonDominantHandPosCorrection{0, 0, 0};
  engine::Vec3 NonDominantHandRotCorrection{0, 0, 0};
  engine::Vec3 WeaponPositionInHandCorrection{0, 0, 0};
  int RightHandIkLayer = 0;
  int LeftHandIkLayer = 1;

  engine::CallbackList<> OnSwitchedWeapon, OnReload, OnFire, OnDeath, OnAttacked, OnMagazineEmpty, OnHealthChanged,
      OnGetPowerup, OnLevelChange;

 private:
  engine::Ref<engine::Body> rigidbody_;
  engine::Ref<PlayerController> controller_;
  engine::Ref<engine::Animator> animator_;
  int weaponIndex_ = 0;
  bool initialised_ = false;
};

}  // namespace game
