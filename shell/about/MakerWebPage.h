#pragma once
// Help > Web Page: opens the maker's web page in the user's browser. The address is configured in
// the settings store (section "Settings", key "WebPage"); there is no built-in one.
#include "common/texts/Notice.h"

#include <QString>

#include <optional>

namespace shell {

// The configured address, trimmed; empty when none is configured.
QString MakerWebPageAddress();
// True for an http or https address with a host name: the only kinds handed to the browser.
bool WebPageAddressAccepted(const QString &address);
// Opens the configured page; when it cannot, the notice that tells the user plainly why (title
// "Quarveltonix", exclamation icon), for the window to show.
std::optional<texts::Notice> MakerWebPageOpen();

} // namespace shell
