#pragma once
// Gives the messages of foundation and platform (state::Message) their string-table texts, so that they
// follow the program's language. The start-up installs it before the first message can appear.
namespace texts {

void MessageTextsInstall();

} // namespace texts
