#include "common/texts/ResStringMatches.h"

#include "foundation/errors/AppError.h"
#include "common/texts/StringTable.h"

namespace texts {
namespace {

constexpr std::int32_t GermanOffset = 20000;

bool IsLeadingPartOf(const QString &text, const QString &tableText) { return text == tableText.left(text.size()); }

} // namespace

bool ResStringMatches(const QString &text, std::int32_t englishNumber)
{
    const std::int64_t german = std::int64_t(englishNumber) + GermanOffset;
    if (englishNumber < -32768 || german > 32767)
        throw errors::AppError(ErrorNumbers::Overflow, QStringLiteral("Overflow"), QStringLiteral("ResStringMatches"));
    // Blanks around a word are no part of it: a caption with a blank of its own (" Direkteingabe ..."), a text
    // cut after a blank ("Rack travels with "), or padded by another program all name their option.
    const QString stored = text.trimmed();
    const QString englishText = texts::Find(englishNumber).value_or(QString()).trimmed();
    const QString germanText = texts::Find(int(german)).value_or(QString()).trimmed();
    return IsLeadingPartOf(stored, englishText) || IsLeadingPartOf(stored, germanText);
}

} // namespace texts

namespace texts {

bool RackTravelsCheck(const QVariant &rackBy)
{
    const QString stored = rackBy.isNull() ? QString() : rackBy.toString();
    return texts::ResStringMatches(stored, 3024); // "Rack travels with "
}

} // namespace texts
