// Loads picture files of the resource folder into textures, once per name. Reads go through the resource
// loader, so they are unscrambled; the cache keeps strong references until cleared. Each texture can read
// and decode its file again, so the windowed engine need not keep the decoded pixels.
#pragma once

#include <string>
#include <unordered_map>

#include "vorra/ResourceLoader.h"
#include "vorra/Texture.h"

namespace vorra {

class TextureCache {
public:
    explicit TextureCache(const ResourceLoader& resources) : loader(resources) {}

    TexturePtr Load(const std::string& name);  // null when unreadable or not a PNG or JPEG file
    TexturePtr Find(const std::string& name) const;
    void Remove(const std::string& name);
    void Clear();
    std::size_t Size() const { return textures.size(); }

private:
    const ResourceLoader& loader;
    std::unordered_map<std::string, TexturePtr> textures;
};

}  // namespace vorra
