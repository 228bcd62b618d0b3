#pragma once
// Puts a shared recordset's index and row back however the caller leaves; a failure to put them back is
// passed over (the caller's own error, if any, is the one that counts).
#include "foundation/errors/BestEffort.h"
#include "catalog/SavedPosition.h"

namespace curves {

class PositionKeeper {
public:
    explicit PositionKeeper(dao::Recordset &rs) : saved_(rs) {}
    ~PositionKeeper()
    {
        errors::BestEffort([&] { saved_.Restore(); });
    }
    PositionKeeper(const PositionKeeper &) = delete;
    PositionKeeper &operator=(const PositionKeeper &) = delete;

private:
    catalog::SavedPosition saved_;
};

} // namespace curves
