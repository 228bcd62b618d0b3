#pragma once
// An engine header that declares a function its window library defines.

namespace low {

int Count();
void ShowPicture(int number);

} // namespace low
