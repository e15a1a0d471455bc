#pragma once

#include <iterator>

#include "base/random.h"

namespace Wrenly::Utils::ListExtensions {

/// Any one element, drawn with the shared generator; the element type's default value when there is none.
template <class List>
typename List::value_type RandomItem(const List& list) {
    if (std::empty(list)) return {};
    return list[base::Random().Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
typename List::value_type RandomItem(List* list) {
    return list ? RandomItem(*list) : typename List::value_type{};
}

}  // namespace Wrenly::Utils::ListExtensions
