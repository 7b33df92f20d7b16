#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/type.h"

namespace engine {

/// A field or method of one object, found by name.
struct Member {
  /// `name` is "Member" or "Type.Member". On a scene object the components are searched first, then the object itself.
  static Member Find(Object* target, std::string_view name);

  explicit operator bool() const { return field || method; }
  /// Calls the method, or sets the field to the first argument. Nothing when an argument does not fit.
  std::optional<Value> Invoke(std::span<const Value> arguments, Reader& reader) const;
  /// The field's value, or what the method returns when it is called without arguments.
  Value Get() const;

  Object* owner = nullptr;
  const FieldInfo* field = nullptr;
  const MethodInfo* method = nullptr;
};

/// A call that content has bound: {"target": "Panel" or "$TypeName", "method": "Hide", "arg": 1}. A "$" target is the
/// first active component of that type at the time of the call.
class Binding {
 public:
  /// With no constant argument, the method gets `arguments`. Nothing happens when the target is gone.
  void Invoke(std::span<const Value> arguments = {}) const;

  bool Read(const Value& value, Reader& reader);
  Value Write() const;

 private:
  Ref<SceneObject> origin_;
  Ref<SceneObject> target_;
  std::string target_type_;
  std::string method_;
  Value argument_;
};

/// A callback list that content can bind calls to as well. Bound calls run first, and only they are copied with a
/// template or survive Clear.
template <class... Args>
class Event : public CallbackList<Args...> {
 public:
  void operator()(Args... args) {
    if (!bindings.empty()) {
      const Value::List arguments{Pass(args)...};
      for (const Binding& binding : std::vector(bindings)) binding.Invoke(arguments);
    }
    CallbackList<Args...>::operator()(args...);
  }

  bool Read(const Value& value, Reader& reader) { return Codec<std::vector<Binding>>::Read(value, bindings, reader); }
  Value Write() const { return ToValue(bindings); }

  std::vector<Binding> bindings;

 private:
  template <class T>
  static Value Pass(const T& argument) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return ToValue(&argument);
    } else {
      return ToValue(argument);
    }
  }
};

}  // namespace engine
