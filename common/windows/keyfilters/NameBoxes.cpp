#include "common/windows/keyfilters/NameBoxes.h"

#include "common/texts/OneLineName.h"
#include "common/windows/tags/TagValue.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace keyfilters {
namespace {

const char *const NameBoxWatchedProperty = "qvNameBoxWatched";

void MakeOneLine(QLineEdit *box)
{
    const QString text = box->text();
    if (texts::IsOneLine(text) || !IsNameBox(box))
        return;
    // What the user did to the box stays an edit of the user's: the window's save judges it as typed.
    const bool modified = box->isModified();
    const int cursor = box->cursorPosition();
    box->setText(texts::OneLineName(text));
    box->setModified(modified);
    box->setCursorPosition(std::min(cursor, static_cast<int>(box->text().size())));
}

class NameBoxRule : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box || box->property(NameBoxWatchedProperty).toBool())
            return false;
        box->setProperty(NameBoxWatchedProperty, true);
        // Whether it is a name box is asked at each change: a window may tag its boxes after they are made.
        connect(box, &QLineEdit::textChanged, box, [box] { MakeOneLine(box); });
        MakeOneLine(box);
        return false;
    }
};

QPointer<NameBoxRule> &InstalledRule()
{
    static QPointer<NameBoxRule> installed;
    return installed;
}

} // namespace

bool IsNameBox(const QLineEdit *box)
{
    if (qobject_cast<const QComboBox *>(box->parentWidget()))
        return false;
    const QString field = tags::TagValue(const_cast<QLineEdit *>(box), QStringLiteral("Field"));
    return (field.isEmpty() ? box->objectName() : field).endsWith(QLatin1String("Name"));
}

void InstallNameBoxRule()
{
    if (InstalledRule() || !qApp)
        return;
    InstalledRule() = new NameBoxRule;
    InstalledRule()->setParent(qApp);
    qApp->installEventFilter(InstalledRule());
}

} // namespace keyfilters
