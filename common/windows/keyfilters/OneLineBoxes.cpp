#include "common/windows/keyfilters/OneLineBoxes.h"

#include "common/texts/OneLineName.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace keyfilters {
namespace {

const char *const OneLineWatchedProperty = "qvOneLineWatched";

// The edit of a combo box or spin box is its control's: a list entry is shown as it is.
bool IsOneLineBox(const QLineEdit *box)
{
    const QWidget *owner = box->parentWidget();
    return !qobject_cast<const QComboBox *>(owner) && !qobject_cast<const QAbstractSpinBox *>(owner);
}

void MakeOneLine(QLineEdit *box)
{
    const QString text = box->text();
    if (texts::IsOneLine(text) || !IsOneLineBox(box))
        return;
    // What the user did to the box stays an edit of the user's: the window's save judges it as typed.
    const bool modified = box->isModified();
    const int cursor = box->cursorPosition();
    box->setText(texts::OneLineName(text));
    box->setModified(modified);
    box->setCursorPosition(std::min(cursor, static_cast<int>(box->text().size())));
}

class OneLineBoxRule : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box || box->property(OneLineWatchedProperty).toBool())
            return false;
        box->setProperty(OneLineWatchedProperty, true);
        // Whether the rule holds for the box is asked at each change: a box may be put into a combo box after it
        // is made.
        connect(box, &QLineEdit::textChanged, box, [box] { MakeOneLine(box); });
        MakeOneLine(box);
        return false;
    }
};

QPointer<OneLineBoxRule> &InstalledRule()
{
    static QPointer<OneLineBoxRule> installed;
    return installed;
}

} // namespace

void InstallOneLineBoxRule()
{
    if (InstalledRule() || !qApp)
        return;
    InstalledRule() = new OneLineBoxRule;
    InstalledRule()->setParent(qApp);
    qApp->installEventFilter(InstalledRule());
}

} // namespace keyfilters
