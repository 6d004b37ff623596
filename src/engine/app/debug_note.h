#pragma once

// Diagnostic text for the developer, where a Windows build would hand it to
// the debugger: the running platform's debug sink (stderr when
// SONNENDECK_DEBUG is set), else nowhere. Never shown to the player.
void DebugNote(const char* text);
