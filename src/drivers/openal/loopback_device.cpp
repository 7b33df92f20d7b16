/*
 * Drives an OpenAL device whose sound is pulled by the caller through Render, with one reverb
 * effect in one slot. Open makes the context current before it constructs the object, because the
 * constructor's AL calls act on the current context.
 */
#include "drivers/openal/loopback_device.h"

#include <array>

#include "drivers/openal/openal.h"

namespace drivers {
namespace {

// Key and value pairs, ended by a zero. Open and SetBinaural share them, so a reset changes
// nothing but the HRTF setting. The source count comes to 2 * 96 = 192.
auto Attributes(bool binaural) {
  // clang-format off
  return std::to_array<ALCint>({
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
      ALC_FREQUENCY, engine::kMixRate,
      ALC_HRTF_SOFT, binaural ? ALC_TRUE : ALC_FALSE,
      ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
      ALC_MONO_SOURCES, 2 * LoopbackDevice::kSourceCount,
      ALC_MAX_AUXILIARY_SENDS, 1,
      0});
  // clang-format on
}

/// A furnished room: early reflections close behind the voice, and a soft tail that leaves speech clear.
constexpr std::pair<ALenum, float> kRoomCharacter[] = {
    {AL_EAXREVERB_DENSITY, 0.6f},
    {AL_EAXREVERB_DIFFUSION, 1.0f},
    {AL_EAXREVERB_GAINHF, 0.5f},
    {AL_EAXREVERB_GAINLF, 0.7f},
    {AL_EAXREVERB_DECAY_HFRATIO, 0.65f},
    {AL_EAXREVERB_REFLECTIONS_GAIN, 0.6f},
    {AL_EAXREVERB_REFLECTIONS_DELAY, 0.008f},
    {AL_EAXREVERB_LATE_REVERB_GAIN, 0.9f},
    {AL_EAXREVERB_LATE_REVERB_DELAY, 0.014f},
};

}  // namespace

// Members are destroyed in reverse order, so the context goes before its device is closed.
struct LoopbackDevice::Handles {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<LoopbackDevice> LoopbackDevice::Open() {
  auto handles = std::make_unique<Handles>();
  handles->device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
  if (!handles->device) return nullptr;
  handles->context.reset(alcCreateContext(handles->device.get(), Attributes(true).data()));
  if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
  return std::unique_ptr<LoopbackDevice>(new LoopbackDevice(std::move(handles)));
}

LoopbackDevice::LoopbackDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {
  // The library applies no distance attenuation of its own, so loudness has to come from the gains
  // set on the sources.
  alDistanceModel(AL_NONE);
  alGenAuxiliaryEffectSlots(1, &reverb_slot_);
  alAuxiliaryEffectSloti(reverb_slot_, AL_EFFECTSLOT_AUXILIARY_SEND_AUTO, AL_FALSE);
  alGenEffects(1, &reverb_effect_);
  alEffecti(reverb_effect_, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
  for (const auto& [property, value] : kRoomCharacter) alEffectf(reverb_effect_, property, value);
  SetReverb({});
}

// The deletes need a current context, so they come before it is released. The handles are
// destroyed after this body, when the context is no longer current.
LoopbackDevice::~LoopbackDevice() {
  alDeleteAuxiliaryEffectSlots(1, &reverb_slot_);
  alDeleteEffects(1, &reverb_effect_);
  if (alcGetCurrentContext() == handles_->context.get()) alcMakeContextCurrent(nullptr);
}

void LoopbackDevice::SetBinaural(bool binaural) {
  alcResetDeviceSOFT(handles_->device.get(), Attributes(binaural).data());
}

void LoopbackDevice::SetReverb(const engine::Reverb& reverb) {
  alEffectf(reverb_effect_, AL_EAXREVERB_GAIN, engine::Clamp01(reverb.gain));
  alEffectf(reverb_effect_, AL_EAXREVERB_DECAY_TIME,
            std::clamp(reverb.seconds, AL_EAXREVERB_MIN_DECAY_TIME, AL_EAXREVERB_MAX_DECAY_TIME));
  // A slot copies the effect's properties when it is attached, so changes to the effect are not
  // heard until it is attached again.
  alAuxiliaryEffectSloti(reverb_slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverb_effect_));
}

void LoopbackDevice::Render(std::span<float> samples) {
  // The library counts frames, not floats: 960 interleaved stereo floats are 480 frames.
  alcRenderSamplesSOFT(handles_->device.get(), samples.data(),
                       static_cast<ALCsizei>(samples.size() / engine::kMixChannels));
}

}  // namespace drivers
