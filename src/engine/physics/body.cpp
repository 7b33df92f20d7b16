/*
 * Lists enabled bodies in a roster and stores velocity and summed forces for the simulation, while
 * MovePosition changes the object's transform at once.
 */
#include "engine/physics/body.h"

#include "engine/scene/roster.h"

namespace engine {

void Body::Describe(Type<Body>& type) {
  type.Field("kinematic", &Body::kinematic)
      .Field("use_gravity", &Body::use_gravity)
      .Field("freeze_rotation", &Body::freeze_rotation)
      .Field("mass", &Body::mass)
      .Property("velocity", &Body::Velocity, &Body::SetVelocity)
      .Method("AddForce", &Body::AddForce);
}

void Body::OnEnable() { Roster<Body>::Join(*this); }
void Body::OnDisable() { Roster<Body>::Leave(*this); }

void Body::SetVelocity(Vec3 velocity) { velocity_ = velocity; }

void Body::AddForce(Vec3 force) {
  // A force given while kinematic is dropped, not kept until the flag is cleared.
  if (!kinematic) force_ += force;
}

void Body::MovePosition(Vec3 position) { object().SetPosition(position); }

}  // namespace engine
