#include "platform/dao/Transaction.h"

#include "foundation/errors/BestEffort.h"
#include "platform/dao/Database.h"

namespace dao {

Transaction::Transaction(Database &db) : Transaction(db, Kept::Maybe) {}

Transaction::Transaction(Database &db, Kept kept) : db_(db)
{
    level_ = kept == Kept::Never ? db_.BeginUnkeptTrans() : db_.BeginTrans();
    active_ = true;
}

Transaction::~Transaction()
{
    if (!active_)
        return;
    // A destructor must not throw; the connection rolls back on close anyway.
    errors::BestEffort([&] {
        if (db_.IsOpen() && db_.TransactionLevel() >= level_)
            db_.Rollback();
    });
}

void Transaction::Commit()
{
    if (!active_)
        return;
    db_.CommitTrans(); // a failed commit has rolled its level back already
    active_ = false;
}

void Transaction::Rollback()
{
    if (!active_)
        return;
    active_ = false;
    db_.Rollback();
}

} // namespace dao
