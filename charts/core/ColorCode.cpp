/*
 * Decodes the 32-bit colour codes of chart members into QColor. ColorFromCode tests the top bit
 * first: a set bit sends the low byte to SystemColor, which looks it up in the application palette
 * as it is at that moment, and a clear bit means plain colour bytes.
 */
#include "charts/core/Surface.h"

#include <QGuiApplication>
#include <QPalette>

namespace charts {

namespace {

QColor SystemColor(int index)
{
    // An index without a case of its own gets the window text colour, so no code is rejected.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 1:
    case 4:
    case 5: return palette.color(QPalette::Base); // desktop, menu, window
    case 7:
    case 8: return palette.color(QPalette::Text); // menu text, window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);                         // button face
    case 16: return palette.color(QPalette::Dark);                           // button shadow
    case 17: return palette.color(QPalette::Disabled, QPalette::WindowText); // grey text
    case 18: return palette.color(QPalette::ButtonText);
    case 20: return palette.color(QPalette::Light);  // button highlight
    case 21: return palette.color(QPalette::Shadow); // dark shadow
    case 24: return palette.color(QPalette::ToolTipBase);
    case 23: return palette.color(QPalette::ToolTipText);
    default: return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor ColorFromCode(std::int32_t code)
{
    // Unsigned, because a system code is negative as a signed value: 0x80000005 has index 5, the
    // window colour.
    const auto bits = std::uint32_t(code);
    if (bits & 0x80000000u)
        return SystemColor(int(bits & 0xFFu));
    // 0x00FF8000 gives red 0, green 128, blue 255; bits 24 to 30 are ignored.
    return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}

} // namespace charts
