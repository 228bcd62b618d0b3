#include "shell/about/MakerWebPage.h"

#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "platform/ui/Dialogs.h"

#include <QUrl>

namespace shell {

namespace {
const QString Title = QStringLiteral("Quarveltonix");

void Tell(const QString &text) { ui::MsgBox(text, ui::Buttons::OK, Title, ui::Icon::Exclamation); }
} // namespace

QString MakerWebPageAddress()
{
    return settings::GetSetting(QStringLiteral("Settings"), QStringLiteral("WebPage")).trimmed();
}

bool WebPageAddressAccepted(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

void MakerWebPageOpen()
{
    const QString address = MakerWebPageAddress();
    if (address.isEmpty()) {
        Tell(QStringLiteral("No web page is configured.\r\nSet \"WebPage\" in the section \"Settings\" of the "
                            "settings file %1.")
                 .arg(settings::StoreFile()));
        return;
    }
    if (!WebPageAddressAccepted(address)) {
        Tell(QStringLiteral("The web page address \"%1\" was not opened: only http and https addresses are "
                            "opened.\r\nCorrect \"WebPage\" in the section \"Settings\" of the settings file %2.")
                 .arg(address, settings::StoreFile()));
        return;
    }
    if (!desktop::OpenWebPage(address))
        Tell(QStringLiteral("No web browser could open the web page %1.").arg(address));
}

} // namespace shell
