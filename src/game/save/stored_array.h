#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/scene/codec.h"

namespace game {

/// An array of a save that holds at least `kSize` entries. Reading a shorter one leaves the entries it lacks at the
/// values they had; a longer one keeps its tail, so that the next write gives back everything the file held, up to
/// `kMostKept` entries: a hostile file of empty entries must not become a record many times its size.
template <class T, std::size_t kSize>
class StoredArray {
 public:
  static constexpr std::size_t kMostKept = 256;

  StoredArray() : items_(kSize) {}
  /// The entries given, then default ones up to the size.
  StoredArray(std::initializer_list<T> items) : items_(items) {
    if (items_.size() < kSize) items_.resize(kSize);
  }

  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  std::size_t size() const { return items_.size(); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  void fill(const T& value) { std::fill(items_.begin(), items_.end(), value); }
  bool operator==(const StoredArray&) const = default;

  bool Read(const engine::Value& value, engine::Reader& reader) {
    if (!value.IsList()) return reader.Expected("a list", value);
    const engine::Value::List& read = value.AsList();
    const std::size_t count = std::min(read.size(), std::max(kSize, kMostKept));
    if (count > items_.size()) items_.resize(count);
    for (std::size_t i = 0; i < count; ++i) engine::Codec<T>::Read(read[i], items_[i], reader);
    return true;
  }
  engine::Value Write() const { return engine::WriteElements<T>(items_); }

 private:
  std::vector<T> items_;
};

}  // namespace game
