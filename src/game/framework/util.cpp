/*
 * Offers helpers without state of their own: reading loosely typed values as numbers, finding and
 * clearing scene objects, hashing and reading files, and listing or emptying the calls bound to an
 * event field. Child lookups on a null object give null, and text that is no number reads as 0. An
 * unreadable file makes the hash throw, while reading its text gives an empty string.
 */
#include "game/framework/util.h"

#include <chrono>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/text.h"
#include "engine/scene/event.h"

namespace game::Corvane {

using engine::SceneObject;

namespace {

double NumberOf(const engine::Value& value) {
  if (value.IsString()) return engine::ParseFloat(value.AsString()).value_or(0);
  // A value that is no number falls back to its truth value, so true counts as 1.
  return value.AsNumber(value.AsBool());
}

}  // namespace

std::string Util::GetCurrentTimeString(double time) {
  // The comparison fails for NaN and for values too large for int, so both become 0 instead of
  // reaching the cast. 3725.9 gives 3725, shown as "01:02:05".
  const int total = std::abs(time) < std::numeric_limits<int>::max() ? static_cast<int>(time) : 0;
  const int hours = total / 3600;
  const int minutes = std::max(total % 3600 / 60, 0);
  const int seconds = std::max(total % 60, 0);
  return hours == 0 ? engine::FormatText("{0:D2}:{1:D2}", minutes, seconds)
                    : engine::FormatText("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

std::int64_t Util::Long(const engine::Value& value) {
  if (value.IsString()) return engine::ParseInt64(value.AsString()).value_or(0);
  // Integers are returned directly, because a detour through double could lose digits above 2^53.
  return value.IsInteger() ? value.AsInteger() : std::llrint(NumberOf(value));
}

float Util::Float(const engine::Value& value) { return static_cast<float>(std::rint(NumberOf(value) * 100) / 100); }

std::int64_t Util::GetTime() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

engine::Vec3 Util::ProjectVectorOnPlane(engine::Vec3 planeNormal, engine::Vec3 vector) {
  // The normal must have length 1. With (0, 1, 0), the vector (3, 4, 5) becomes (3, 0, 5).
  return vector - glm::dot(vector, planeNormal) * planeNormal;
}

SceneObject* Util::Child(const SceneObject* object, std::string_view subnode) {
  return object ? object->Find(subnode) : nullptr;
}

SceneObject* Util::Peer(const SceneObject* object, std::string_view subnode) {
  return object ? Child(object->Parent(), subnode) : nullptr;
}

void Util::ClearChild(SceneObject* object) {
  // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
  // once. A null object starts at -1 and skips the loop.
  for (int i = object ? object->ChildCount() - 1 : -1; i >= 0; --i) engine::Destroy(object->Child(i));
}

std::string Util::md5(std::string_view source) { return engine::Md5(source); }

std::string Util::md5file(const std::string& file) {
  const std::optional<std::string> bytes = engine::ReadFile(file);
  if (!bytes) throw std::runtime_error("md5file() fail, error:" + file + " cannot be read");
  return engine::Md5(*bytes);
}

std::string Util::GetFileText(const std::string& path) { return engine::ReadFile(path).value_or(""); }

void Util::ClearMemory() { engine::ReturnFreeMemory(); }

bool Util::NetAvailable() { return engine::HasNetworkRoute(); }

engine::Value::List Util::GetObjectEventList(engine::Object& object, std::string_view eventName) {
  const engine::Member event = engine::Member::Find(&object, eventName);
  return event.field ? event.Get().AsList() : engine::Value::List();
}

void Util::RemoveEvent(engine::Object& object, std::string_view name) {
  const engine::Value::List calls = GetObjectEventList(object, name);
  // This also covers a missing field, so the lookup further down finds one.
  if (calls.empty()) return;
  for (const engine::Value& call : calls) engine::LogInfo("RemoveEvent {}", call["method"].AsString());
  engine::Reader reader;
  const engine::Value none[] = {engine::Value::List()};
  engine::Member::Find(&object, name).Invoke(none, reader);
}

}  // namespace game::Corvane
