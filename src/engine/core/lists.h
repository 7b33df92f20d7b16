#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

template <class List>
bool InRange(const List& list, long long index) {
  return index >= 0 && index < std::ssize(list);
}

/// The element, or an empty one (a null Ref, an empty text, 0) for an index outside the list.
template <class List>
typename List::value_type At(const List& list, long long index) {
  return InRange(list, index) ? list[index] : typename List::value_type{};
}

/// The place of the first equal element, or -1.
template <class List, class Element>
int IndexOf(const List& list, const Element& element) {
  const auto found = std::find(std::begin(list), std::end(list), element);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

}  // namespace engine
