#pragma once
#include <vector>

class Texture;
class TextureCache;

// The alcohol gauge: 32 pictures on four sheets of eight 128 x 256 cells.
class AlcoMeter {
  public:
    virtual ~AlcoMeter() = default;
    // Takes alcometer1.png to alcometer4.png from the cache, in that order.
    void Load(TextureCache& cache);
    // The picture for a level of 0 to 511 at (x, y).
    bool Draw(float x, float y, int level);

    std::vector<Texture*> sheets;  // belong to the cache
};
