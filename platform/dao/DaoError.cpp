#include "platform/dao/DaoError.h"

namespace dao {

void Raise(std::int32_t number, const QString &description) { throw DaoError(number, description); }

} // namespace dao
