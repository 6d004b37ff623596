#include "engine/media/texture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/app/application.h"
#include "engine/app/error.h"
#include "engine/media/png_image.h"
#include "engine/media/renderer.h"

namespace {

platform::Display* OpenDisplay() {
    Application* app = Application::Instance();
    if (!app || !app->renderer) return nullptr;
    platform::Display* d = app->renderer->display;
    return d && d->IsOpen() ? d : nullptr;
}

// The source as the display takes it: texel rows and columns from the
// smaller to the larger edge, in 64-bit arithmetic so that no box overflows.
platform::PixelRect SourceOf(const Rect* source, int width, int height, int64_t& w, int64_t& h) {
    int64_t l = 0, t = 0, r = width, b = height;
    if (source) {
        l = source->left;
        t = source->top;
        r = source->right;
        b = source->bottom;
    }
    w = std::llabs(r - l);
    h = std::llabs(b - t);
    int64_t x = l < r ? l : r;
    int64_t y = t < b ? t : b;
    // Clip to the texture: a box reaching outside draws only what lies inside.
    int64_t x1 = std::max<int64_t>(x, 0), y1 = std::max<int64_t>(y, 0);
    int64_t x2 = std::min<int64_t>(x + w, width), y2 = std::min<int64_t>(y + h, height);
    if (x2 <= x1 || y2 <= y1) return {0, 0, 0, 0};
    return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
            static_cast<int>(y2 - y1)};
}

}  // namespace

void Texture::LoadFromFile(const std::string& path, int requested) {
    PngReader picture;
    picture.Open(path);

    platform::SourceLayout layout;
    if (picture.bitsPerPixel == 24) {
        layout = platform::SourceLayout::Bgr24;
    } else if (picture.bitsPerPixel == 32) {
        layout = platform::SourceLayout::Bgra32;
    } else {
        // A damaged picture is reported as such first, whatever its format.
        picture.ReadRest();
        throw Error("Error while loading texture \"%s\"\n\nInvalid surface format", path.c_str());
    }

    // The rows go from the decoder straight into the texture.
    platform::Display* d = OpenDisplay();
    std::unique_ptr<platform::DisplayTexture> made;
    if (d)
        made = d->CreateTextureFrom(picture.width, picture.height, requested, layout,
                                    [&picture] { return picture.NextRow(); });
    if (!made) {
        picture.ReadRest();
        throw Error("Could not create texture from file \"%s\"", path.c_str());
    }

    surface = std::move(made);
    format = requested;
    width = picture.width;
    height = picture.height;
    dirty = false;
}

void Texture::Create(int w, int h, int requested) {
    platform::Display* d = OpenDisplay();
    std::unique_ptr<platform::DisplayTexture> made;
    if (d) made = d->CreateTexture(w, h, requested);
    if (!made) throw Error("Could not create texture");
    surface = std::move(made);
    width = surface->Width();
    height = surface->Height();
    dirty = false;
}

bool Texture::Draw(const Rect* source, float x, float y, float scale, float alpha, bool flipX,
                   bool flipY) const {
    platform::Display* d = OpenDisplay();
    if (!d || !surface) return false;
    int64_t w, h;
    platform::PixelRect src = SourceOf(source, surface->Width(), surface->Height(), w, h);
    // The quad reaches x + W * scale + 0.5: the display rounds the size.
    return d->Draw(*surface, src, x, y, static_cast<float>(w) * scale,
                   static_cast<float>(h) * scale, alpha, flipX, flipY);
}

bool Texture::DrawRotated(const Rect* source, float x, float y, float scale, float alpha,
                          float degrees) const {
    platform::Display* d = OpenDisplay();
    if (!d || !surface) return false;
    int64_t w, h;
    platform::PixelRect src = SourceOf(source, surface->Width(), surface->Height(), w, h);
    return d->DrawRotated(*surface, src, x, y, static_cast<float>(w) * scale,
                          static_cast<float>(h) * scale, alpha, degrees);
}

uint8_t* Texture::Lock(int* pitch) {
    if (!surface) return nullptr;
    if (pitch) *pitch = surface->Pitch();
    dirty = true;
    return surface->Texels();
}

bool Texture::Unlock() {
    if (!surface) return false;
    dirty = false;
    return surface->Upload();
}
