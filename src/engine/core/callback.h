#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The bytes of a pointer to a member or function, kept without its type.
class ErasedPointer {
 public:
  ErasedPointer() = default;
  template <class Pointer>
  explicit ErasedPointer(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof bytes_);
    std::memcpy(bytes_.data(), &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer As() const {
    Pointer pointer;
    std::memcpy(&pointer, bytes_.data(), sizeof pointer);
    return pointer;
  }

  friend bool operator==(const ErasedPointer&, const ErasedPointer&) = default;

 private:
  std::array<unsigned char, 16> bytes_{};
};

/// Something to call later, which does nothing once its owner is gone.
///   Callback<int>{this, &Lamp::SetLevel}     equal to any other made of the same object and method
///   Callback<>{this, [this] { Flicker(); }}  equal only to its own copies
///   Callback<>::Outliving([] { ... })        has no owner, so it must capture nothing but Refs and values
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner), owned_(true) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      method_ = ErasedPointer(function);
      function_ = std::make_shared<Body>([owner, function](Args... args) { (owner->*function)(args...); });
    } else {
      function_ = std::make_shared<Body>(std::move(function));
    }
  }

  static Callback Outliving(std::function<void(Args...)> function) {
    Callback callback;
    callback.function_ = std::make_shared<Body>(std::move(function));
    return callback;
  }

  /// False when empty or when the owner is gone.
  explicit operator bool() const { return function_ && (!owned_ || owner_); }

  /// Safe on an empty callback, and when the call replaces or clears this very callback.
  void operator()(Args... args) const {
    if (!*this) return;
    const std::shared_ptr<const Body> running = function_;
    (*running)(args...);
  }

  friend bool operator==(const Callback& a, const Callback& b) {
    if (a.function_ == b.function_) return true;
    return a.method_ != ErasedPointer() && a.method_ == b.method_ && a.owner_.Get() == b.owner_.Get();
  }

 private:
  using Body = std::function<void(Args...)>;

  std::shared_ptr<const Body> function_;
  Ref<const Object> owner_;
  ErasedPointer method_;
  bool owned_ = false;
};

/// Callbacks that run in the order they were added. While they run, one that is removed is skipped and one that is
/// added waits for the next run. Those whose owner is gone are dropped.
template <class... Args>
class CallbackList {
 public:
  void Add(Callback<Args...> callback) {
    DropOrphans();
    if (callback) entries_.push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
  }

  /// Removes the first equal callback.
  void Remove(const Callback<Args...>& callback) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](auto& entry) { return *entry == callback; });
    if (found == entries_.end()) return;
    **found = nullptr;
    entries_.erase(found);
  }

  void Clear() {
    for (const auto& entry : entries_) *entry = nullptr;
    entries_.clear();
  }

  bool IsEmpty() const {
    return std::none_of(entries_.begin(), entries_.end(), [](auto& entry) { return static_cast<bool>(*entry); });
  }

  void operator()(Args... args) {
    DropOrphans();
    for (const auto& entry : Entries(entries_)) (*entry)(args...);
  }

 private:
  using Entries = std::vector<std::shared_ptr<Callback<Args...>>>;

  void DropOrphans() {
    std::erase_if(entries_, [](auto& entry) { return !*entry; });
  }

  Entries entries_;
};

}  // namespace engine
