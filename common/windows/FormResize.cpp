/*
 * Works out how far a window has grown or shrunk since the last recorded size and moves or sizes
 * its tagged controls by that difference, in twips. The state between calls lives in tags: the
 * window's holds the last size and minimum, a control's its unclamped height and width. FormResize
 * reads the window's tag, passes the change to MoveControl for each tagged control, and records
 * the new size last, so the next call measures from there.
 */
#include "common/windows/FormResize.h"

#include "common/windows/Twips.h"
#include "common/windows/tags/Tag.h"
#include "common/windows/tags/TagValue.h"

#include <QRegularExpression>
#include <QWidget>

#include <cmath>

namespace windows {
namespace {

// The number at the start of the text, read up to the first character that is no part of a
// number, rounded to a whole unit; 0 when there is none.
int LeadingNumber(const QString &text)
{
    // Reading stops at a bar or exclamation mark, so "7200|9600!7000|9000" gives 7200 and the part
    // after its first bar gives 9600.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? static_cast<int>(std::lround(match.captured(0).trimmed().toDouble())) : 0;
}

int AfterFirstBar(const QString &text, bool *present = nullptr)
{
    const qsizetype bar = text.indexOf(u'|');
    if (present)
        *present = bar >= 0;
    return bar < 0 ? 0 : LeadingNumber(text.mid(bar + 1));
}

// The share after a letter of the control's value: 0 when the letter has no number.
int ShareAfter(const QString &value, qsizetype letter)
{
    // Only digits directly after the letter count: in "H50W", H gets 50 and W gets 0, which Change
    // takes as no share.
    return LeadingNumber(value.mid(letter + 1).section(QRegularExpression(QStringLiteral("[^0-9]")), 0, 0));
}

int Change(int share, int windowChange)
{
    // Half units round away from zero: a share of 50 of a change of 301 gives 151, and of -301
    // gives -151.
    return share != 0 ? static_cast<int>(std::lround(share / 100.0 * windowChange)) : windowChange;
}

// H or W: the size as last computed (the tag's value once written), plus the change; written back
// before clamping at 0.
int NewSize(QWidget *control, QChar key, int current, int change)
{
    // The added semicolon lets the key match at the very start of the tag too, and keeps it from
    // matching the end of a longer key.
    const bool stored = (u';' + TagOf(control)).contains(u';' + QString(key) + u'=');
    const int base = stored ? LeadingNumber(tags::TagValue(control, QString(key))) : current;
    const int size = base + change;
    // The unclamped size is stored: 300 changed by -500 stores -200 and returns 0, and a later
    // +500 brings back 300.
    tags::TagValue(control, QString(key) + u'=' + QString::number(size));
    return std::max(size, 0);
}

void MoveControl(QWidget *control, const QString &value, int dH, int dW)
{
    int top = twips::FromPixelsY(control->y());
    int left = twips::FromPixelsX(control->x());
    int height = twips::FromPixelsY(control->height());
    int width = twips::FromPixelsX(control->width());
    // Digits match no letter here and are passed over; ShareAfter has read them. The comparison
    // needs capitals, which the caller supplies.
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar letter = value.at(i);
        if (letter == u'T')
            top += Change(ShareAfter(value, i), dH);
        else if (letter == u'L')
            left += Change(ShareAfter(value, i), dW);
        else if (letter == u'H')
            height = NewSize(control, u'H', height, Change(ShareAfter(value, i), dH));
        else if (letter == u'W')
            width = NewSize(control, u'W', width, Change(ShareAfter(value, i), dW));
    }
    control->setGeometry(twips::ToPixelsX(left), twips::ToPixelsY(top), twips::ToPixelsX(width),
                         twips::ToPixelsY(height));
}

int StateOf(const QWidget *window)
{
    // Tested first because Qt can hold the minimised and maximised states together.
    if (window->isMinimized())
        return 1;
    return window->isMaximized() ? 2 : 0;
}

} // namespace

int FormResize(QWidget *window)
{
    if (tags::TagValue(window, QStringLiteral("NoReSize")).toUpper() == QLatin1String("Y"))
        return StateOf(window);
    QString stored = tags::TagValue(window, QStringLiteral("ReSize")).trimmed();
    QString initialMinimum;
    if (stored.startsWith(u'!')) {
        initialMinimum = stored;
        // Emptied because a leading exclamation mark means no size is recorded yet, so there is no
        // change to apply.
        stored.clear();
    }
    // Leaves before anything is recorded, so the size of a minimised window never becomes the base
    // of the next change.
    if (window->isMinimized())
        return 1;

    const int height = twips::FromPixelsY(window->height());
    const int width = twips::FromPixelsX(window->width());
    QString minimumSuffix;
    if (!stored.isEmpty()) {
        const int previousHeight = LeadingNumber(stored);
        const int previousWidth = AfterFirstBar(stored);
        const qsizetype bang = stored.indexOf(u'!');
        if (bang >= 0) {
            minimumSuffix = stored.mid(bang);
            if (!window->isMaximized()) {
                const int minimumHeight = LeadingNumber(minimumSuffix.mid(1));
                const int minimumWidth = AfterFirstBar(minimumSuffix);
                if (height < minimumHeight) {
                    window->resize(window->width(), twips::ToPixelsY(minimumHeight));
                    // The tag keeps the old size, so the next call still measures the whole change
                    // from it. Height is corrected first, width by a later call.
                    return StateOf(window);
                }
                if (width < minimumWidth) {
                    window->resize(twips::ToPixelsX(minimumWidth), window->height());
                    return StateOf(window);
                }
            }
        }
        const int dH = height - previousHeight;
        const int dW = width - previousWidth;
        // The search is recursive, so controls nested in containers are adjusted too.
        for (QWidget *control : window->findChildren<QWidget *>()) {
            const QString value = tags::TagValue(control, QStringLiteral("ReSize")).trimmed().toUpper();
            if (!value.isEmpty())
                MoveControl(control, value, dH, dW);
        }
    } else if (!initialMinimum.isEmpty()) {
        int minimumHeight = LeadingNumber(initialMinimum.mid(1));
        // A missing number reads as 0 and takes the current size: "!" alone at 7200 by 9600
        // becomes "!7200|9600".
        if (minimumHeight < 1)
            minimumHeight = height;
        bool hasBar = false;
        int minimumWidth = AfterFirstBar(initialMinimum, &hasBar);
        if (!hasBar || minimumWidth < 1)
            minimumWidth = width;
        minimumSuffix = u'!' + QString::number(minimumHeight) + u'|' + QString::number(minimumWidth);
    }
    tags::TagValue(window,
                   QStringLiteral("ReSize=") + QString::number(height) + u'|' + QString::number(width) + minimumSuffix);
    return StateOf(window);
}

} // namespace windows
