#pragma once
#include <cstdint>
#include <vector>

#include "engine/media/rect.h"
#include "game/picture_table.h"

class Texture;
class TextureCache;

// One picture of a layer's ring.
struct LayerTile {
    int32_t width = 0;   // drawn across, and the step to the next tile
    int32_t height = 0;  // drawn down
    Rect source;
    Texture* texture = nullptr;  // belongs to the screen's texture cache
};

// A ring of picture tiles that scrolls sideways and wraps. Tile i begins at
// world x 1024 i, also when the ring's last tile is narrower.
class Layer {
  public:
    explicit Layer(float ringLength);
    virtual ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    // Appends the layer's tiles, taking their pictures from the cache.
    virtual void Load(TextureCache& cache) = 0;
    virtual bool Draw() = 0;
    // Whether the layer's picture is fully transparent at the screen point.
    virtual bool IsTransparentAt(int x, int y) = 0;
    virtual void ScrollBack(float amount);
    virtual void ScrollForward(float amount);

    // The screen position of a world point against this layer's scroll.
    // Only a view near the ring's end sees the ring's first 800 pixels
    // beyond the seam.
    void WorldToScreen(float* outX, float* outY, float x, float y) const;

    float ringLength = 0.0f;
    int32_t firstTile = 0;    // the tile under the screen's left edge
    float position = 0.0f;    // the world x shown at screen x 0
    float tileOffset = 0.0f;  // how far the first tile reaches left of the screen
    std::vector<LayerTile> tiles;

  protected:
    void WrapWholeRings();
    void UpdateTiles();
    // The tiles from firstTile on, at drawY, until the screen's right edge.
    bool DrawTilesAt(float drawY) const;
    // Whether the tile under screen column x has alpha 0 in its row `row`
    // (counted from the tile's top).
    bool RowTransparentAt(int x, int row) const;
    void AddTiles(TextureCache& cache, const char* const* names, int count, int sourceTop,
                  int height, int lastWidth);
};

// The strip nearest the player, over the lower part of the screen: rows 0
// to 423 of layer12_01 to layer12_08, drawn at y 176.
class FrontLayer : public Layer {
  public:
    FrontLayer() : Layer(picture::kFrontRing) {}
    void Load(TextureCache& cache) override;
    bool Draw() override;
    bool IsTransparentAt(int x, int y) override;
};

// The whole screen: rows 424 to 1023 of layer12_01 to layer12_07.
class MiddleLayer : public Layer {
  public:
    MiddleLayer() : Layer(picture::kMiddleRing) {}
    void Load(TextureCache& cache) override;
    bool Draw() override;
    bool IsTransparentAt(int x, int y) override;
};

// The distant upper part: layer3_01 to layer3_06; never stops a shot.
class BackLayer : public Layer {
  public:
    BackLayer() : Layer(picture::kBackRing) {}
    void Load(TextureCache& cache) override;
    bool Draw() override;
    bool IsTransparentAt(int x, int y) override;
};
