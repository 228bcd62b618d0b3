#pragma once
#include <functional>

// A global type whose name beta uses too, and one of a namespace both areas open.
struct Kind {
    int rows = 0;
};
namespace shared {
struct Item {};
} // namespace shared

// Not pairs: a name of the area's own namespace, a specialisation for the area's own type.
namespace alpha {
struct Row {};
} // namespace alpha
namespace std {
template <>
struct hash<alpha::Row> {
    std::size_t operator()(const alpha::Row &) const { return 0; }
};
} // namespace std
