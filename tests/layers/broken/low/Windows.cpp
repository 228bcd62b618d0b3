/*
 * Defines the window functions, and ShowPicture(), which low/Engine.h declares.
 */
#include "low/Windows.h"

#include "low/Engine.h"

namespace low {

void OpenWindow() {}
int Count(int of) { return of; }
void ShowPicture(int) {}

} // namespace low
