/*
 * Sets labels to plain text through an application-wide event filter as Qt polishes them, and
 * doubles the modified mark in window titles.
 */
#include "platform/windows/ui/PlainTexts.h"

#include "platform/windows/ui/ApplicationFilter.h"

#include <QEvent>
#include <QLabel>

namespace ui {

namespace {

class PlainTextRule : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *label = qobject_cast<QLabel *>(watched))
                label->setTextFormat(Qt::PlainText);
        }
        // Lets the event go on to its receiver; true would stop the label from being polished.
        return false;
    }
};

} // namespace

void InstallPlainTextRule() { ApplicationFilterInstall<PlainTextRule>(); }

QString TitleAsWritten(const QString &title)
{
    QString doubled = title;
    return doubled.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace ui
