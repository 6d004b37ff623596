#include "engine/media/renderer.h"

bool Renderer::Init(platform::Window*, int w, int h, int bits, bool win) {
    width = w;
    height = h;
    colourBits = bits;
    windowed = win;
    return true;
}
bool Renderer::Present() { return true; }
void Renderer::Release() {}
bool Renderer::BeginScene() { return true; }
void Renderer::EndScene() {}
