/*
 * Pairs BeginPassingRead with EndPassingRead on one connection across an object's lifetime.
 */
#include "platform/dao/PassingRead.h"

#include "platform/dao/Database.h"
#include "platform/dao/detail/Connection.h"

namespace dao {

PassingRead::PassingRead(Database &database) : conn_(database.ConnectionHandle())
{
    if (conn_)
        conn_->BeginPassingRead();
}

PassingRead::~PassingRead()
{
    // The shared pointer has kept the connection object alive until here.
    if (conn_)
        conn_->EndPassingRead();
}

} // namespace dao
