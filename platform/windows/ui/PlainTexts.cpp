#include "platform/windows/ui/PlainTexts.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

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
        return false;
    }
};

QPointer<PlainTextRule> &InstalledRule()
{
    static QPointer<PlainTextRule> installed;
    return installed;
}

} // namespace

void InstallPlainTextRule()
{
    if (InstalledRule() || !qApp)
        return;
    InstalledRule() = new PlainTextRule;
    InstalledRule()->setParent(qApp);
    qApp->installEventFilter(InstalledRule());
}

QString TitleAsWritten(const QString &title)
{
    QString doubled = title;
    return doubled.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace ui
