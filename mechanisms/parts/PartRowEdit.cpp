#include "mechanisms/parts/PartRowEdit.h"

#include "foundation/errors/AppError.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/Value.h"

namespace mechanisms {

double ShownNumber(const QString &text)
{
    double number = 0.0;
    if (!dao::ParseNumber(text.trimmed(), &number))
        throw errors::AppError(ErrorNumbers::TypeMismatch, QStringLiteral("\"%1\" is not a number.").arg(text));
    return number;
}

void SaveRowBegin(dao::Recordset &table, std::int32_t id, bool newMechanism, const std::function<void()> &rowMissing)
{
    bool adding = newMechanism || id == -1;
    if (!adding) {
        table.Seek(QStringLiteral("="), {id});
        if (table.NoMatch()) {
            // The row is gone: say so and keep the part in a new row, whose id the owner stores.
            rowMissing();
            adding = true;
        }
    }
    if (adding)
        table.AddNew();
    else
        table.Edit();
}

} // namespace mechanisms
