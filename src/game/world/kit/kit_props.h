#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_trigger.h"
#include "engine/core/callback.h"
#include "engine/input/controls.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace game {

class PlayerController;

/// Footsteps every 0.4 s while the character walks.
class StepSound final : public engine::Component {
 public:
  static void Describe(engine::Type<StepSound>& type);
  void OnStart() override;

  engine::Ref<engine::AudioClip> StepAudioClip;
  engine::Ref<engine::AudioSource> AS;
  float SetpLifeTime = 4;

 private:
  engine::Routine Steps();
  engine::Ref<PlayerController> controller_;
};

/// Knock, open and shut sounds on two keys.
class DoorSoundController final : public engine::Component {
 public:
  static void Describe(engine::Type<DoorSoundController>& type);
  void OnStart() override;
  void OnFrame() override;

  engine::Key keyKnockOn = engine::Key::K;
  engine::Key keyOpen = engine::Key::O;
  engine::Ref<engine::AudioClip> KnockSound;
  engine::Ref<engine::AudioClip> OpenSound;
  engine::Ref<engine::AudioClip> ShutSound;

 private:
  engine::Ref<engine::AudioSource> source_;
  bool knocking_ = false;
  bool open_ = false;
};

/// A press button: the player presses it with "e" while standing in its volume.
class ButtonScript final : public engine::Component, public engine::TriggerListener {
 public:
  static void Describe(engine::Type<ButtonScript>& type);
  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::CallbackList<> OnButtonPressed;

 private:
  std::string otherName = "Player";
  bool inside_ = false;
};

/// Shows its options object when clicked, and its own mesh while the pointer is over it.
class ClickEmpty final : public engine::Component, public engine::HoverHandler, public engine::PressHandler {
 public:
  static void Describe(engine::Type<ClickEmpty>& type);
  void OnStart() override;
  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerDown(const engine::PointerEvent& event) override;

  engine::Ref<engine::SceneObject> Options;

 private:
  void ShowMesh(bool shown);
};

/// Swaps one material of a screen between its logo and its usual look.
class ComputerChangeMaterialComponent final : public engine::Component {
 public:
  static void Describe(engine::Type<ComputerChangeMaterialComponent>& type);
  void OnStart() override;
  void ChangeIDMaterial();
  void ChangeNormalMaterial();
  void ChangeMaterial(engine::Material* material);

  int MaterialIndex = 0;
  engine::Ref<engine::Material> LogoID;
  engine::Ref<engine::Material> LogoNormal;

 private:
  bool normal_ = true;
  engine::Ref<engine::Renderer> renderer_;
};

/// The sound trigger of its object, fired when the player presses the button below it: the sound components there
/// whose moment is `Trigger` act on a press.
class SoundTriggerButtonPress final : public engine::SoundTrigger {
 public:
  static void Describe(engine::Type<SoundTriggerButtonPress>& type);
  void OnStart() override;

 private:
  void OnPressed();
};

}  // namespace game
