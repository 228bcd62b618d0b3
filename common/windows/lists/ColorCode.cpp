/*
 * Turns a stored colour number into an opaque colour from its bytes, or into a lookup in the
 * application's palette.
 */
#include "common/windows/lists/ColorCode.h"

#include <QGuiApplication>
#include <QPalette>

namespace lists {
namespace {

QColor SystemColor(int index)
{
    // Fetched at each call, so a system colour follows a palette change; a QColor kept by a caller
    // does not.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return palette.color(QPalette::Base); // window
    case 8: return palette.color(QPalette::Text); // window text
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);                         // button face
    case 17: return palette.color(QPalette::Disabled, QPalette::WindowText); // greyed text
    case 18: return palette.color(QPalette::ButtonText);
    default: return palette.color(QPalette::WindowText);
    }
}

} // namespace

QColor ColorFromCode(std::int32_t code)
{
    const auto bits = static_cast<std::uint32_t>(code);
    // &H80000011 has the low byte 17 and gives the greyed text; bits 8 to 30 are ignored here.
    if (bits & 0x80000000u)
        return SystemColor(static_cast<int>(bits & 0xFFu));
    // &HFF8000 gives red 0, green 128, blue 255; bits 24 to 30 are dropped.
    return QColor(static_cast<int>(bits & 0xFFu), static_cast<int>((bits >> 8) & 0xFFu),
                  static_cast<int>((bits >> 16) & 0xFFu));
}

} // namespace lists
