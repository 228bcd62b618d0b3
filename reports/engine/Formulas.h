#pragma once
// The named values a report builder hands to a report: 101 entries "name=value", indexes 0 to 100.
#include <QString>

#include <array>

namespace reports {

class Formulas {
public:
    static constexpr int Count = 101;

    // 9 "Subscript out of range" for an index outside 0 to 100; nothing changes then.
    const QString &At(int index) const;
    void Set(int index, const QString &entry);

    // The value of the first entry (from index 0) whose name, the text before its first "=", equals
    // `name` exactly. Entries without "=" count for nothing.
    bool Find(const QString &name, QString *value) const;

private:
    std::array<QString, Count> entries_;
};

} // namespace reports
