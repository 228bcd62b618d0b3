/*
 * Turns numbers into the captions and pictures of Qt objects. FormCaptionsLoad goes through a
 * window and all objects below it, reads each one's number from its tag, has LoadLanguageString
 * find the text and puts it where that kind of object shows its caption. LoadLanguageString gives
 * an empty text silently, while LoadEnglishString also reports the failure through
 * ShowTextMessage.
 */
#include "common/texts/mdlInternational.h"

#include "common/state/AppState.h"
#include "common/tags/Tag.h"
#include "common/tags/TagValue.h"
#include "common/texts/Pictures.h"
#include "common/texts/StringTable.h"
#include "common/texts/TextMessage.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace mdlInternational {
namespace {

constexpr std::int32_t FrenchOffset = 10000;

// Takes 64 bits so that a number plus its offset can be tested before it is narrowed to int.
bool FitsTableNumber(std::int64_t number) { return number >= -32768 && number <= 32767; }

// The caption number held by "RC", or nullopt when the object has none.
std::optional<std::int32_t> CaptionNumber(QObject *object)
{
    const QString rc = mdlCode::TagValue(object, QStringLiteral("RC"));
    if (rc.isEmpty())
        return std::nullopt;
    // An "RC" that is not a whole number counts as none, and the object keeps its caption.
    bool ok = false;
    const int number = rc.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

// These classes have no caption setter in common, so the object's type picks the call; an object
// of another type is left as it is.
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

}

QString LoadLanguageString(std::int32_t englishNumber)
{
    std::int32_t offset = Flags().LanguageOffset;
    if (offset == FrenchOffset)
        offset = 0;   // the table has no French texts; French users read English rather than nothing
    // In German, 2566 is looked up as 22566; 30000 would become 50000, which is no table number,
    // and gives the empty text.
    const std::int64_t number = std::int64_t(englishNumber) + offset;
    if (!FitsTableNumber(englishNumber) || !FitsTableNumber(number))
        return QString();
    return StringTable::Find(int(number)).value_or(QString());
}

QString LoadEnglishString(std::int32_t englishNumber)
{
    if (!FitsTableNumber(englishNumber)) {
        ShowTextMessage(QStringLiteral("Error in LoadEnglishString"));
        return QString();
    }
    const QString text = StringTable::Find(englishNumber).value_or(QString());
    // An entry that is in the table but empty is reported just like a missing one.
    if (text.isEmpty())
        ShowTextMessage(QStringLiteral("String %1 not found.").arg(englishNumber));
    return text;
}

void PictureLoad(std::int32_t number, QObject *control)
{
    const QPixmap picture = NumberedPicture(number);
    if (picture.isNull())
        return;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setPixmap(picture);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setIcon(QIcon(picture));
        // Without this the button would draw the icon at its style's default size, not the
        // picture's own.
        button->setIconSize(picture.size());
    }
}

void FormCaptionsLoad(QWidget *window)
{
    // A number the table has no text for empties the title; only a missing or unreadable number
    // keeps it. The same holds for the captions below.
    if (const auto number = CaptionNumber(window))
        window->setWindowTitle(LoadLanguageString(*number));
    // Finds children at every depth, so controls inside group boxes and the actions the window
    // owns are reached too.
    const QList<QObject *> members = window->findChildren<QObject *>();
    for (QObject *member : members) {
        if (const auto number = CaptionNumber(member))
            SetCaption(member, LoadLanguageString(*number));
    }
}

}
