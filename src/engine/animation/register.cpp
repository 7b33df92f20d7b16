/*
 * Hooks animation into a world: the component types go to the registry, and two per-frame
 * callbacks advance the rostered animators, then the clip players, and, in a phase of their own,
 * the tweens.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particle_emitter.h"
#include "engine/animation/tween.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) { types.Add<Animator, ClipPlayer, Skeleton, ParticleEmitter>(); }

void InstallAnimation(World& world) {
  world.Every(Phase::Animators, [] {
    Roster<Animator>::ForEach([](Animator& animator) { animator.Advance(); });
    Roster<ClipPlayer>::ForEach([](ClipPlayer& player) { player.Advance(); });
  });
  world.Every(Phase::Tweens, Tween::AdvanceAll);
}

}  // namespace engine
