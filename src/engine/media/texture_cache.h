#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/texture.h"

// A screen's textures by file name, loaded from under a folder prefix.
class TextureCache {
  public:
    // Loads folder + name and enters it under name. A name already cached
    // keeps its first texture; the new one is returned and lives until Clear.
    Texture* Load(const std::string& name, int format);
    // The cached texture of that name, matched byte for byte; throws Error.
    Texture* Get(const std::string& name) const;
    // Makes sure the display holds every texture's current texels before
    // play starts.
    void PreloadAll();
    // Releases every texture and forgets the folder.
    void Clear();

    std::string folder;
    std::map<std::string, std::unique_ptr<Texture>> textures;
    std::vector<std::unique_ptr<Texture>> duplicates;  // second loads of a cached name
};
