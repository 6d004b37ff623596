/*
 * Scrolls rings of picture tiles sideways, draws them and answers whether a screen point falls on
 * a see-through texel. The scroll position is the one source of truth: each scroll step wraps it
 * into the ring, then derives the first tile and its offset, which drawing starts from. The
 * transparency test and the world-to-screen mapping work from the position itself. The three
 * concrete layers differ in their pictures, source rows and height on screen, and share the rest.
 */
#include "game/layer.h"

#include <cmath>

#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "game/frame_set.h"
#include "game/game_screen.h"

namespace {

using picture::kTileStep;            // tile i begins at world x 1024 i
constexpr float kSeamView = 800.0f;  // how close to the ring's end the seam shows
constexpr int kDrawRight = 800;      // the renderer's width

const char* const kFrontNames[] = {"layer12_01.png", "layer12_02.png", "layer12_03.png",
                                   "layer12_04.png", "layer12_05.png", "layer12_06.png",
                                   "layer12_07.png", "layer12_08.png"};
const char* const kBackNames[] = {"layer3_01.png", "layer3_02.png", "layer3_03.png",
                                  "layer3_04.png", "layer3_05.png", "layer3_06.png"};

}  // namespace

Layer::Layer(float ringLength) : ringLength(ringLength) {}

Layer::~Layer() = default;

// Must follow every change of position, or drawing lags behind the transparency test. Position
// 2500 gives tile 2 with 452 pixels left of the screen. The count check keeps an unloaded layer
// from dividing by zero.
void Layer::UpdateTiles() {
    tileOffset = std::fmod(position, static_cast<float>(kTileStep));
    const int count = static_cast<int>(tiles.size());
    firstTile = count > 0 ? static_cast<int>(std::trunc(position / kTileStep)) % count : 0;
}

// One wrap brings every step of the game back into the ring. A step of a
// whole ring or more needs more than one; without them firstTile would
// name no tile.
void Layer::WrapWholeRings() {
    if (position >= 0.0f && position <= ringLength) return;
    position = std::fmod(position, ringLength);
    if (position < 0.0f) position += ringLength;
}

void Layer::ScrollBack(float amount) {
    position -= amount;
    if (position < 0.0f) position += ringLength;
    WrapWholeRings();
    UpdateTiles();
}

void Layer::ScrollForward(float amount) {
    position += amount;
    if (position >= ringLength) position -= ringLength;
    WrapWholeRings();
    UpdateTiles();
}

// With a ring of 7000 and position 6700, x 100 lands at 100 + 300 = 400 on screen; plain
// subtraction would give -6600.
void Layer::WorldToScreen(float* outX, float* outY, float x, float y) const {
    if (position >= ringLength - kSeamView && x < kSeamView)
        *outX = x + (ringLength - position);
    else
        *outX = x - position;
    *outY = y;
}

// Steps by each tile's own width, so tile 0 follows directly after a narrower last tile. Widths
// must be positive for the loop to end. An empty layer counts as drawn; the first failed draw
// stops the rest.
bool Layer::DrawTilesAt(float drawY) const {
    if (tiles.empty()) return true;
    float x = -tileOffset;
    int i = firstTile;
    while (x < kDrawRight) {
        const LayerTile& t = tiles[i];
        if (!t.texture->Draw(&t.source, x, drawY, 1.0f, 1.0f, false, false)) return false;
        x += static_cast<float>(t.width);
        i = (i + 1) % static_cast<int>(tiles.size());
    }
    return true;
}

bool Layer::RowTransparentAt(int x, int row) const {
    const int ring = static_cast<int>(ringLength);
    // One correction by a ring is enough, as position is within the ring and x is a screen column.
    // Position 2500 and x 700 give 3200: tile 3, column 128.
    int c = x + static_cast<int>(std::trunc(position));
    if (c < 0) c += ring;
    if (c >= ring) c -= ring;
    const size_t t = static_cast<size_t>(c / kTileStep);
    if (t >= tiles.size() || !tiles[t].texture) return true;
    const LayerTile& tile = tiles[t];
    // The cursor may stand on the screen's bottom row, one below the tile:
    // read the tile's last row then, never the rows below it.
    if (row >= tile.height) row = tile.height - 1;
    if (row < 0) return true;
    // The source top is added because a layer may show only a lower band of its picture.
    return TexelAlpha(*tile.texture, c % kTileStep, tile.source.top + row) == 0;
}

// Appends without clearing, so a second load on the same layer would double its ring.
void Layer::AddTiles(TextureCache& cache, const char* const* names, int count, int sourceTop,
                     int height, int lastWidth) {
    for (int i = 0; i < count; ++i) {
        LayerTile tile;
        tile.width = i == count - 1 ? lastWidth : kTileStep;
        tile.height = height;
        tile.source = {0, sourceTop, tile.width, sourceTop + height};
        tile.texture = cache.Get(names[i]);
        tiles.push_back(tile);
    }
}

void FrontLayer::Load(TextureCache& cache) {
    AddTiles(cache, kFrontNames, 8, 0, picture::kFrontTileHeight, picture::kFrontLastWidth);
}
bool FrontLayer::Draw() {
    return DrawTilesAt(picture::kFrontScreenTop);
}
bool FrontLayer::IsTransparentAt(int x, int y) {
    if (y < picture::kFrontScreenTop) return true;
    return RowTransparentAt(x, y - picture::kFrontScreenTop);
}

void MiddleLayer::Load(TextureCache& cache) {
    // Uses the front strip's first seven pictures again, reading a different band of rows.
    AddTiles(cache, kFrontNames, 7, picture::kMiddleTileTop, picture::kMiddleTileHeight,
             picture::kMiddleLastWidth);
}
bool MiddleLayer::Draw() {
    return DrawTilesAt(0.0f);
}
bool MiddleLayer::IsTransparentAt(int x, int y) {
    return RowTransparentAt(x, y);
}

void BackLayer::Load(TextureCache& cache) {
    AddTiles(cache, kBackNames, 6, 0, picture::kBackTileHeight, picture::kBackLastWidth);
}
bool BackLayer::Draw() {
    return DrawTilesAt(0.0f);
}
bool BackLayer::IsTransparentAt(int, int) {
    return true;
}

// The tiles only borrow their textures, so the cache must exist before this call and outlast the
// layers' use of them.
void GameScreen::CreateLayers() {
    frontLayer = std::make_unique<FrontLayer>();
    frontLayer->Load(*textureCache);
    middleLayer = std::make_unique<MiddleLayer>();
    middleLayer->Load(*textureCache);
    backLayer = std::make_unique<BackLayer>();
    backLayer->Load(*textureCache);
}
