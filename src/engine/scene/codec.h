#pragma once

#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/value.h"

// Conversion between Value and the types that fields and method parameters can have: numbers, bools, strings, enums,
// vectors, rotations (Euler), colours, Rect, Value, Ref<T> and T*, std::vector, std::array, std::optional, std::map
// by string, records (structs with a Describe), std::unique_ptr<Base> ({"type": ...} in content), and classes with the
// members `bool Read(const Value&, Reader&)` and `Value Write() const`. Anything else, a Callback for one, can only
// travel through a Value at run time.
namespace engine {

class Asset;
class SceneObject;
class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// Where values are being read: gives references their meaning and faults their address.
class Reader {
 public:
  /// Narrows an object to the type a field wants; null when it is something else.
  using Cast = void* (*)(Object*);

  explicit Reader(std::string file = {}, SceneObject* origin = nullptr) : file(std::move(file)), origin(origin) {}

  /// File, object path and field.
  std::string Place() const;
  /// Logs a content fault at this place. Always false.
  bool Fault(std::string_view message);
  bool Expected(std::string_view what, const Value& found);

  /// The object that a reference means, or for a path the first component on it that `cast` accepts.
  bool ReadReference(const Value& value, Cast cast, void*& result);
  bool ReadAssetReference(const Value& value, const TypeInfo& type, std::string_view extension, Cast cast,
                          void*& result);
  std::unique_ptr<Object> ReadOwned(const Value& value, Cast cast);
  /// Reads the members of `value` into the described fields of `instance`.
  bool ReadFields(const Value& value, const TypeInfo& type, void* instance);

  std::string file;
  /// The object that relative paths start from.
  SceneObject* origin = nullptr;
  std::string field;
  /// For a player's files: what does not fit is passed over without a word.
  bool lenient = false;
  /// While copying: the copy of each object inside the original.
  const std::unordered_map<const Object*, Object*>* copies = nullptr;
};

Value WriteFields(const TypeInfo& type, const void* instance);
Value WriteOwned(const Object* object);

template <class T>
concept Described = requires {
  &T::Describe;
};

/// Field and method tables address an Object through its Object base, and a plain record directly.
template <class T>
using RootOf = std::conditional_t<std::is_base_of_v<Object, T>, Object, T>;

template <class T>
void* CastObject(Object* object) {
  return dynamic_cast<std::remove_const_t<T>*>(object);
}

/// Read leaves `out` as it was and returns false when the value does not fit.
template <class T>
struct Codec {
  static bool Read(const Value& value, T& out, Reader& reader) {
    if constexpr (std::is_enum_v<T>) {
      const auto read = value.IsInteger() ? static_cast<T>(value.AsInteger()) : ParseEnum<T>(value.AsString());
      if (!read) return reader.Expected("one of the enum's names", value);
      out = *read;
    } else if constexpr (std::is_integral_v<T>) {
      const double number = value.AsNumber(0.5);
      const bool fits = number >= std::numeric_limits<T>::min() && number < std::numeric_limits<T>::max() + 1.0;
      if (!fits || number != std::trunc(number)) return reader.Expected("a whole number", value);
      out = static_cast<T>(value.AsInteger());
    } else if constexpr (requires { out.Read(value, reader); }) {
      return out.Read(value, reader);
    } else if constexpr (Described<T>) {
      return reader.ReadFields(value, TypeOf<T>(), static_cast<RootOf<T>*>(&out));
    } else if (const T* carried = std::any_cast<T>(value.AsOpaque())) {
      out = *carried;
    } else if (!value.IsNull()) {
      return reader.Expected("a value that only code can give", value);
    }
    return true;
  }

  static Value Write(const T& value) {
    if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      return static_cast<std::int64_t>(value);
    } else if constexpr (requires { value.Write(); }) {
      return value.Write();
    } else if constexpr (Described<T>) {
      return WriteFields(TypeOf<T>(), static_cast<const RootOf<T>*>(&value));
    } else {
      return Value::Opaque(value);
    }
  }
};

