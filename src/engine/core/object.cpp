/*
 * Gives each object its own alive flag, which Refs share and can read after the object is gone.
 */
#include "engine/core/object.h"

namespace engine {

Object::Object() : alive_(std::make_shared<bool>(true)) {}

Object::Object(const Object& other) : alive_(std::make_shared<bool>(true)), type_(other.type_) {}

Object::~Object() { Expire(); }

}  // namespace engine
