/*
 * Loads textures by name and owns them until Clear, handing out plain pointers.
 */
#include "engine/media/texture_cache.h"

#include "engine/base/error.h"

Texture* TextureCache::Load(const std::string& name, int format) {
    auto texture = std::make_unique<Texture>();
    // Loading comes before the map is touched, so a picture that throws leaves no entry behind.
    texture->LoadFromFile(folder + name, format);
    Texture* loaded = texture.get();
    // An existing entry is left alone, so pointers already given out for that name stay valid.
    auto [it, entered] = textures.try_emplace(name, nullptr);
    if (entered)
        it->second = std::move(texture);
    else
        duplicates.push_back(std::move(texture));
    return loaded;
}

Texture* TextureCache::Get(const std::string& name) const {
    auto it = textures.find(name);
    if (it == textures.end()) throw Error("Could not find texture \"%s\" in cache\n", name.c_str());
    return it->second.get();
}

void TextureCache::PreloadAll() {
    for (auto& [name, texture] : textures)
        if (texture && texture->dirty) texture->Unlock();
}

// Pointers obtained from Load or Get dangle after this.
void TextureCache::Clear() {
    for (auto& [name, texture] : textures)
        if (texture) texture->Release();
    textures.clear();
    duplicates.clear();
    folder.clear();
}
