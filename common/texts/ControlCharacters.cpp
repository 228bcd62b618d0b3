/*
 * Testing and blanking share one predicate, so a text without such characters comes back as it is,
 * and a blanked text no longer tests as holding one.
 */
#include "common/texts/ControlCharacters.h"

#include <algorithm>

namespace texts {

namespace {

bool Blanked(QChar c) { return c.category() == QChar::Other_Control && c != u'\r' && c != u'\n' && c != u'\t'; }

} // namespace

bool HoldsControls(const QString &text) { return std::any_of(text.cbegin(), text.cend(), Blanked); }

QString ControlsBlanked(const QString &text)
{
    if (!HoldsControls(text))
        return text;
    QString blanked = text;
    std::replace_if(blanked.begin(), blanked.end(), Blanked, QChar(u' '));
    return blanked;
}

} // namespace texts
