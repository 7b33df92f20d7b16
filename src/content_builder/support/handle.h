#pragma once

#include <unistd.h>

#include <memory>

namespace content_builder {

/// Takes charge of a C library's object, given the function that frees it.
template <class T, class Free>
std::unique_ptr<T, Free> Own(T* object, Free free) {
  return {object, free};
}

/// A file descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  ~Descriptor() { close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace content_builder
