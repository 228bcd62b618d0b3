#include "platform/pdf/WinAnsiText.h"

#include <hpdf.h>

#include <array>
#include <memory>

namespace pdf {
namespace {

// The code of each character of the BMP that has one, 0 for the others; asked of the library once.
const std::array<unsigned char, 0x10000> &Codes()
{
    static const auto codes = [] {
        auto table = std::make_unique<std::array<unsigned char, 0x10000>>();
        table->fill(0);
        if (const HPDF_Doc scratch = HPDF_New(nullptr, nullptr)) {
            if (const HPDF_Encoder encoder = HPDF_GetEncoder(scratch, kWinAnsiEncoding))
                for (int code = 0x20; code <= 0xFF; ++code)
                    if (const HPDF_UNICODE c = HPDF_Encoder_GetUnicode(encoder, static_cast<HPDF_UINT16>(code));
                        c != 0 && (*table)[c] == 0) // the first of two codes of one character
                        (*table)[c] = static_cast<unsigned char>(code);
            HPDF_Free(scratch);
        }
        return table;
    }();
    return *codes;
}

} // namespace

std::optional<QByteArray> WinAnsiBytes(const QString &text)
{
    const std::array<unsigned char, 0x10000> &codes = Codes();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const unsigned char code = codes[c.unicode()];
        if (code == 0)
            return std::nullopt;
        *out++ = static_cast<char>(code);
    }
    return bytes;
}

} // namespace pdf
