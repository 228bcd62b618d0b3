/*
 * Looks up texts by English number, shifted by the current language's offset, and builds counted
 * texts and plain names from them. A failed lookup gives the empty text; only LoadEnglishString,
 * which ignores the offset, also tells the user.
 */
#include "common/texts/LanguageStrings.h"

#include "foundation/state/AppState.h"
#include "common/texts/StringTable.h"
#include "common/texts/TextMessage.h"

namespace texts {
namespace {

constexpr std::int32_t FrenchOffset = 10000;

bool FitsTableNumber(std::int64_t number) { return number >= -32768 && number <= 32767; }

} // namespace

QString LoadLanguageString(std::int32_t englishNumber)
{
    std::int32_t offset = Flags().LanguageOffset;
    if (offset == FrenchOffset)
        offset = 0; // the table has no French texts; French users read English rather than nothing
    // Added in 64 bits, so that a large number cannot overflow before it is checked.
    const std::int64_t number = std::int64_t(englishNumber) + offset;
    // Both numbers must fit 16 bits: with an offset of 20000, 12767 is still looked up as 32767,
    // while 12768 gives the empty text.
    if (!FitsTableNumber(englishNumber) || !FitsTableNumber(number))
        return QString();
    return texts::Find(int(number)).value_or(QString());
}

QString CountedText(int count, std::int32_t one, std::int32_t many)
{
    return LoadLanguageString(count == 1 ? one : many).arg(count);
}

QString LoadCaptionAsName(std::int32_t englishNumber) { return CaptionAsName(LoadLanguageString(englishNumber)); }

QString CaptionAsName(const QString &caption)
{
    // Trailing marks then go one by one in any mix: "Name: *" loses the star, the blank and the
    // colon.
    QString name = QString(caption).remove(u'&').trimmed();
    // A caption's mark of a required box ("Maximum Speed *") is no part of its name either.
    while (name.endsWith(u'.') || name.endsWith(u':') || name.endsWith(u'*') || name.endsWith(u' '))
        name.chop(1);
    return name;
}

QString LoadEnglishString(std::int32_t englishNumber)
{
    if (!FitsTableNumber(englishNumber)) {
        ShowTextMessage(QStringLiteral("Error in LoadEnglishString"));
        return QString();
    }
    const QString text = texts::Find(englishNumber).value_or(QString());
    // An entry that exists but is empty is reported like a missing one.
    if (text.isEmpty())
        ShowTextMessage(QStringLiteral("String %1 not found.").arg(englishNumber));
    return text;
}

} // namespace texts
