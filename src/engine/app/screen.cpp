/*
 * Gives each visit to a screen its own banks and lends it the application's shared services.
 * BeginEnter overwrites the bank pointers, so a Leave has to come between two BeginEnter calls.
 */
#include "engine/app/screen.h"

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/media/renderer.h"
#include "engine/media/texture_cache.h"
#include "engine/sound/sound_bank.h"

Screen::Screen() = default;

Screen::~Screen() {
    DeleteBanks();
}

void Screen::DeleteBanks() {
    delete soundBank;
    // Nulled so that the destructor, running after Leave, deletes nothing twice.
    soundBank = nullptr;
    if (textureCache) {
        textureCache->Clear();
        delete textureCache;
        textureCache = nullptr;
    }
}

void Screen::BeginEnter() {
    Application& app = *Application::Instance();
    soundBank = new SoundBank();
    textureCache = new TextureCache();
    basePath = app.basePath;
    textTable = app.textTable;
    timer = app.timer;
    renderer = app.renderer;
    soundDevice = app.soundDevice;
    input = app.input;
    input->Reset();
    input->SetPosition(renderer->width / 2, renderer->height / 2);
    // Comes last because the derived screen's loading may use any field set above.
    LoadResources();
}

void Screen::Leave() {
    // Runs while the banks still exist, since the derived screen may still refer to them.
    FreeResources();
    DeleteBanks();
}

// Textures here live as long as the renderer; there is nothing to restore.
void Screen::RestoreSurfaces() {}
