#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

class TypeInfo;

/// Anything that a Ref can point at or a Callback can belong to.
class Object {
 public:
  Object();
  /// A copy is another object: references keep pointing at the original.
  Object(const Object& other);
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// False once destroyed. The memory of a destroyed scene object or component lasts to the end of the frame.
  bool IsAlive() const { return *alive_; }

  /// The description this object was made by; null for one that was constructed directly.
  const TypeInfo* type() const { return type_; }

  /// Run by the content check on whatever was read from content, without waking it. An override logs a fault for each
  /// thing that it names in plain text (a sound, a scene, a text key) and that does not exist.
  virtual void CheckContent() {}

 protected:
  /// Makes every reference read as null from now on.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  friend class TypeInfo;

  std::shared_ptr<bool> alive_;
  const TypeInfo* type_ = nullptr;
};

/// A weak handle that reads as null once its object is destroyed. It converts to and from a plain pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object) alive_ = static_cast<const Object*>(object)->alive_;
  }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  operator T*() const { return Get(); }

 private:
  std::shared_ptr<const bool> alive_;
  T* object_ = nullptr;
};

}  // namespace engine
