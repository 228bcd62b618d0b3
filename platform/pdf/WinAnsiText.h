#pragma once
// Texts in the standard encoding of PDF (WinAnsiEncoding, the Windows code page of Western Europe): a font of
// that encoding takes a byte a character, written into the page as it is, and readers extract its texts
// without a text map. Nearly every text of a report in English or German has a code there.
#include <QByteArray>
#include <QString>

#include <optional>

namespace pdf {

// The name libharu gives the encoding.
inline constexpr const char *kWinAnsiEncoding = "WinAnsiEncoding";

// The codes of `text` in the encoding, as the PDF library maps them, or none when a character has no code.
std::optional<QByteArray> WinAnsiBytes(const QString &text);

} // namespace pdf
