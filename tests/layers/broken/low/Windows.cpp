#include "low/Engine.h"
#include "low/Windows.h"

namespace low {

void OpenWindow() {}
void ShowPicture(int) {}

} // namespace low
