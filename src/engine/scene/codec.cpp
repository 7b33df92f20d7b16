/*
 * Reads and writes the built-in field types as Values, and whole objects through their field
 * tables. BuiltInCodec picks a ReadBuiltIn overload by type, and most of these check the entire
 * value before they touch `out`, so that a misfit leaves the field as it was. WriteFields and
 * WriteOwned go the other way, asking each described field for its Value.
 */
#include "engine/scene/codec.h"

#include <charconv>

#include "engine/scene/type.h"

namespace engine {

namespace {

/// A list of at least `fewest` numbers and at most as many as `numbers` holds; the rest of `numbers` stays.
bool ReadNumbers(const Value& value, std::span<float> numbers, std::size_t fewest) {
  const Value::List& list = value.AsList();
  // Everything is checked before the first number is written. With room for four and `fewest` at
  // 3, lists of three or four pass.
  if (list.size() < fewest || list.size() > numbers.size() || !std::ranges::all_of(list, &Value::IsNumber))
    return false;
  std::ranges::transform(list, numbers.begin(), [](const Value& item) { return static_cast<float>(item.AsNumber()); });
  return true;
}

bool ReadHexColor(std::string_view text, std::span<float, 4> channels) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
  // Halving the length gives the channel count: 7 / 2 = 3, and 9 / 2 = 4 with alpha.
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const char* digits = text.data() + 1 + 2 * i;
    unsigned byte = 0;
    // from_chars stops at the first character that is no hex digit, so "1g" ends one short and is
    // refused.
    if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return false;
    channels[i] = static_cast<float>(byte) / 255;
  }
  return true;
}

bool ReadBuiltIn(const Value& value, bool& out, Reader& reader) {
  // The current value is the fallback, so a misfit changes nothing.
  out = value.AsBool(out);
  return value.IsBool() || reader.Expected("true or false", value);
}

template <std::floating_point Number>
bool ReadBuiltIn(const Value& value, Number& out, Reader& reader) {
  // A finite double such as 1e39 is beyond a float, and casting it would be undefined. Infinity
  // and NaN are let through.
  const bool too_large =
      std::isfinite(value.AsNumber()) && std::abs(value.AsNumber()) > std::numeric_limits<Number>::max();
  if (!value.IsNumber() || too_large) return reader.Expected("a number", value);
  out = static_cast<Number>(value.AsNumber());
  return true;
}

bool ReadBuiltIn(const Value& value, std::string& out, Reader& reader) {
  if (!value.IsString()) return reader.Expected("a text", value);
  out = value.AsString();
  return true;
}

/// Two numbers are enough for a Vec3, whose z then stays.
template <int kSize>
bool ReadBuiltIn(const Value& value, glm::vec<kSize, float>& out, Reader& reader) {
  return ReadNumbers(value, {&out.x, kSize}, kSize == 3 ? 2 : kSize) || reader.Expected("a vector", value);
}

bool ReadBuiltIn(const Value& value, Quat& out, Reader& reader) {
  // Starting from zero means that two numbers give a rotation with z at 0, not the z of the old
  // rotation.
  Vec3 degrees(0);
  if (!ReadBuiltIn(value, degrees, reader)) return false;
  out = FromEuler(degrees);
  return true;
}

bool ReadBuiltIn(const Value& value, Color& out, Reader& reader) {
  // Alpha stays 1 when only three channels are given. The array also takes the writes of a hex
  // text that fails halfway, such as "#ff00zz", so `out` never sees them.
  std::array<float, 4> channels{1, 1, 1, 1};
  if (!ReadHexColor(value.AsString(), channels) && !ReadNumbers(value, channels, 3)) {
    return reader.Expected("a colour", value);
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ReadBuiltIn(const Value& value, Rect& out, Reader& reader) {
  std::array<float, 4> numbers{};
  if (!ReadNumbers(value, numbers, 4)) return reader.Expected("x, y, width and height", value);
  out = {numbers[0], numbers[1], numbers[2], numbers[3]};
  return true;
}

/// In a copy, the references inside a free value are remapped like any other.
Value Remapped(const Value& value, const Reader& reader) {
  // An object inside the copied tree is swapped for its copy; a reference to one outside is not in
  // the map and stays as it is.
  if (const auto copy = reader.copies->find(value.AsObject()); copy != reader.copies->end()) return copy->second;
  Value::List list = value.AsList();
  Value::Record record = value.AsRecord();
  // Lists and records can be nested, so each item goes through the same steps. The work is done on
  // copies, and the original value is left alone.
  for (Value& item : list) item = Remapped(item, reader);
  for (Value::Member& member : record) member.value = Remapped(member.value, reader);
  return value.IsList() ? Value(std::move(list)) : value.IsRecord() ? Value(std::move(record)) : value;
}

bool ReadBuiltIn(const Value& value, Value& out, Reader& reader) {
  out = reader.copies ? Remapped(value, reader) : value;
  return true;
}

Value WriteBuiltIn(Vec2 v) { return Value::List{v.x, v.y}; }
Value WriteBuiltIn(Vec3 v) { return Value::List{v.x, v.y, v.z}; }
Value WriteBuiltIn(Vec4 v) { return Value::List{v.x, v.y, v.z, v.w}; }
// Written as Euler angles, the form that the Quat overload of ReadBuiltIn takes.
Value WriteBuiltIn(Quat rotation) { return WriteBuiltIn(ToEuler(rotation)); }
Value WriteBuiltIn(Color c) { return Value::List{c.r, c.g, c.b, c.a}; }
Value WriteBuiltIn(Rect r) { return Value::List{r.x, r.y, r.width, r.height}; }

}  // namespace

template <class T>
bool BuiltInCodec<T>::Read(const Value& value, T& out, Reader& reader) {
  return ReadBuiltIn(value, out, reader);
}

template <class T>
Value BuiltInCodec<T>::Write(const T& value) {
  // Types that a Value can be constructed from are handed over directly; the others need a
  // WriteBuiltIn overload that turns them into a list.
  if constexpr (std::is_constructible_v<Value, T>) {
    return value;
  } else {
    return WriteBuiltIn(value);
  }
}

// The bodies of Read and Write are only in this file, so each type must be instantiated here. A
// new built-in type needs a line here besides its Codec in the header, or linking fails.
template struct BuiltInCodec<bool>;
template struct BuiltInCodec<float>;
template struct BuiltInCodec<double>;
template struct BuiltInCodec<std::string>;
template struct BuiltInCodec<Vec2>;
template struct BuiltInCodec<Vec3>;
template struct BuiltInCodec<Vec4>;
template struct BuiltInCodec<Quat>;
template struct BuiltInCodec<Color>;
template struct BuiltInCodec<Rect>;
template struct BuiltInCodec<Value>;

Value WriteFields(const TypeInfo& type, const void* instance) {
  Value::Record record;
  // `instance` must point to what the field table addresses: the Object base for an Object, or
  // else the record itself.
  for (const FieldInfo& field : type.fields) record.push_back({std::string(field.name), field.Get(instance)});
  return record;
}

Value WriteOwned(const Object* object) {
  if (!object || !object->type()) return {};
  // The type travels as a pointer to its TypeInfo, not as a name, so it means something only
  // within this run.
  return WriteFields(*object->type(), object).Set("type", Value::Opaque(object->type()));
}

}  // namespace engine
