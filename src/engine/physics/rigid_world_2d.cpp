/*
 * Runs flat boxes through a Box2D world that persists between steps. Show creates or updates the
 * body of an id, Step removes those not shown since the last one and advances the rest, and
 * ResultOf reads them back. Contacts that begin during a step are collected by the state, which is
 * the world's listener, and returned as pairs of ids.
 */
#include "engine/physics/rigid_world_2d.h"

#include <box2d/box2d.h>

#include <map>

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
/// Differences below this are the rounding of a trip through the object's transform, not a move.
constexpr float kRounding = 1e-4f;

/// One box inside the simulation. The world owns the body.
struct Mirror {
  b2Body* body = nullptr;
  Vec2 half_size{0};
  float depth = 0;
  bool shown = true;
};

b2Vec2 ToPlane(Vec3 v) { return {v.x, v.y}; }

// Follows where the right axis goes: a quarter turn about z takes it to (0, 1), which gives half
// of pi.
float AngleInPlane(Quat rotation) {
  const Vec3 right = rotation * kRight;
  return std::atan2(right.y, right.x);
}

void Resize(Mirror& mirror, Vec2 half_size, float mass) {
  if (b2Fixture* old = mirror.body->GetFixtureList()) mirror.body->DestroyFixture(old);
  // Kept as asked, before the minimum below, or Show would see a difference for a very thin box at
  // every step.
  mirror.half_size = half_size;
  const Vec2 half = glm::max(half_size, b2_linearSlop);
  b2PolygonShape box;
  box.SetAsBox(half.x, half.y);
  // Box2D wants density, so the mass is divided by the full area: half sizes of 1 and 0.5 span an
  // area of 2, and a mass of 4 gives a density of 2.
  mirror.body->CreateFixture(&box, mass / (4 * half.x * half.y))->SetFriction(kFriction);
}

void Place(b2Body& body, const Volume& volume) {
  const float angle = AngleInPlane(volume.rotation);
  // Box2D's angle counts on past a full turn while AngleInPlane stays within pi, so whole turns
  // are taken out: 7 matches 0.7168.
  if (b2Distance(body.GetPosition(), ToPlane(volume.center)) > kRounding ||
      std::abs(std::remainder(body.GetAngle() - angle, 2 * kPi)) > kRounding) {
    body.SetTransform(ToPlane(volume.center), angle);
  }
}

}  // namespace

struct RigidWorld2D::State final : b2ContactListener {
  // Box2D calls this in the middle of its step, when the world is locked, so it only notes the
  // ids.
  void BeginContact(b2Contact* contact) override {
    begun.emplace_back(contact->GetFixtureA()->GetBody()->GetUserData().pointer,
                       contact->GetFixtureB()->GetBody()->GetUserData().pointer);
  }

  // No gravity of its own, because Motion's acceleration already includes it.
  b2World world{{0, 0}};
  std::map<int, Mirror> mirrors;
  std::vector<std::pair<int, int>> begun;
};

RigidWorld2D::RigidWorld2D() : state_(std::make_unique<State>()) {
  state_->world.SetContactListener(state_.get());
  state_->world.SetAllowSleeping(false);
}

RigidWorld2D::~RigidWorld2D() = default;

void RigidWorld2D::Show(int id, const Shape& shape, const Motion* motion) {
  const Volume& volume = shape.GetVolume();
  Mirror& mirror = state_->mirrors[id];
  if (!mirror.body) {
    b2BodyDef definition;
    definition.userData.pointer = id;
    mirror.body = state_->world.CreateBody(&definition);
  }
  b2Body& body = *mirror.body;
  const b2BodyType type = motion ? b2_dynamicBody : b2_staticBody;
  // A change of type counts too, since a static box has a density of zero and needs a new fixture
  // to gain mass.
  const bool changed = !body.GetFixtureList() || body.GetType() != type ||
                       glm::distance(mirror.half_size, Vec2(volume.half_size)) > kRounding;
  mirror.shown = true;
  // Box2D knows no z, so it is kept here for ResultOf to give back.
  mirror.depth = volume.center.z;
  Place(body, volume);
  body.SetType(type);
  if (changed) Resize(mirror, volume.half_size, motion ? std::max(motion->mass, kRounding) : 0);
  if (!motion) return;
  body.SetFixedRotation(motion->freeze_rotation);
  body.SetLinearVelocity(ToPlane(motion->velocity));
  // A force, so the acceleration is multiplied by mass: 2 at -9.81 gives -19.62. Box2D clears
  // forces after each step, so it must be applied anew every time.
  body.ApplyForceToCenter(ToPlane(motion->acceleration * body.GetMass()), true);
}

std::vector<std::pair<int, int>> RigidWorld2D::Step(float seconds) {
  // The body is destroyed before its mirror goes, as the mirror holds the only pointer to it here.
  std::erase_if(state_->mirrors, [this](const auto& entry) {
    if (!entry.second.shown) state_->world.DestroyBody(entry.second.body);
    return !entry.second.shown;
  });
  for (auto& [id, mirror] : state_->mirrors) mirror.shown = false;
  state_->world.Step(seconds, kVelocityIterations, kPositionIterations);
  // Empties the list as well, so that a contact is reported once.
  return std::exchange(state_->begun, {});
}

RigidWorld::Result RigidWorld2D::ResultOf(int id) const {
  const Mirror& mirror = state_->mirrors.at(id);
  const b2Vec2 center = mirror.body->GetPosition();
  const b2Vec2 velocity = mirror.body->GetLinearVelocity();
  return {{center.x, center.y, mirror.depth},
          glm::angleAxis(mirror.body->GetAngle(), kForward),
          {velocity.x, velocity.y, 0}};
}

}  // namespace engine
