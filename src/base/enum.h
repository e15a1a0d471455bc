#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace base {

/// An enumeration whose names were listed with `BOOST_DESCRIBE_ENUM` or `BOOST_DEFINE_ENUM_CLASS`.
template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <class E>
struct Enumerator {
    E value;
    std::string_view name;
};

/// The values and names of `E`, in the order they were listed.
template <NamedEnum E>
constexpr auto Enumerators() {
    return []<template <class...> class List, class... D>(List<D...>) {
        return std::array{Enumerator<E>{D::value, D::name}...};
    }(boost::describe::describe_enumerators<E>());
}

/// The name of `value`, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& enumerator : Enumerators<E>()) {
            if (enumerator.value == value) return std::string(enumerator.name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& enumerator : Enumerators<E>()) {
        if (enumerator.name == name) return enumerator.value;
    }
    return std::nullopt;
}

}  // namespace base
