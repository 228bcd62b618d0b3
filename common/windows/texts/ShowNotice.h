#pragma once
// The window side of texts::Notice: an OK message box with the notice's text, title and icon.
#include "common/texts/Notice.h"

namespace texts {

void ShowNotice(const Notice &notice);

} // namespace texts
