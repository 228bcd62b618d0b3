#include "mechanisms/parts/PartRowEdit.h"

#include "common/errors/AppError.h"
#include "platform/dao/Value.h"

namespace PartRowEdit {

double ShownNumber(const QString &text)
{
    double number = 0.0;
    if (!dao::ParseNumber(text.trimmed(), &number))
        throw AppError(ErrorNumbers::TypeMismatch, QStringLiteral("\"%1\" is not a number.").arg(text));
    return number;
}

} // namespace PartRowEdit
