#include "vorra/TextureCache.h"

namespace vorra {

TexturePtr TextureCache::Load(const std::string& name) {
    if (TexturePtr known = Find(name)) return known;
    std::vector<std::uint8_t> bytes;
    if (!loader.ReadAll(name, &bytes)) return nullptr;
    const ImageKind kind = SniffImage(bytes.data(), bytes.size());
    if (kind != ImageKind::Png && kind != ImageKind::Jpeg) return nullptr;
    Bitmap pixels;
    if (!DecodeImage(bytes.data(), bytes.size(), kind, &pixels)) return nullptr;
    TexturePtr texture = Texture::FromBitmap(std::move(pixels));
    textures[name] = texture;
    return texture;
}

TexturePtr TextureCache::Find(const std::string& name) const {
    const auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

void TextureCache::Remove(const std::string& name) {
    textures.erase(name);
}

void TextureCache::Clear() {
    textures.clear();
}

}  // namespace vorra
