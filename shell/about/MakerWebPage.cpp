#include "shell/about/MakerWebPage.h"

#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"

#include <QUrl>

namespace shell {

namespace {
texts::Notice Refusal(const QString &text) { return {0, text, QStringLiteral("Quarveltonix"), ui::Icon::Exclamation}; }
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

std::optional<texts::Notice> MakerWebPageOpen()
{
    const QString address = MakerWebPageAddress();
    if (address.isEmpty()) {
        return Refusal(
            QStringLiteral("No web page is configured.\r\nSet \"WebPage\" in the section \"Settings\" of the "
                           "settings file %1.")
                .arg(settings::StoreFile()));
    }
    if (!WebPageAddressAccepted(address)) {
        return Refusal(
            QStringLiteral("The web page address \"%1\" was not opened: only http and https addresses are "
                           "opened.\r\nCorrect \"WebPage\" in the section \"Settings\" of the settings file %2.")
                .arg(address, settings::StoreFile()));
    }
    if (!desktop::OpenWebPage(address))
        return Refusal(QStringLiteral("No web browser could open the web page %1.").arg(address));
    return std::nullopt;
}

} // namespace shell
