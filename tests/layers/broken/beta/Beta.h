#pragma once
#include <functional>

namespace shared {
struct Item {
    int count = 0;
};
} // namespace shared

namespace beta {
struct Row {};
} // namespace beta
namespace std {
template <>
struct hash<beta::Row> {
    std::size_t operator()(const beta::Row &) const { return 0; }
};
} // namespace std
