#pragma once
// One field of a record class: a private value with its getter and setter. A new record holds the
// type's zero value (0, empty text, false).
#include <utility>

#define QV_RECORD_FIELD(Type, name, setter)                                                                            \
public:                                                                                                                \
    Type name() const { return name##_; }                                                                              \
    void setter(Type value) { name##_ = std::move(value); }                                                            \
                                                                                                                       \
private:                                                                                                               \
    Type name##_ {}
