/*
 * Opens the application's display on a chosen device and passes frame calls on to it. Init borrows
 * the Display owned by the application's platform object, and Texture reaches the same one through
 * this class's pointer. Before Init and after Release that pointer is null: BeginScene and Present
 * then return false, while EndScene and PaceFrames do nothing.
 */
#include "engine/media/renderer.h"

#include "engine/app/application.h"
#include "engine/base/error.h"
#include "platform/platform.h"
#include "platform/window.h"

int ChooseDevice(const std::vector<platform::DeviceInfo>& devices) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(devices.size()); ++i) {
        const platform::DeviceInfo& d = devices[i];
        if (!d.alphaBlending || !d.linearFilter || !d.modulate) continue;
        // A lower level ranks higher, and the strict comparison keeps the earlier device on a tie:
        // usable levels 2, 1, 1 give index 1.
        if (best < 0 || d.level < devices[best].level) best = i;
    }
    return best;
}

bool Renderer::Init(platform::Window* window, int w, int h, int bits, bool win) {
    Application* app = Application::Instance();
    if (!app || !app->platform || !app->platform->display) throw Error("Could not initialize D3DX");
    platform::Display* d = app->platform->display.get();

    int chosen = ChooseDevice(d->Devices());
    if (chosen < 0) throw Error("Could not find any suitable rendering device");

    // Set before Open, so that Release can still close the display when a later step throws or
    // returns false. The size, colour depth and window mode are stored only on full success.
    display = d;
    device = chosen;
    if (!d->Open(window ? window->Native() : nullptr, chosen, w, h))
        throw Error("Could not create D3DX context.");

    // Nothing below is done when drawing cannot be kept on the screen.
    if (!d->SetClip(w, h)) return false;

    if (!d->SetFiltering(true)) throw Error("Could not set texture stage states");
    int outW = 0, outH = 0;
    if (!d->OutputSize(outW, outH)) throw Error("Could not get description of primary surface");

    width = w;
    height = h;
    colourBits = bits;
    windowed = win;
    return true;
}

bool Renderer::Present() {
    return display && display->Present();
}

void Renderer::PaceFrames(bool on) {
    if (display) display->PaceFrames(on);
}

void Renderer::Release() {
    if (display) display->Close();
    display = nullptr;
    device = -1;
}

bool Renderer::BeginScene() {
    return display && display->BeginFrame();
}

void Renderer::EndScene() {
    if (display) display->EndFrame();
}