template <class T>
struct BuiltInCodec {
  static bool Read(const Value& value, T& out, Reader& reader);
  static Value Write(const T& value);
};
// clang-format off
template <> struct Codec<bool> : BuiltInCodec<bool> {};
template <> struct Codec<float> : BuiltInCodec<float> {};
template <> struct Codec<double> : BuiltInCodec<double> {};
template <> struct Codec<std::string> : BuiltInCodec<std::string> {};
template <> struct Codec<Vec2> : BuiltInCodec<Vec2> {};
template <> struct Codec<Vec3> : BuiltInCodec<Vec3> {};
template <> struct Codec<Vec4> : BuiltInCodec<Vec4> {};
template <> struct Codec<Quat> : BuiltInCodec<Quat> {};
template <> struct Codec<Color> : BuiltInCodec<Color> {};
template <> struct Codec<Rect> : BuiltInCodec<Rect> {};
template <> struct Codec<Value> : BuiltInCodec<Value> {};
// clang-format on

template <class T>
struct Codec<T*> {
  static bool Read(const Value& value, T*& out, Reader& reader) {
    void* found = nullptr;
    if constexpr (requires { T::kExtension; }) {
      if (!reader.ReadAssetReference(value, TypeOf<std::remove_const_t<T>>(), T::kExtension, CastObject<T>, found))
        return false;
    } else if (!reader.ReadReference(value, CastObject<T>, found)) {
      return false;
    }
    out = static_cast<T*>(found);
    return true;
  }
  static Value Write(T* value) { return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(value)); }
};

template <class T>
struct Codec<Ref<T>> {
  static bool Read(const Value& value, Ref<T>& out, Reader& reader) {
    T* object = nullptr;
    if (!Codec<T*>::Read(value, object, reader)) return false;
    out = object;
    return true;
  }
  static Value Write(const Ref<T>& value) { return Codec<T*>::Write(value.Get()); }
};

template <class T>
struct Codec<std::unique_ptr<T>> {
  static bool Read(const Value& value, std::unique_ptr<T>& out, Reader& reader) {
    out.reset(value.IsNull() ? nullptr : static_cast<T*>(reader.ReadOwned(value, CastObject<T>).release()));
    return out || value.IsNull();
  }
  static Value Write(const std::unique_ptr<T>& value) { return WriteOwned(value.get()); }
};

template <class T>
struct Codec<std::optional<T>> {
  static bool Read(const Value& value, std::optional<T>& out, Reader& reader) {
    if (!value.IsNull()) return Codec<T>::Read(value, out.emplace(), reader);
    out.reset();
    return true;
  }
  static Value Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Value(); }
};

template <class T, class Elements>
Value WriteElements(const Elements& elements) {
  Value::List list;
  for (const T& element : elements) list.push_back(Codec<T>::Write(element));
  return list;
}

/// An element that does not fit keeps its place, with its default value.
template <class T>
struct Codec<std::vector<T>> {
  static bool Read(const Value& value, std::vector<T>& out, Reader& reader) {
    if (!value.IsList()) return reader.Expected("a list", value);
    out.clear();
    for (const Value& item : value.AsList()) {
      T element{};
      Codec<T>::Read(item, element, reader);
      out.push_back(std::move(element));
    }
    return true;
  }
  static Value Write(const std::vector<T>& value) { return WriteElements<T>(value); }
};

template <class T, std::size_t kSize>
struct Codec<std::array<T, kSize>> {
  static bool Read(const Value& value, std::array<T, kSize>& out, Reader& reader) {
    if (!value.IsList()) return reader.Expected("a list", value);
    const Value::List& items = value.AsList();
    for (std::size_t i = 0; i < std::min(kSize, items.size()); ++i) Codec<T>::Read(items[i], out[i], reader);
    return true;
  }
  static Value Write(const std::array<T, kSize>& value) { return WriteElements<T>(value); }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  static bool Read(const Value& value, std::map<std::string, T, Order>& out, Reader& reader) {
    if (!value.IsRecord()) return reader.Expected("an object", value);
    out.clear();
    for (const auto& [name, item] : value.AsRecord()) Codec<T>::Read(item, out[name], reader);
    return true;
  }
  static Value Write(const std::map<std::string, T, Order>& value) {
    Value::Record record;
    for (const auto& [name, element] : value) record.push_back({name, Codec<T>::Write(element)});
    return record;
  }
};

/// A record's members come in the order of its description.
template <class T>
Value ToValue(const T& value) {
  return Codec<T>::Write(value);
}

/// Reads leniently: a member that is missing, unknown or of the wrong type leaves its field as it was.
template <class T>
bool FromValue(const Value& value, T& out) {
  Reader reader;
  reader.lenient = true;
  return Codec<T>::Read(value, out, reader);
}

}  // namespace engine
