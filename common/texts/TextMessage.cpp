/*
 * One presenter for the whole program, empty at first, decides whether a text is shown or logged;
 * setting another hands back the old one, so that a caller can restore it.
 */
#include "common/texts/TextMessage.h"

#include <QtGlobal>

#include <utility>

namespace {

TextMessagePresenter &Presenter()
{
    static TextMessagePresenter presenter;
    return presenter;
}

} // namespace

void ShowTextMessage(const QString &text)
{
    if (Presenter()) {
        Presenter()(text);
        return;
    }
    qWarning("%s", qPrintable(text));
}

TextMessagePresenter SetTextMessagePresenter(TextMessagePresenter presenter)
{
    return std::exchange(Presenter(), std::move(presenter));
}
