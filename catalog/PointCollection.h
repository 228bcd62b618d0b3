#pragma once
// An ordered collection of shared objects, reached by position (from 1) or by an optional text key
// (keys compare without regard to case). Positions or keys that do not exist, and a key used twice,
// raise AppError to the caller: the collections of the curve classes trap nothing themselves.
#include "foundation/errors/AppError.h"

#include <QString>

#include <memory>
#include <vector>

namespace catalog {

[[noreturn]] void RaiseNoSuchItem();
[[noreturn]] void RaiseDuplicateKey();

template <class Element>
class PointCollection {
public:
    using Ptr = std::shared_ptr<Element>;

    // Appends item, under key when key is not empty.
    const Ptr &Add(Ptr item, const QString &key = QString())
    {
        if (!key.isEmpty() && Find(key) >= 0)
            catalog::RaiseDuplicateKey();
        entries_.push_back({std::move(item), key});
        return entries_.back().item;
    }

    const Ptr &Item(long long position) const { return entries_[Index(position)].item; }
    const Ptr &Item(const QString &key) const { return entries_[IndexOfKey(key)].item; }

    int Count() const { return static_cast<int>(entries_.size()); }

    void Remove(long long position) { entries_.erase(entries_.begin() + Index(position)); }
    void Remove(const QString &key) { entries_.erase(entries_.begin() + IndexOfKey(key)); }

    // Enumeration in collection order.
    auto begin() const { return ItemIterator(entries_.cbegin()); }
    auto end() const { return ItemIterator(entries_.cend()); }

private:
    struct Entry {
        Ptr item;
        QString key;
    };

    class ItemIterator {
    public:
        using Inner = typename std::vector<Entry>::const_iterator;
        explicit ItemIterator(Inner it) : it_(it) {}
        const Ptr &operator*() const { return it_->item; }
        ItemIterator &operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const ItemIterator &other) const { return it_ == other.it_; }
        bool operator!=(const ItemIterator &other) const { return it_ != other.it_; }

    private:
        Inner it_;
    };

    std::size_t Index(long long position) const
    {
        if (position < 1 || position > Count())
            catalog::RaiseNoSuchItem();
        return static_cast<std::size_t>(position - 1);
    }

    long long Find(const QString &key) const
    {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].key.isEmpty() && entries_[i].key.compare(key, Qt::CaseInsensitive) == 0)
                return static_cast<long long>(i);
        return -1;
    }

    std::size_t IndexOfKey(const QString &key) const
    {
        const long long i = Find(key);
        if (i < 0)
            catalog::RaiseNoSuchItem();
        return static_cast<std::size_t>(i);
    }

    std::vector<Entry> entries_;
};

} // namespace catalog
