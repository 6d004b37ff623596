/*
 * Joins the compositor, which draws the frames, to an output the subclass supplies. Open starts
 * the compositor first, then the output; BeginFrame and Present fail while the compositor is
 * closed. A frame runs from BeginFrame through the draws to Present, which passes it to ShowFrame.
 */
#include "platform/display_composed.h"

#include "platform/texels.h"

namespace platform {

bool ComposedDisplay::Open(void* nativeWindow, int device, int width, int height) {
    // Also runs on a first Open, so CloseOutput must accept having nothing to close.
    Close();
    if (!compositor_.Open(width, height)) return false;
    if (!OpenOutput(nativeWindow, device, width, height)) {
        compositor_.Close();
        return false;
    }
    return true;
}

void ComposedDisplay::Close() {
    compositor_.Close();
    CloseOutput();
}

bool ComposedDisplay::BeginFrame() {
    if (!compositor_.IsOpen()) return false;
    compositor_.Clear();
    return true;
}

bool ComposedDisplay::Present() {
    return compositor_.IsOpen() && ShowFrame();
}

std::unique_ptr<DisplayTexture> ComposedDisplay::CreateTexture(int width, int height, int format) {
    return compositor_.NewTexture(width, height, format, true);
}

// Each decoded row is converted once, straight into the texels.
std::unique_ptr<DisplayTexture> ComposedDisplay::CreateTextureFrom(int width, int height,
                                                                   int format, SourceLayout layout,
                                                                   const RowSource& rows) {
    RowConverter convert = ConverterFor(layout, format);
    if (!rows || !convert) return nullptr;
    // Zeroing is skipped because the loop writes each row; if one is missing, the partly filled
    // texture is destroyed, not returned.
    std::unique_ptr<ComposedTexture> t = compositor_.NewTexture(width, height, format, false);
    if (!t) return nullptr;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rows();
        if (!row) return nullptr;
        convert(row, width, t->Texels() + static_cast<size_t>(y) * t->Pitch());
    }
    // No Upload is needed: a new texture has no made pictures yet, and its renderer copy starts
    // stale.
    return t;
}

bool ComposedDisplay::Draw(DisplayTexture& texture, const PixelRect& source, float x, float y,
                           float w, float h, float alpha, bool flipX, bool flipY) {
    // The cast is unchecked, so the texture must be a ComposedTexture, as both create methods
    // return.
    return compositor_.Draw(static_cast<ComposedTexture&>(texture), source, x, y, w, h, alpha,
                            flipX, flipY);
}

bool ComposedDisplay::DrawRotated(DisplayTexture& texture, const PixelRect& source, float cx,
                                  float cy, float w, float h, float alpha, double degrees) {
    return compositor_.DrawRotated(static_cast<ComposedTexture&>(texture), source, cx, cy, w, h,
                                   alpha, degrees);
}

}  // namespace platform
