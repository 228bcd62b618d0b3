#include "common/windows/texts/TextMessageBox.h"

#include "common/texts/TextMessage.h"

#include <QGuiApplication>
#include <QMessageBox>

void InstallTextMessageBox()
{
    // The platform is asked at each message, not once at installation.
    SetTextMessagePresenter([](const QString &text) {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            // The text is passed as an argument, so a percent sign in it is not read as a format.
            qWarning("%s", qPrintable(text));
            return;
        }
        QMessageBox::information(nullptr, QStringLiteral("QUARVELTONIX"), text, QMessageBox::Ok);
    });
}
