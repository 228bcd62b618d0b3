// The window half of the language strings (common/texts/LanguageStrings.h): captions from the
// controls' tags and numbered pictures.
#include "common/windows/texts/FormCaptions.h"

#include "common/texts/LanguageStrings.h"
#include "common/windows/tags/TagValue.h"
#include "common/windows/texts/Pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <optional>

namespace texts {
namespace {

// The caption number held by "RC", or nullopt when the object has none.
std::optional<std::int32_t> CaptionNumber(QObject *object)
{
    // A key without "=" makes this a pure read; the tag is not rewritten.
    const QString rc = tags::TagValue(object, QStringLiteral("RC"));
    if (rc.isEmpty())
        return std::nullopt;
    // " 1390 " gives 1390, while "12a" counts as no number, so the object keeps the caption it
    // has.
    bool ok = false;
    const int number = rc.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// Check boxes and radio buttons are covered by QAbstractButton. An object of a type not tested
// here is left unchanged, even if its tag has a number.
void SetCaption(QObject *object, const QString &caption)
{
    if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(object))
        group->setTitle(caption);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(object))
        label->setText(caption);
}

} // namespace

void PictureLoad(std::int32_t number, QObject *control)
{
    const QPixmap picture = NumberedPicture(number);
    if (picture.isNull())
        return;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setPixmap(picture);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setIcon(QIcon(picture));
        // Without this the icon would be scaled down to the button's default icon size when the
        // picture is larger.
        button->setIconSize(picture.size());
    }
}

void FormCaptionsLoad(QWidget *window)
{
    // The window is handled apart because findChildren does not return the window itself, and
    // SetCaption sets no window titles.
    if (const auto number = CaptionNumber(window))
        window->setWindowTitle(LoadLanguageString(*number));
    // The search goes down through the whole object tree, so controls nested in group boxes are
    // found. An action is found only if the window or one of its descendants is its parent; adding
    // it to a menu is not enough.
    const QList<QObject *> members = window->findChildren<QObject *>();
    for (QObject *member : members) {
        if (const auto number = CaptionNumber(member))
            SetCaption(member, LoadLanguageString(*number));
    }
}

} // namespace texts
