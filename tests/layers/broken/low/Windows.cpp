#include "low/Engine.h"
#include "low/Windows.h"

namespace low {

void OpenWindow() {}
int Count(int of) { return of; }
void ShowPicture(int) {}

} // namespace low
