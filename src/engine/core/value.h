#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A JSON value, or at run time also an object reference or any other C++ value. Content is read from these, and calls
/// by name pass them. Reading one as the wrong kind gives the fallback or something empty.
class Value {
 public:
  struct Member;
  using List = std::vector<Value>;
  /// Members keep their order.
  using Record = std::vector<Member>;

  Value();
  Value(bool value);
  Value(int value);
  Value(std::int64_t value);
  Value(float value);
  Value(double value);
  Value(const char* value);
  Value(std::string value);
  Value(List value);
  Value(Record value);
  Value(Object* value);
  static Value Opaque(std::any value);

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  bool IsNull() const;
  bool IsBool() const;
  bool IsInteger() const;
  /// True for integers too.
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsRecord() const;
  bool IsObject() const;

  bool AsBool(bool fallback = false) const;
  std::int64_t AsInteger(std::int64_t fallback = 0) const;
  double AsNumber(double fallback = 0) const;
  const std::string& AsString() const;
  const List& AsList() const;
  const Record& AsRecord() const;
  Object* AsObject() const;
  const std::any* AsOpaque() const;

  const Value* Find(std::string_view name) const;
  /// The member, or a null value.
  const Value& operator[](std::string_view name) const;
  /// Adds or replaces a member; anything but a record becomes one first.
  Value& Set(std::string name, Value value);

  /// Numbers compare by value, whatever their width. Opaque values are never equal.
  bool operator==(const Value& other) const;

 private:
  friend std::string WriteJson(const Value& value);

  std::variant<std::monostate, bool, std::int64_t, float, double, std::string, List, Record, Ref<Object>, std::any>
      data_;
};

struct Value::Member {
  std::string name;
  Value value;

  bool operator==(const Member&) const = default;
};

/// Gives nothing, and the reason in `error`, for malformed or absurdly nested text. A byte-order mark is skipped.
std::optional<Value> ParseJson(std::string_view text, std::string* error = nullptr);

/// Compact JSON. Fractions take their shortest form and keep ".0".
std::string WriteJson(const Value& value);

}  // namespace engine
