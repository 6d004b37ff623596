/*
 * Takes picture sizes and frame positions from the game's own picture table, so that drawings land
 * where the game cuts them, and runs the four topic generators.
 */
#include "game_pictures.h"

#include <stdexcept>
#include <string>

#include "game_pictures_draw.h"
#include "generators.h"

namespace contentgen {

using namespace gfx;

void DrawFrames(Canvas& sheet, const picture::FrameSetRow& set,
                const std::function<void(cairo_t*, int)>& draw) {
    const auto frames = CutFrames(sheet.width(), set.count, set.width, set.height, set.x0, set.y0);
    for (int i = 0; i < set.count; ++i) {
        // ClipToFrame narrows the clip and moves the origin; unless both are restored, the next
        // frame would be clipped away entirely.
        cairo_save(sheet.cr());
        ClipToFrame(sheet.cr(), frames[i].x, frames[i].y, set.width, set.height);
        draw(sheet.cr(), i);
        cairo_restore(sheet.cr());
    }
}

int PictureWidth(const char* file) {
    // A missing size stops the run here, before a canvas without width is made.
    const int w = picture::SizeOf(file).width;
    if (w <= 0) throw std::runtime_error(std::string("no size for ") + file);
    return w;
}

int PictureHeight(const char* file) {
    const int h = picture::SizeOf(file).height;
    if (h <= 0) throw std::runtime_error(std::string("no size for ") + file);
    return h;
}

Canvas PictureCanvas(const char* file) {
    return Canvas(PictureWidth(file), PictureHeight(file));
}

void GenerateGamePictures(const Options& options) {
    GenerateWalkers(options.outDir);
    GenerateLayers(options.outDir);
    GenerateObjects(options.outDir);
    GenerateHud(options.outDir);
}

}  // namespace contentgen
