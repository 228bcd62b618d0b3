#pragma once

namespace low {

void OpenWindow();

} // namespace low
