#pragma once

namespace low {

void OpenWindow();
// An overload of the engine's Count(), which is another function.
int Count(int of);

} // namespace low
