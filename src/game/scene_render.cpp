#include "engine/app/input.h"
#include "engine/media/image_region.h"
#include "engine/media/texture.h"
#include "game/frame_set.h"
#include "game/game_screen.h"
#include "game/layer.h"

namespace {

// Draws the live entities from `start` on while their depth is below
// `endDepth`, placed by the band's layer; answers the index reached.
int DrawBand(const std::vector<Entity*>& live, int start, int endDepth, const Layer& layer) {
    int i = start;
    for (; i < static_cast<int>(live.size()) && live[i]->depth < endDepth; ++i) {
        const Entity& e = *live[i];
        if (e.type == type::kFree) continue;  // removed during this frame's update
        const FrameSet* set = e.Selected();
        const Frame* f = set ? set->At(e.frame) : nullptr;
        if (!f) continue;
        float sx, sy;
        layer.WorldToScreen(&sx, &sy, e.x, e.y);
        f->texture->Draw(&f->source, sx, sy, e.scale, 1.0f, e.flip == 1, false);
    }
    return i;
}

}  // namespace

int GameScreen::DrawBackEntities() {
    return DrawBand(liveEntities, 0, kFirstMiddleDepth, *backLayer);
}

int GameScreen::DrawMiddleEntities(int start) {
    return DrawBand(liveEntities, start, kFirstFrontDepth, *middleLayer);
}

void GameScreen::DrawFrontEntities(int start) {
    DrawBand(liveEntities, start, INT32_MAX, *frontLayer);
}

// (Interim: the scene and the crosshair; the HUD follows with the game's rules.)
bool GameScreen::Render() {
    const int mx = input->cursorX, my = input->cursorY;
    backLayer->Draw();
    const int middle = DrawBackEntities();
    middleLayer->Draw();
    const int front = DrawMiddleEntities(middle);
    frontLayer->Draw();
    DrawFrontEntities(front);
    crosshair->Draw(mx, my);
    return true;
}
