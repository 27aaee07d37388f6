#include "vorra/TextureCache.h"

namespace vorra {

TexturePtr TextureCache::Load(const std::string& name) {
    if (TexturePtr known = Find(name)) return known;
    std::vector<std::uint8_t> bytes;
    if (!loader_.ReadAll(name, &bytes)) return nullptr;
    const ImageKind kind = SniffImage(bytes.data(), bytes.size());
    if (kind != ImageKind::Png && kind != ImageKind::Jpeg) return nullptr;
    Bitmap pixels;
    if (!DecodeImage(bytes.data(), bytes.size(), kind, &pixels)) return nullptr;
    TexturePtr texture = Texture::FromBitmap(std::move(pixels));
    textures_[name] = texture;
    return texture;
}

TexturePtr TextureCache::Find(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::Remove(const std::string& name) {
    textures_.erase(name);
}

void TextureCache::Clear() {
    textures_.clear();
}

}  // namespace vorra
