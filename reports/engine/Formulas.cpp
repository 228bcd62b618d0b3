/*
 * Keeps the report's named values as plain "name=value" strings in fixed slots and searches them
 * by name from slot 0. Both ways in by index share one range check.
 */
#include "reports/engine/Formulas.h"

#include "foundation/errors/AppError.h"

namespace reports {
namespace {

void CheckIndex(int index)
{
    if (index < 0 || index >= Formulas::Count)
        throw errors::AppError(9, QStringLiteral("Subscript out of range"), QStringLiteral("Formulas"));
}

} // namespace

const QString &Formulas::At(int index) const
{
    CheckIndex(index);
    return entries_[static_cast<size_t>(index)];
}

void Formulas::Set(int index, const QString &entry)
{
    CheckIndex(index);
    entries_[static_cast<size_t>(index)] = entry;
}

bool Formulas::Find(const QString &name, QString *value) const
{
    for (const QString &entry : entries_) {
        const qsizetype at = entry.indexOf(QLatin1Char('='));
        // Just the first "=" separates, so "A=b=c" has the name "A" and the value "b=c".
        if (at >= 0 && QStringView(entry).left(at) == name) {
            *value = entry.mid(at + 1);
            return true;
        }
    }
    // `value` is left as it was when no name matches.
    return false;
}

} // namespace reports
