#pragma once

#include <vector>

#include "engine/animation/tint.h"
#include "engine/scene/component.h"

namespace engine {

/// Throws out short-lived copies of one object, which can be anything that draws and has a "color": a sprite, a mesh,
/// a UI image. They are its children and move in its space. Meant for dozens, not thousands.
class ParticleEmitter final : public Component {
 public:
  static void Describe(Type<ParticleEmitter>& type);
  void OnStart() override;
  void OnFrame() override;

  /// Throws the burst, and then `rate` a second for `seconds`.
  void Play();
  /// Those in the air live on.
  void Stop() { emitting_ = false; }
  bool IsPlaying() const { return emitting_ || ParticleCount() > 0; }
  int ParticleCount() const { return alive_; }

  /// A template, or an inactive child.
  Ref<SceneObject> particle;
  bool autoplay = false;
  int burst = 0;
  float rate = 10;
  /// 0 for ever.
  float seconds = 0;
  int max_particles = 100;
  float lifetime = 1;
  /// Half the size of the box that they are born in.
  Vec3 area{0};
  Vec3 velocity{0, 1, 0};
  /// The most that is added to or taken from each axis of the velocity.
  Vec3 spread{0};
  Vec3 acceleration{0};
  float start_scale = 1;
  float end_scale = 1;
  Color start_color = kWhite;
  Color end_color = kWhite.WithAlpha(0);

 private:
  struct Particle {
    Ref<SceneObject> object;
    std::vector<Tint> tints;
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
  };

  void Emit(int count);
  void Show(const Particle& shown) const;

  /// The living come first; the rest wait to be used again.
  std::vector<Particle> pool_;
  int alive_ = 0;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;
};

}  // namespace engine
