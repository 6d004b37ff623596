#include "game/hud.h"

#include <algorithm>

#include "engine/media/image_region.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "game/game_screen.h"

void AlcoMeter::Load(TextureCache& cache) {
    for (const char* name :
         {"alcometer1.png", "alcometer2.png", "alcometer3.png", "alcometer4.png"})
        sheets.push_back(cache.Get(name));
}

// Eight pictures a sheet, four across and two down; of each 128 x 256 cell
// only the top-left 127 x 199 are drawn.
bool AlcoMeter::Draw(float x, float y, int level) {
    const int picture = std::clamp(level >> 4, 0, 31);
    const size_t sheet = static_cast<size_t>(picture / 8);
    if (sheet >= sheets.size()) return false;
    const int cell = picture % 8;
    Rect source;
    source.left = (cell % 4) * 128;
    source.top = (cell / 4) * 256;
    source.right = source.left + 127;
    source.bottom = source.top + 199;
    return sheets[sheet]->Draw(&source, x, y, 1.0f, 1.0f, false, false);
}

void GameScreen::ClearPhoto() {
    photoTime = 0.0f;
    std::fill(std::begin(photoTaken), std::end(photoTaken), false);
}

// Only the first photo taken shows.
bool GameScreen::DrawPhoto() {
    for (int k = 0; k < kPhotoCount; ++k)
        if (photoTaken[k]) return photoPictures[k]->Draw(10.0f, 499.0f, 1.0f);
    return true;
}
