#pragma once
// The game screen's pictures, split by topic; each writes its files below the content folder.
#include <cairo.h>

#include <functional>
#include <string>

namespace contentgen {

namespace gfx {
class Canvas;
}

void GenerateWalkers(const std::string& contentDir);  // gfx/characters
void GenerateLayers(const std::string& contentDir);   // gfx/layers and gfx/masken
void GenerateObjects(const std::string& contentDir);  // gfx/objects
void GenerateHud(const std::string& contentDir);      // gfx/misc (all but the fonts)

// Draws count frames of fw x fh cut from (x0, y0) as the game cuts them; draw gets each
// frame's index with the origin at the frame's corner and a 2-pixel margin clipped off.
void DrawFrames(gfx::Canvas& sheet, int count, int fw, int fh, int x0, int y0,
                const std::function<void(cairo_t*, int)>& draw);

}  // namespace contentgen
