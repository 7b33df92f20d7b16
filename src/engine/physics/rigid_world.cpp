/*
 * Runs solid shapes through a Bullet world that persists between steps. The caller shows every
 * shape under its id, calls Step, then reads the results by id; a shape not shown again is removed
 * at the next Step. Mirrors are reused where possible, which lets a body keep its spin, since
 * Motion does not carry any.
 */
#include "engine/physics/rigid_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <map>
#include <utility>

#include "engine/physics/bullet_math.h"

namespace engine {
namespace {

constexpr int kPooledContacts = 256;
// Bullet takes a mass of zero for an immovable body, so a moving one must stay above it.
constexpr float kSmallestMass = 1e-4f;

/// One shape inside the simulation. It is made anew when what it was built from changes.
class Mirror {
 public:
  Mirror(btDynamicsWorld& world, const Shape& shape, const Motion* motion)
      : world_(world), native_(shape.Native()), mass_(MassOf(motion)), body_(mass_, nullptr, native_.get(), Inertia()) {
    body_.setCenterOfMassTransform(PoseOf(shape.GetVolume()));
    // A body that fell asleep would stop being simulated.
    if (motion) body_.setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(&body_);
  }
  ~Mirror() { world_.removeRigidBody(&body_); }

  // Shape makes a new native only when its form or size changes, so a mere move fits. Holding the
  // old native here also keeps its address from being reused, which makes comparing pointers
  // reliable.
  bool Fits(const Shape& shape, const Motion* motion) const {
    return native_ == shape.Native() && mass_ == MassOf(motion);
  }
  btRigidBody& Body() { return body_; }

  bool shown = true;

 private:
  static float MassOf(const Motion* motion) { return motion ? std::max(motion->mass, kSmallestMass) : 0; }

  btVector3 Inertia() const {
    btVector3 inertia(0, 0, 0);
    native_->calculateLocalInertia(mass_, inertia);
    return inertia;
  }

  btDynamicsWorld& world_;
  // The body's initializer uses this and the mass, so both must be declared before it.
  std::shared_ptr<btConvexInternalShape> native_;
  float mass_;
  btRigidBody body_;
};

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
  return info;
}

}  // namespace

// Members die in reverse order: the mirrors first, as they remove themselves from the world, then
// the world, then the parts that it points to.
struct RigidWorld::State {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::map<int, std::unique_ptr<Mirror>> mirrors;
};

RigidWorld::RigidWorld() : state_(std::make_unique<State>()) {}
RigidWorld::~RigidWorld() = default;

void RigidWorld::Show(int id, const Shape& shape, const Motion* motion) {
  std::unique_ptr<Mirror>& mirror = state_->mirrors[id];
  if (!mirror || !mirror->Fits(shape, motion)) mirror = std::make_unique<Mirror>(state_->world, shape, motion);
  mirror->shown = true;
  btRigidBody& body = mirror->Body();
  body.setCenterOfMassTransform(PoseOf(shape.GetVolume()));
  if (!motion) return;
  // Adding a body gives it the world's own gravity, so this must come after the mirror is made.
  body.setGravity(ToBullet(motion->acceleration));
  body.setLinearVelocity(ToBullet(motion->velocity));
  // The factor stops contacts from adding spin; the next line ends the spin it already has.
  body.setAngularFactor(motion->freeze_rotation ? 0 : 1);
  if (motion->freeze_rotation) body.setAngularVelocity({0, 0, 0});
}

void RigidWorld::Step(float seconds) {
  // Drops what was not shown since the last step and clears the mark on the rest in the same pass.
  std::erase_if(state_->mirrors, [](auto& entry) { return !std::exchange(entry.second->shown, false); });
  // With zero substeps Bullet advances by the whole time at once, without splitting or
  // interpolating it.
  state_->world.stepSimulation(seconds, 0);
}

RigidWorld::Result RigidWorld::ResultOf(int id) const {
  // Throws for an id that has no mirror.
  const btRigidBody& body = state_->mirrors.at(id)->Body();
  return {FromBullet(body.getCenterOfMassPosition()), FromBullet(body.getOrientation()),
          FromBullet(body.getLinearVelocity())};
}

}  // namespace engine
