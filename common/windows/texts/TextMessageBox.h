#pragma once
// The message box that shows the text lookups' messages in the program.

// Makes an OK message box titled "QUARVELTONIX" the presenter of ShowTextMessage. Without a screen
// (the offscreen platform of the tests) a modal box would wait forever, so there the text is logged.
void InstallTextMessageBox();
