/*
 * Hands text to the current application's debug sink, dropping it when a link is null.
 */
#include "engine/app/debug_note.h"

#include "engine/app/application.h"
#include "platform/platform.h"

void DebugNote(const char* text) {
    Application* app = Application::Instance();
    if (app && app->platform && app->platform->debug) app->platform->debug->Write(text);
}
