/*
 * Advances the moving bodies by one time step and tells 2D listeners what collided. Step gathers
 * the bodies into movers, fills a solid and a planar space with colliders, steps them, and reads
 * the results back before it writes to the objects. Collisions are announced last and by serial,
 * so listeners find the objects in their new places.
 */
#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

bool IsSolid(const Collider& collider, bool planar) {
  return collider.IsActiveAndEnabled() && !collider.is_trigger && collider.IsPlanar() == planar;
}

// Takes the first solid collider of the body's own kind; a planar body that has just a non-planar
// one moves as if it had no shape.
Collider* ColliderOf(const Body& body) {
  for (Collider* collider : body.object().GetAll<Collider>()) {
    if (IsSolid(*collider, body.IsPlanar())) return collider;
  }
  return nullptr;
}

}  // namespace

void Simulation::Step(float seconds) {
  std::vector<Mover> movers = FindMovers();
  std::vector<std::pair<int, int>> collisions;
  if (Fill(solid_, false, movers)) solid_->Step(seconds);
  if (Fill(planar_, true, movers)) collisions = planar_->Step(seconds);
  for (Mover& mover : movers) TakeResult(mover, seconds);
  for (const Mover& mover : movers) {
    mover.body->object().SetPosition(mover.position);
    if (!mover.motion.freeze_rotation) mover.body->object().SetRotation(mover.rotation);
  }
  for (const auto& [first, second] : collisions) {
    AnnounceCollision(first, second);
    AnnounceCollision(second, first);
  }
}

std::vector<Simulation::Mover> Simulation::FindMovers() {
  std::vector<Mover> movers;
  for (Body* body : Roster<Body>::Members()) {
    if (!body->IsMoving()) continue;
    Motion motion{body->mass, body->freeze_rotation, body->velocity_, body->use_gravity ? kGravity : Vec3(0)};
    // A force lasts for one step: 10 on a mass of 2 adds 5 to the acceleration, and then the force
    // is cleared.
    if (body->mass > 0) motion.acceleration += body->force_ / body->mass;
    body->force_ = Vec3(0);
    movers.push_back({body, ColliderOf(*body), motion, body->object().Position(), body->object().Rotation()});
  }
  return movers;
}

template <class Space>
bool Simulation::Fill(std::unique_ptr<Space>& space, bool planar, const std::vector<Mover>& movers) {
  if (std::ranges::none_of(movers,
                           [&](const Mover& mover) { return mover.collider && mover.body->IsPlanar() == planar; })) {
    space.reset();
    return false;
  }
  if (!space) space = std::make_unique<Space>();
  for (Collider* collider : Roster<Collider>::Members()) {
    if (!IsSolid(*collider, planar)) continue;
    // Other colliders below a mover's object move along with it. Shown without motion they would
    // stand in its way, so they are left out.
    const auto carries = [&](const Mover& mover) { return collider->object().IsBelow(mover.body->object()); };
    if (const auto own = std::ranges::find(movers, collider, &Mover::collider); own != movers.end()) {
      space->Show(collider->serial_, collider->WorldShape(), &own->motion);
    } else if (std::ranges::none_of(movers, carries)) {
      space->Show(collider->serial_, collider->WorldShape(), nullptr);
    }
  }
  return true;
}

void Simulation::TakeResult(Mover& mover, float seconds) const {
  if (!mover.collider) {
    // The new velocity already counts for this step: from rest, -10 over 0.1 seconds gives a
    // velocity of -1 and a move of -0.1.
    mover.body->velocity_ += mover.motion.acceleration * seconds;
    mover.position += mover.body->velocity_ * seconds;
    return;
  }
  const int serial = mover.collider->serial_;
  const RigidWorld::Result result = mover.body->IsPlanar() ? planar_->ResultOf(serial) : solid_->ResultOf(serial);
  // The shape's centre may lie off the object's origin, so the offset is taken in the body's own
  // frame and turned by the new rotation. With the object at 0 and the centre at (1, 0, 0), an
  // unturned result of (1, 2, 0) puts the object at (0, 2, 0).
  const Vec3 offset = glm::conjugate(mover.rotation) * (mover.collider->shape_.GetVolume().center - mover.position);
  if (!mover.motion.freeze_rotation) mover.rotation = result.rotation;
  mover.position = result.center - mover.rotation * offset;
  mover.body->velocity_ = result.velocity;
}

void Simulation::AnnounceCollision(int serial, int other_serial) {
  const auto find = [](int wanted) -> Ref<Collider> {
    const std::vector<Collider*>& colliders = Roster<Collider>::Members();
    const auto found = std::ranges::find(colliders, wanted, &Collider::serial_);
    return found == colliders.end() ? nullptr : *found;
  };
  const Ref<Collider> collider = find(serial);
  const Ref<Collider> other = find(other_serial);
  if (!collider) return;
  // The list is copied because a listener may add or remove components.
  for (Component* component : std::vector(collider->object().Components())) {
    auto* listener = dynamic_cast<CollisionListener2D*>(component);
    if (listener && other && component->IsActiveAndEnabled()) listener->OnCollisionEnter2D(*other);
  }
}

}  // namespace engine
