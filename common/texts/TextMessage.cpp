#include "common/texts/TextMessage.h"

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
    QMessageBox::information(nullptr, QStringLiteral("QUARVELTONIX"), text, QMessageBox::Ok);
}

TextMessagePresenter SetTextMessagePresenter(TextMessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
