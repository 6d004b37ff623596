#pragma once
// The game screen's pictures, split by topic; each writes its files below the content folder.
#include <cairo.h>

#include <functional>
#include <string>

#include "game/picture_table.h"

namespace contentgen {

namespace gfx {
class Canvas;
}

void GenerateWalkers(const std::string& contentDir);  // gfx/characters
void GenerateLayers(const std::string& contentDir);   // gfx/layers and gfx/masken
void GenerateObjects(const std::string& contentDir);  // gfx/objects
void GenerateHud(const std::string& contentDir);      // gfx/misc (all but the fonts)

// Draws the frames of one set of the game's animation table where the game cuts them; draw
// gets each frame's index with the origin at the frame's corner and a 2-pixel margin clipped
// off.
void DrawFrames(gfx::Canvas& sheet, const picture::FrameSetRow& set,
                const std::function<void(cairo_t*, int)>& draw);

// The size a picture of the game is drawn at, and a clear canvas of that size.
int PictureWidth(const char* file);
int PictureHeight(const char* file);
gfx::Canvas PictureCanvas(const char* file);

}  // namespace contentgen
