#pragma once

#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/codec.h"

namespace engine {

class Component;

/// Names the numbers that an enum travels as; null for any other type.
using EnumNamer = std::string_view (*)(std::int64_t);

template <class T>
constexpr EnumNamer EnumNamerOf() {
  if constexpr (std::is_enum_v<T>) return [](std::int64_t number) { return EnumName(static_cast<T>(number)); };
  return nullptr;
}

/// In the tables below, `instance` is the address of an Object's Object base, or of a plain record.
struct FieldInfo {
  bool Set(void* instance, const Value& value, Reader& reader) const { return set(*this, instance, value, reader); }
  Value Get(const void* instance) const { return get(*this, instance); }

  std::string_view name;
  bool (*set)(const FieldInfo&, void*, const Value&, Reader&);
  Value (*get)(const FieldInfo&, const void*);
  EnumNamer enum_name;
  ErasedPointer member, setter;
};

struct MethodInfo {
  /// Surplus arguments are ignored and missing ones take their type's default. Nothing when an argument does not fit.
  std::optional<Value> Call(Object& object, std::span<const Value> arguments, Reader& reader) const {
    return call(*this, object, arguments, reader);
  }

  std::string_view name;
  int parameter_count;
  std::optional<Value> (*call)(const MethodInfo&, Object&, std::span<const Value>, Reader&);
  EnumNamer enum_name;
  ErasedPointer function;
};

/// The per-frame calls that a component class overrides; it gets no others.
enum class Hook { Step, Frame, AfterFrame, Overlay, Count };

/// What the engine knows about a class. It is all that loading, copying, calls by name and graphs need.
class TypeInfo {
 public:
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  /// Whether this type, or one of its described bases, has that name.
  bool Is(std::string_view type_name) const;

  /// Null for an abstract class or a plain record.
  std::unique_ptr<Object> Create() const;
  /// Tells an object that was constructed directly that it is of this type.
  void Adopt(Object& object) const { object.type_ = this; }

  /// The class name without namespaces.
  std::string name;
  const TypeInfo* base = nullptr;
  /// The base's come first.
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  int start_rank = 0;
  std::array<bool, static_cast<int>(Hook::Count)> hooks{};
  /// For assets.
  std::string_view extension;
  std::unique_ptr<Object> (*construct)() = nullptr;

 protected:
  explicit TypeInfo(const std::type_info& cpp_type);
  void Inherit(const TypeInfo& from);
  void AddField(const FieldInfo& field);
  void AddMethod(const MethodInfo& method);
};

namespace detail {

/// A reference to an Object travels as a pointer, and a string view as a string.
template <class Parameter, class Plain = std::remove_cvref_t<Parameter>>
struct Argument {
  bool Read(const Value* value, Reader& reader) { return !value || Codec<Plain>::Read(*value, held, reader); }
  Plain& Get() { return held; }
  Plain held{};
};

template <class Parameter>
struct Argument<Parameter, std::string_view> : Argument<std::string> {};

template <class Parameter, std::derived_from<Object> Plain>
struct Argument<Parameter, Plain> {
  bool Read(const Value* value, Reader& reader) { return value && Codec<Plain*>::Read(*value, held, reader) && held; }
  Plain& Get() { return *held; }
  Plain* held = nullptr;
};

void StartNamedRoutine(Object& component, Routine routine, std::string_view name);

template <class Self, class Function, class Result, class... Parameters>
std::optional<Value> CallWithValues(const MethodInfo& method, Object& object, std::span<const Value> values,
                                    Reader& reader) {
  return [&](Argument<Parameters>... arguments) -> std::optional<Value> {
    [[maybe_unused]] std::size_t next = 0;
    if (!(arguments.Read(next < values.size() ? &values[next++] : nullptr, reader) && ...)) return std::nullopt;
    const auto function = method.function.As<Function>();
    Self& self = static_cast<Self&>(object);
    const auto call = [&]() -> Result {
      if constexpr (std::is_member_function_pointer_v<Function>) {
        return (self.*function)(arguments.Get()...);
      } else {
        return function(self, arguments.Get()...);
      }
    };
    if constexpr (std::is_void_v<Result>) {
      call();
    } else if constexpr (std::is_same_v<Result, Routine>) {
      StartNamedRoutine(object, call(), method.name);
    } else {
      return Codec<std::remove_cvref_t<Result>>::Write(call());
    }
    return Value();
  }(Argument<Parameters>()...);
}

template <class Owner>
Owner* DescribedBy(void (*)(Type<Owner>&));

}  // namespace detail

/// What a class's `static void Describe(Type<T>&)` fills in. A class that has no Describe of its own takes its base's.
/// Names must be string literals.
template <class T>
class Type : public TypeInfo {
 public:
  Type() : TypeInfo(typeid(T)) {
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
      construct = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    if constexpr (requires { T::kExtension; }) extension = T::kExtension;
    if constexpr (std::is_base_of_v<Component, T>) T::template DescribeHooks<T>(*this);
    if constexpr (Described<T>) {
      using Owner = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
      if constexpr (std::is_same_v<Owner, T>) {
        T::Describe(*this);
      } else {
        Base<Owner>();
      }
    }
  }

