#pragma once
// What the curve builders share: the unit names of linear curves and the keeper of a curve table's index.
#include "foundation/errors/BestEffort.h"
#include "platform/dao/Recordset.h"

#include <QString>

namespace curves {

inline const QString kMmS = QStringLiteral("mm/s");
inline const QString kN = QStringLiteral("N");

// Puts a curve table's index back however the build leaves.
class IndexKeeper {
public:
    explicit IndexKeeper(dao::Recordset &rs) : rs_(rs), index_(rs.Index()) {}
    ~IndexKeeper()
    {
        errors::BestEffort([&] {
            if (!index_.isEmpty())
                rs_.SetIndex(index_);
        });
    }
    IndexKeeper(const IndexKeeper &) = delete;
    IndexKeeper &operator=(const IndexKeeper &) = delete;

private:
    dao::Recordset &rs_;
    QString index_;
};

} // namespace curves
