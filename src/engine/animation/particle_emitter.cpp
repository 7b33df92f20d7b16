/*
 * Keeps a pool of copied objects with the living ones in the first `alive_` places. Each frame
 * moves and ages them, swaps the dead behind the living and then emits new ones, which reuse the
 * dead before any copy is made.
 */
#include "engine/animation/particle_emitter.h"

namespace engine {
namespace {

Vec3 RandomWithin(Vec3 reach) { return reach * Vec3{RandomFloat(-1, 1), RandomFloat(-1, 1), RandomFloat(-1, 1)}; }

}  // namespace

void ParticleEmitter::Describe(Type<ParticleEmitter>& type) {
  type.Field("particle", &ParticleEmitter::particle)
      .Field("autoplay", &ParticleEmitter::autoplay)
      .Field("burst", &ParticleEmitter::burst)
      .Field("rate", &ParticleEmitter::rate)
      .Field("seconds", &ParticleEmitter::seconds)
      .Field("max_particles", &ParticleEmitter::max_particles)
      .Field("lifetime", &ParticleEmitter::lifetime)
      .Field("area", &ParticleEmitter::area)
      .Field("velocity", &ParticleEmitter::velocity)
      .Field("spread", &ParticleEmitter::spread)
      .Field("acceleration", &ParticleEmitter::acceleration)
      .Field("start_scale", &ParticleEmitter::start_scale)
      .Field("end_scale", &ParticleEmitter::end_scale)
      .Field("start_color", &ParticleEmitter::start_color)
      .Field("end_color", &ParticleEmitter::end_color)
      .Method("Play", &ParticleEmitter::Play)
      .Method("Stop", &ParticleEmitter::Stop);
}

void ParticleEmitter::OnStart() {
  if (autoplay) Play();
}

void ParticleEmitter::Play() {
  // With a rate of 0 only the burst is thrown. Particles already in the air are kept.
  emitting_ = rate > 0;
  elapsed_ = owed_ = 0;
  Emit(burst);
}

void ParticleEmitter::OnFrame() {
  const float delta = DeltaTime();
  // Runs backwards, so the particle swapped into a freed place has already been moved this frame.
  for (int i = alive_ - 1; i >= 0; --i) {
    Particle& flying = pool_[i];
    flying.age += delta;
    flying.velocity += acceleration * delta;
    flying.position += flying.velocity * delta;
    // Comes before the swap, as it also switches off the object of a particle that has reached its
    // lifetime.
    Show(flying);
    if (flying.age >= lifetime) std::swap(flying, pool_[--alive_]);
  }
  if (!emitting_) return;
  // Carries the fraction over: rate 10 and a delta of 0.25 owe 2.5, so 2 are thrown and 0.5 stays.
  // Those that `max_particles` holds back are not made up for later.
  owed_ += rate * delta;
  const float due = std::floor(owed_);
  owed_ -= due;
  Emit(static_cast<int>(due));
  elapsed_ += delta;
  if (seconds > 0 && elapsed_ >= seconds) Stop();
}

void ParticleEmitter::Emit(int count) {
  for (; count > 0 && alive_ < max_particles && particle; --count) {
    if (alive_ == Count(pool_)) {
      SceneObject* copy = Instantiate(particle, &object());
      pool_.push_back({copy, Tint::AllBelow(*copy)});
    }
    Particle& born = pool_[alive_++];
    born.age = 0;
    born.position = RandomWithin(area);
    born.velocity = velocity + RandomWithin(spread);
    Show(born);
  }
}

void ParticleEmitter::Show(const Particle& shown) const {
  if (!shown.object) return;
  const float stage = Fraction(shown.age, lifetime);
  shown.object->SetLocalPosition(shown.position);
  shown.object->SetLocalScale(Vec3(Lerp(start_scale, end_scale, stage)));
  for (const Tint& tint : shown.tints) tint.Set(Lerp(start_color, end_color, stage));
  shown.object->SetActive(shown.age < lifetime);
}

}  // namespace engine