  /// Takes over the fields, methods and start rank of a base class. Component itself needs no mention.
  template <class Parent>
  Type& Base() {
    static_assert(std::is_base_of_v<Parent, T>);
    Inherit(TypeOf<Parent>());
    return *this;
  }

  template <class Member, class Owner>
  Type& Field(std::string_view field_name, Member Owner::*member) {
    AddField({field_name,
              [](const FieldInfo& field, void* instance, const Value& value, Reader& reader) {
                return Codec<Member>::Read(value, Self(instance).*field.member.As<Member Owner::*>(), reader);
              },
              [](const FieldInfo& field, const void* instance) {
                return Codec<Member>::Write(Self(instance).*field.member.As<Member Owner::*>());
              },
              EnumNamerOf<Member>(), ErasedPointer(member)});
    return *this;
  }

  /// A field behind a getter and a setter. Loading and copying use the setter too, before the component wakes.
  template <class Result, class Owner, class Setter>
  Type& Property(std::string_view field_name, Result (Owner::*getter)() const, Setter setter) {
    using Plain = std::remove_cvref_t<Result>;
    AddField({field_name,
              [](const FieldInfo& field, void* instance, const Value& value, Reader& reader) {
                Plain read{};
                if (!Codec<Plain>::Read(value, read, reader)) return false;
                (Self(instance).*field.setter.As<Setter>())(read);
                return true;
              },
              [](const FieldInfo& field, const void* instance) {
                return Codec<Plain>::Write((Self(instance).*field.member.As<Result (Owner::*)() const>())());
              },
              EnumNamerOf<Plain>(), ErasedPointer(getter), ErasedPointer(setter)});
    return *this;
  }

  /// Calling a method that returns a Routine by its name starts that routine under the name.
  template <class Result, class Owner, class... Parameters>
  Type& Method(std::string_view method_name, Result (Owner::*function)(Parameters...)) {
    return Callable<Result, Parameters...>(method_name, function);
  }
  template <class Result, class Owner, class... Parameters>
  Type& Method(std::string_view method_name, Result (Owner::*function)(Parameters...) const) {
    return Callable<Result, Parameters...>(method_name, function);
  }
  /// For overloads, defaults and static functions: `+[](Lamp& lamp, int level) { ... }`.
  template <class Result, class... Parameters>
  Type& Method(std::string_view method_name, Result (*function)(T&, Parameters...)) {
    return Callable<Result, Parameters...>(method_name, function);
  }

  /// Of components that are due together, those of a lower rank start first. The default is 0.
  Type& StartRank(int rank) {
    start_rank = rank;
    return *this;
  }

 private:
  static T& Self(const void* instance) {
    return *static_cast<T*>(static_cast<RootOf<T>*>(const_cast<void*>(instance)));
  }

  template <class Result, class... Parameters, class Function>
  Type& Callable(std::string_view method_name, Function function) {
    AddMethod({method_name, sizeof...(Parameters), detail::CallWithValues<T, Function, Result, Parameters...>,
               EnumNamerOf<Result>(), ErasedPointer(function)});
    return *this;
  }
};

template <class T>
const TypeInfo& TypeOf() {
  static const Type<T> type;
  return type;
}

/// The types that content can name.
class TypeRegistry {
 public:
  /// `types.Add<Lamp, Door, Clock>()`.
  template <class... Types>
  void Add() {
    (AddAs(TypeOf<Types>().name, TypeOf<Types>()), ...);
  }
  /// For a class whose own name is taken.
  void AddAs(const std::string& name, const TypeInfo& type);

  const TypeInfo* Find(std::string_view name) const;
  const std::map<std::string, const TypeInfo*, std::less<>>& All() const { return types_; }

 private:
  std::map<std::string, const TypeInfo*, std::less<>> types_;
};

}  // namespace engine
