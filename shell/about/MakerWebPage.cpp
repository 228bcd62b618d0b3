/*
 * Opens the configured web page or returns a notice saying why it could not. MakerWebPageOpen
 * reads the address from the settings at each call, checks it and only then hands it to the
 * desktop; each of the three failures has its own text number, and an empty result means the page
 * was handed over.
 */
#include "shell/about/MakerWebPage.h"

#include "platform/settings/Settings.h"
#include "platform/shell/Desktop.h"
#include "common/texts/LanguageStrings.h"

#include <QUrl>

namespace shell {

namespace {

constexpr int kNoWebPage = 3931;
constexpr int kNotAWebAddress = 3932;
constexpr int kNoBrowser = 3933;

texts::Notice Refusal(int number, const QString &text)
{
    return {number, text, QStringLiteral("Quarveltonix"), ui::Icon::Exclamation};
}

} // namespace

QString MakerWebPageAddress()
{
    return settings::GetSetting(QStringLiteral("Settings"), QStringLiteral("WebPage")).trimmed();
}

bool WebPageAddressAccepted(const QString &address)
{
    // StrictMode reports a malformed address as invalid instead of correcting it. A bare host name
    // without a scheme parses as a relative path, so its scheme is empty and it is refused.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

std::optional<texts::Notice> MakerWebPageOpen()
{
    const QString address = MakerWebPageAddress();
    if (address.isEmpty())
        return Refusal(kNoWebPage, texts::LoadLanguageString(kNoWebPage).arg(settings::StoreFile()));
    if (!WebPageAddressAccepted(address)) {
        return Refusal(kNotAWebAddress, texts::LoadLanguageString(kNotAWebAddress).arg(address, settings::StoreFile()));
    }
    if (!desktop::OpenWebPage(address))
        return Refusal(kNoBrowser, texts::LoadLanguageString(kNoBrowser).arg(address));
    return std::nullopt;
}

} // namespace shell
