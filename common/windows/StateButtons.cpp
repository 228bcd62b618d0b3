/*
 * Chooses a picture number from the state text kept in a button's tag and loads that picture onto
 * the button; setting a state repaints the button with its unfocused face.
 */
#include "common/windows/StateButtons.h"

#include "common/texts/LanguageStrings.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/FormCaptions.h"

#include <QString>
#include <QWidget>

namespace windows {

int StatePicture(const QString &state, bool focused)
{
    if (state == QLatin1String("Invalid"))
        return focused ? 240 : 236;
    if (state == QLatin1String("Valid"))
        return focused ? 239 : 234;
    return focused ? 238 : 232;
}

void ButtonPaint(QWidget *button, QWidget *window, bool focused)
{
    texts::PictureLoad(StatePicture(tags::TagValue(button, QStringLiteral("State")), focused), button);
}

void ButtonRefresh(QWidget *button, QWidget *window, bool focused) { ButtonPaint(button, window, focused); }

void ButtonStateSet(QWidget *button, const QString &state, QWidget *window)
{
    // The tag is written first because ButtonPaint reads the state back from it.
    tags::TagValue(button, QStringLiteral("State=") + state);
    ButtonPaint(button, window, false);
}

} // namespace windows
