#pragma once

// A screen's textures by file name. (Interim: holds nothing yet.)
class TextureCache {
public:
    void Clear() {}
};
