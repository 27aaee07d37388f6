/*
 * Maps resource names to shared textures: Load answers from the map, or reads and decodes the file
 * and stores the texture under its name.
 */
#include "vorra/TextureCache.h"

namespace vorra {

namespace {

bool DecodeFile(const ResourceLoader& loader, const std::string& name, Bitmap* out) {
    std::vector<std::uint8_t> bytes;
    if (!loader.ReadAll(name, &bytes)) return false;
    const ImageKind kind = SniffImage(bytes.data(), bytes.size());
    // The kind comes from the bytes, so the ending of the name does not matter.
    if (kind != ImageKind::Png && kind != ImageKind::Jpeg) return false;
    return DecodeImage(bytes.data(), bytes.size(), kind, out);
}

}  // namespace

TexturePtr TextureCache::Load(const std::string& name) {
    if (TexturePtr known = Find(name)) return known;
    Bitmap pixels;
    // Nothing is stored for a file that fails, so the next Load of that name reads it again.
    if (!DecodeFile(loader, name, &pixels)) return nullptr;
    // The source reads through its own copy of the loader: a texture may outlive the engine's services.
    TexturePtr texture = Texture::FromBitmap(
        std::move(pixels), [files = loader, name](Bitmap* out) { return DecodeFile(files, name, out); });
    textures[name] = texture;
    return texture;
}

TexturePtr TextureCache::Find(const std::string& name) const {
    const auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
}

void TextureCache::Remove(const std::string& name) {
    // Only the cache's reference goes: whoever still holds the texture keeps it, and a later Load
    // makes a separate one.
    textures.erase(name);
}

void TextureCache::Clear() {
    textures.clear();
}

}  // namespace vorra
