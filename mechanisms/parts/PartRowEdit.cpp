#include "mechanisms/parts/PartRowEdit.h"

#include "common/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace PartRowEdit {

void Store(dao::Recordset &table, const std::function<void()> &write)
{
    try {
        write();
        table.Update();
    } catch (...) {
        if (table.EditMode() != dao::EditMode::None)
            table.CancelUpdate();
        throw;
    }
    table.SetBookmark(table.LastModified());
}

double ShownNumber(const QString &text)
{
    double number = 0.0;
    if (!dao::ParseNumber(text.trimmed(), &number))
        throw AppError(ErrorNumbers::TypeMismatch, QStringLiteral("\"%1\" is not a number.").arg(text));
    return number;
}

} // namespace PartRowEdit
