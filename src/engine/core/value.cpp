/*
 * Holds one of several kinds in a variant and reads it back without throwing on a mismatch. The Is
 * methods test the held kind, and the As methods return it or a fallback. Find, the index operator
 * and equality build on these readers, so a lookup in something other than a record simply finds
 * nothing.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The shared empty value lets callers take a reference even on a mismatch. A reference to held
// data lasts until that data is replaced or destroyed.
template <class T, class Variant>
const T& HeldOrEmpty(const Variant& data) {
  static const T empty;
  const T* held = std::get_if<T>(&data);
  return held ? *held : empty;
}

}  // namespace

Value::Value() = default;
Value::Value(bool value) : data_(value) {}
Value::Value(int value) : data_(std::int64_t{value}) {}
Value::Value(std::int64_t value) : data_(value) {}
Value::Value(float value) : data_(value) {}
Value::Value(double value) : data_(value) {}
// Without this overload a string literal would become a bool, since that pointer conversion ranks
// above making a std::string.
Value::Value(const char* value) : data_(std::string(value)) {}
Value::Value(std::string value) : data_(std::move(value)) {}
Value::Value(List value) : data_(std::move(value)) {}
Value::Value(Record value) : data_(std::move(value)) {}
Value::Value(Object* value) : data_(Ref<Object>(value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
// Copies first, so that a value can be assigned a part of itself, as in v = v["a"].
Value& Value::operator=(const Value& other) { return *this = Value(other); }
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Opaque(std::any value) {
  Value result;
  result.data_.emplace<std::any>(std::move(value));
  return result;
}

// A reference to no object is null too, though IsObject still holds for it.
bool Value::IsNull() const { return std::holds_alternative<std::monostate>(data_) || (IsObject() && !AsObject()); }
bool Value::IsBool() const { return std::holds_alternative<bool>(data_); }
bool Value::IsInteger() const { return std::holds_alternative<std::int64_t>(data_); }
bool Value::IsString() const { return std::holds_alternative<std::string>(data_); }
bool Value::IsList() const { return std::holds_alternative<List>(data_); }
bool Value::IsRecord() const { return std::holds_alternative<Record>(data_); }
bool Value::IsObject() const { return std::holds_alternative<Ref<Object>>(data_); }

bool Value::IsNumber() const {
  return IsInteger() || std::holds_alternative<float>(data_) || std::holds_alternative<double>(data_);
}

bool Value::AsBool(bool fallback) const { return IsBool() ? std::get<bool>(data_) : fallback; }

std::int64_t Value::AsInteger(std::int64_t fallback) const {
  if (IsInteger()) return std::get<std::int64_t>(data_);
  // Stays below 2^63, about 9.22e18, since casting a double beyond the range is undefined.
  // Fractions are cut, 2.9 to 2 and -2.9 to -2; NaN fails the comparison and gives the fallback.
  constexpr double kLargest = 9e18;
  return IsNumber() && std::abs(AsNumber()) < kLargest ? static_cast<std::int64_t>(AsNumber()) : fallback;
}

double Value::AsNumber(double fallback) const {
  if (const auto* number = std::get_if<double>(&data_)) return *number;
  if (const auto* number = std::get_if<float>(&data_)) return *number;
  if (const auto* number = std::get_if<std::int64_t>(&data_)) return static_cast<double>(*number);
  return fallback;
}

const std::string& Value::AsString() const { return HeldOrEmpty<std::string>(data_); }
const Value::List& Value::AsList() const { return HeldOrEmpty<List>(data_); }
const Value::Record& Value::AsRecord() const { return HeldOrEmpty<Record>(data_); }
Object* Value::AsObject() const { return HeldOrEmpty<Ref<Object>>(data_).Get(); }
const std::any* Value::AsOpaque() const { return std::get_if<std::any>(&data_); }

const Value* Value::Find(std::string_view name) const {
  const auto found = std::ranges::find(AsRecord(), name, &Member::name);
  return found == AsRecord().end() ? nullptr : &found->value;
}

// A miss gives a shared null, so v["a"]["b"] works even when "a" is missing.
const Value& Value::operator[](std::string_view name) const {
  static const Value null;
  const Value* found = Find(name);
  return found ? *found : null;
}

Value& Value::Set(std::string name, Value value) {
  if (!IsRecord()) data_ = Record();
  Record& record = std::get<Record>(data_);
  // A replaced member keeps its place, and a new one goes last.
  if (const auto found = std::ranges::find(record, name, &Member::name); found != record.end()) {
    found->value = std::move(value);
  } else {
    record.push_back({std::move(name), std::move(value)});
  }
  return *this;
}

bool Value::operator==(const Value& other) const {
  if (IsNull() || other.IsNull()) return IsNull() == other.IsNull();
  // Integers are compared as such, because a double cannot tell 2^53 from 2^53 + 1.
  if (IsInteger() && other.IsInteger()) return AsInteger() == other.AsInteger();
  if (IsNumber() && other.IsNumber()) {
    // With a float on either side both are rounded to float, so 0.1f equals the double 0.1.
    const bool narrow = std::holds_alternative<float>(data_) || std::holds_alternative<float>(other.data_);
    return narrow ? static_cast<float>(AsNumber()) == static_cast<float>(other.AsNumber())
                  : AsNumber() == other.AsNumber();
  }
  if (data_.index() != other.data_.index() || AsOpaque()) return false;
  // Both sides hold the same kind here, so the readers for other kinds give equal defaults and the
  // matching one decides.
  return AsBool() == other.AsBool() && AsString() == other.AsString() && AsList() == other.AsList() &&
         AsRecord() == other.AsRecord() && AsObject() == other.AsObject();
}

}  // namespace engine
