#pragma once
// Texts as the 8-bit bytes of the standard PDF fonts' Windows code page: Latin-1 letters, the degree
// and micro signs and superscripts as themselves, the code page's extra punctuation (dashes, quotes,
// the euro sign) at its own codes, anything else as "?".
#include <QByteArray>
#include <QString>

namespace pdf {

QByteArray WinAnsiBytes(const QString &text);

} // namespace pdf
