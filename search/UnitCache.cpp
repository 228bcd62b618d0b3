#include "search/UnitCache.h"

#include "common/units/ValueConvert.h"
#include "database/ReplacedFiles.h"

#include <QHash>

#include <utility>

namespace search {

namespace {

// The pairs known to convert one to one: value + 0, times 1, + 0.
QHash<std::pair<QString, QString>, bool> &IdentityPairs()
{
    static QHash<std::pair<QString, QString>, bool> pairs;
    return pairs;
}

// The pairs hold for the catalog file they were learnt from: another file opened in its place (a catalog
// replaced on disk, a new catalog taken over, the catalog closed and opened again) may convert otherwise.
void ForgetPairsOfAnotherCatalog()
{
    static quint64 learntFrom = 0;
    const quint64 openNow = database::CatalogFileOpening();
    if (openNow == learntFrom)
        return;
    learntFrom = openNow;
    IdentityPairs().clear();
}

} // namespace

bool IsOneToOne(const QString &from, const QString &to)
{
    ForgetPairsOfAnotherCatalog();
    auto &pairs = IdentityPairs();
    const auto key = std::make_pair(from, to);
    const auto found = pairs.constFind(key);
    if (found != pairs.constEnd())
        return *found;
    const bool identity = units::ValueConvert(1.0f, from, to) == 1.0f && units::ValueConvert(0.0f, from, to) == 0.0f &&
                          units::ValueConvert(-7.25f, from, to) == -7.25f;
    pairs.insert(key, identity);
    return identity;
}

float Convert(float value, const QString &fromUnits, const QString &toUnits)
{
    if (IsOneToOne(fromUnits, toUnits))
        return value;
    return units::ValueConvert(value, fromUnits, toUnits);
}

float Convert(float value, const QString &fromUnits, const char *toUnits)
{
    return Convert(value, fromUnits, QString::fromLatin1(toUnits));
}

void ForgetPairs() { IdentityPairs().clear(); }

} // namespace search
