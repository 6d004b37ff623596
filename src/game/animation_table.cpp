#include "engine/media/texture_cache.h"
#include "game/frame_set.h"
#include "game/game_screen.h"
#include "game/picture_table.h"

static_assert(set::kCount == kFrameSetCount);

// Every set is made anew at each game; the sheets stay with the cache.
void GameScreen::CreateFrameSets() {
    for (int s = 0; s < kFrameSetCount; ++s) {
        const picture::FrameSetRow& row = picture::kAnimationTable[s];
        frameSets[s] = std::make_unique<FrameSet>(textureCache->Get(row.sheet), row.count,
                                                  row.width, row.height, row.x0, row.y0);
    }
}
