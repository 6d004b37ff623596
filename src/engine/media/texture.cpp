#include "engine/media/texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "engine/app/application.h"
#include "engine/base/error.h"
#include "engine/media/png_image.h"
#include "engine/media/renderer.h"

namespace {

platform::Display* OpenDisplay() {
    Application* app = Application::Instance();
    if (!app || !app->renderer) return nullptr;
    platform::Display* d = app->renderer->display;
    return d && d->IsOpen() ? d : nullptr;
}

// A source box: texel rows and columns from the smaller to the larger edge,
// in 64-bit arithmetic so that no box overflows.
struct Box {
    int64_t x, y, w, h;
};

Box BoxOf(const Rect* source, int width, int height) {
    int64_t l = 0, t = 0, r = width, b = height;
    if (source) {
        l = source->left;
        t = source->top;
        r = source->right;
        b = source->bottom;
    }
    return {std::min(l, r), std::min(t, b), std::llabs(r - l), std::llabs(b - t)};
}

bool Inside(const Box& box, int width, int height) {
    return box.x >= 0 && box.y >= 0 && box.x + box.w <= width && box.y + box.h <= height;
}

// The part of the box on the texture.
platform::PixelRect Clipped(const Box& box, int width, int height) {
    int64_t x1 = std::max<int64_t>(box.x, 0), y1 = std::max<int64_t>(box.y, 0);
    int64_t x2 = std::min<int64_t>(box.x + box.w, width);
    int64_t y2 = std::min<int64_t>(box.y + box.h, height);
    if (x2 <= x1 || y2 <= y1) return {0, 0, 0, 0};
    return {static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
            static_cast<int>(y2 - y1)};
}

// One axis of a box that reaches past the texture, as clamped addressing
// shows it: up to three spans of the box (box texels from, to), each with
// the texels it shows: the edge texel before and after the texture.
struct Span {
    int64_t from, to;
    int texel, texels;
};

int SpansOf(int64_t start, int64_t length, int size, Span spans[3]) {
    const int64_t end = start + length;
    int n = 0;
    if (start < 0) spans[n++] = {0, std::min<int64_t>(end, 0) - start, 0, 1};
    const int64_t a = std::max<int64_t>(start, 0), b = std::min<int64_t>(end, size);
    if (a < b) spans[n++] = {a - start, b - start, static_cast<int>(a), static_cast<int>(b - a)};
    if (end > size) spans[n++] = {std::max<int64_t>(start, size) - start, length, size - 1, 1};
    return n;
}

// The pixel where box texel k falls on a destination of pixels for length.
int64_t EdgeOf(int64_t k, int64_t length, int pixels) {
    return std::llround(static_cast<double>(k) * pixels / static_cast<double>(length));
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
    const int tw = surface->Width(), th = surface->Height();
    const Box box = BoxOf(source, tw, th);
    // The quad reaches x + W * scale + 0.5: the display rounds the size.
    const float w = static_cast<float>(box.w) * scale, h = static_cast<float>(box.h) * scale;
    if (Inside(box, tw, th) || box.w == 0 || box.h == 0 || tw == 0 || th == 0)
        return d->Draw(*surface, Clipped(box, tw, th), x, y, w, h, alpha, flipX, flipY);

    // The device addresses textures with clamping: a box reaching past the
    // texture shows the texels inside at their own scale and the edge texel
    // beyond. Drawn piece by piece on the whole pixels the quad covers.
    const platform::PixelRect quad = platform::SnapTopLeft(x, y, w, h);
    Span xs[3], ys[3];
    const int nx = SpansOf(box.x, box.w, tw, xs), ny = SpansOf(box.y, box.h, th, ys);
    bool ok = true;
    for (int j = 0; j < ny; ++j) {
        int64_t y0 = EdgeOf(ys[j].from, box.h, quad.h), y1 = EdgeOf(ys[j].to, box.h, quad.h);
        if (flipY) std::tie(y0, y1) = std::make_tuple(quad.h - y1, quad.h - y0);
        for (int i = 0; i < nx; ++i) {
            int64_t x0 = EdgeOf(xs[i].from, box.w, quad.w), x1 = EdgeOf(xs[i].to, box.w, quad.w);
            if (flipX) std::tie(x0, x1) = std::make_tuple(quad.w - x1, quad.w - x0);
            if (x1 <= x0 || y1 <= y0) continue;
            const platform::PixelRect piece{xs[i].texel, ys[j].texel, xs[i].texels, ys[j].texels};
            ok = d->Draw(*surface, piece, static_cast<float>(quad.x + x0),
                         static_cast<float>(quad.y + y0), static_cast<float>(x1 - x0),
                         static_cast<float>(y1 - y0), alpha, flipX, flipY) &&
                 ok;
        }
    }
    return ok;
}

bool Texture::DrawRotated(const Rect* source, float x, float y, float scale, float alpha,
                          float degrees) const {
    platform::Display* d = OpenDisplay();
    if (!d || !surface) return false;
    const Box box = BoxOf(source, surface->Width(), surface->Height());
    return d->DrawRotated(*surface, Clipped(box, surface->Width(), surface->Height()), x, y,
                          static_cast<float>(box.w) * scale, static_cast<float>(box.h) * scale,
                          alpha, degrees);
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
