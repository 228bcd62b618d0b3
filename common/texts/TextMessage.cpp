#include "common/texts/TextMessage.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

TextMessagePresenter &Presenter()
{
    static TextMessagePresenter presenter;
    return presenter;
}

}

void ShowTextMessage(const QString &text)
{
    if (Presenter()) {
        Presenter()(text);
        return;
    }
    // Without a screen (tests on the offscreen platform) a modal box would wait forever.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qWarning("%s", qPrintable(text));
        return;
    }
    QMessageBox::information(nullptr, QStringLiteral("QUARVELTONIX"), text, QMessageBox::Ok);
}

TextMessagePresenter SetTextMessagePresenter(TextMessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
