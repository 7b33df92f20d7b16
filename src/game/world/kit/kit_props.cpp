/*
 * Drives small props from input, trigger volumes and the pointer: footsteps, door sounds, a press
 * button, a clickable options object and a screen with two looks. They work independently, except
 * that SoundTriggerButtonPress subscribes to the ButtonScript below it, whose callback runs while
 * the player is inside its volume.
 */
#include "game/world/kit/kit_props.h"

#include "engine/input/input.h"
#include "game/world/kit/player_controller.h"

namespace game {

void StepSound::Describe(engine::Type<StepSound>& type) {
  type.Field("StepAudioClip", &StepSound::StepAudioClip).Field("AS", &StepSound::AS);
}

void StepSound::OnStart() {
  controller_ = Get<PlayerController>();
  StartRoutine(Steps(), "Steps");
  if (AS) AS->volume = 0.1f;
}

// Both branches wait, since a pass without a wait would never give the frame back. Walking waits
// 0.4 s between steps; standing looks again on the next frame. The Stop at the top cuts off what
// is left of the previous step.
engine::Routine StepSound::Steps() {
  while (true) {
    if (AS) AS->Stop();
    if (controller_ && glm::length(controller_->GetMovementAxis()) > 1) {
      if (AS && StepAudioClip) AS->PlayOneShot(StepAudioClip.Get());
      co_await engine::Seconds(0.4);
    } else {
      co_await engine::NextFrame();
    }
  }
}

void DoorSoundController::Describe(engine::Type<DoorSoundController>& type) {
  type.Field("keyKnockOn", &DoorSoundController::keyKnockOn)
      .Field("keyOpen", &DoorSoundController::keyOpen)
      .Field("KnockSound", &DoorSoundController::KnockSound)
      .Field("OpenSound", &DoorSoundController::OpenSound)
      .Field("ShutSound", &DoorSoundController::ShutSound);
}

void DoorSoundController::OnStart() { source_ = Get<engine::AudioSource>(); }

void DoorSoundController::OnFrame() {
  if (!source_) return;
  if (engine::Input::WasPressed(keyKnockOn)) {
    if (knocking_) {
      source_->Stop();
      knocking_ = false;
    } else if (KnockSound) {
      source_->PlayOneShot(KnockSound.Get());
      knocking_ = true;
    }
  }
  if (engine::Input::WasPressed(keyOpen)) {
    // The door's state changes only together with a sound. Without a ShutSound, an open door stays
    // open and the key does nothing more.
    if (open_ && ShutSound) {
      source_->PlayOneShot(ShutSound.Get());
      open_ = false;
    } else if (!open_ && OpenSound) {
      source_->PlayOneShot(OpenSound.Get());
      open_ = true;
    }
  }
}

void ButtonScript::Describe(engine::Type<ButtonScript>&) {}

void ButtonScript::OnTriggerEnter(engine::Collider& other) {
  // The match is by object name, not by tag, so renaming the player's object would leave the
  // button dead.
  if (other.object().name == otherName) inside_ = true;
}

void ButtonScript::OnTriggerExit(engine::Collider& other) {
  if (other.object().name == otherName) inside_ = false;
}

void ButtonScript::OnFrame() {
  if (OnButtonPressed.IsEmpty() || !inside_) return;
  // Both inputs in the same frame still make a single call.
  if (engine::Input::WasPressed(engine::Key::E) || engine::Input::WasButtonReleased("Fire1")) OnButtonPressed();
}

void ClickEmpty::Describe(engine::Type<ClickEmpty>& type) { type.Field("Options", &ClickEmpty::Options); }

void ClickEmpty::ShowMesh(bool shown) {
  if (auto* mesh = Get<engine::MeshRenderer>()) mesh->SetEnabled(shown);
}

void ClickEmpty::OnStart() {
  if (Options) Options->SetActive(false);
}

// The mesh answers to hovering only while Options is hidden. A click shows Options and hides the
// mesh, and nothing in this class hides Options again, so the hover effect returns once something
// else does.
void ClickEmpty::OnPointerEnter(const engine::PointerEvent&) {
  if (Options && !Options->IsActiveSelf()) ShowMesh(true);
}

void ClickEmpty::OnPointerExit(const engine::PointerEvent&) {
  if (Options && !Options->IsActiveSelf()) ShowMesh(false);
}

void ClickEmpty::OnPointerDown(const engine::PointerEvent&) {
  if (Options) Options->SetActive(true);
  ShowMesh(false);
}

void ComputerChangeMaterialComponent::Describe(engine::Type<ComputerChangeMaterialComponent>& type) {
  type.Field("MaterialIndex", &ComputerChangeMaterialComponent::MaterialIndex)
      .Field("LogoID", &ComputerChangeMaterialComponent::LogoID)
      .Field("LogoNormal", &ComputerChangeMaterialComponent::LogoNormal)
      .Method("ChangeIDMaterial", &ComputerChangeMaterialComponent::ChangeIDMaterial)
      .Method("ChangeNormalMaterial", &ComputerChangeMaterialComponent::ChangeNormalMaterial);
}

void ComputerChangeMaterialComponent::OnStart() {
  renderer_ = Get<engine::Renderer>();
  // No material is written here: the screen is taken to start in its usual look, so a first call
  // to ChangeNormalMaterial does nothing.
  normal_ = true;
}

void ComputerChangeMaterialComponent::ChangeIDMaterial() {
  if (!normal_) return;
  ChangeMaterial(LogoID.Get());
  normal_ = false;
}

void ComputerChangeMaterialComponent::ChangeNormalMaterial() {
  if (normal_) return;
  ChangeMaterial(LogoNormal.Get());
  normal_ = true;
}

void ComputerChangeMaterialComponent::ChangeMaterial(engine::Material* material) {
  // Guards the slot index: with two materials, 0 and 1 pass, while -1 and 2 leave the renderer
  // unchanged.
  if (!renderer_ || MaterialIndex < 0 || MaterialIndex >= static_cast<int>(renderer_->materials.size())) return;
  renderer_->materials[MaterialIndex] = material;
}

void SoundTriggerButtonPress::Describe(engine::Type<SoundTriggerButtonPress>&) {}

void SoundTriggerButtonPress::OnStart() {
  // The button is looked up once, at the start, so one added below later is not heard.
  if (ButtonScript* button = object().GetBelow<ButtonScript>()) {
    button->OnButtonPressed.Add({this, &SoundTriggerButtonPress::OnPressed});
  }
}

void SoundTriggerButtonPress::OnPressed() { Fire(&object()); }

}  // namespace game
