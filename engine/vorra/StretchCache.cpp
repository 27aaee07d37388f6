/*
 * Keeps stretched texture rectangles in a map keyed by texture version, source rectangle and
 * target size. Get answers from the map and resets the entry's age, or stretches and stores a new
 * copy. EndFrame ages the copies and drops the old ones, so it has to run once a frame for the
 * ages to count frames.
 */
#include "vorra/StretchCache.h"

#include "vorra/Texture.h"

namespace vorra {

namespace {

bool Stretch(Texture* texture, const SDL_Rect& src, int w, int h, std::vector<std::uint32_t>* out) {
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texture->Argb()),
                                                           texture->Width(), texture->Height(), 32,
                                                           texture->Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    out->resize(static_cast<std::size_t>(w) * h);
    SDL_Surface* to =
        SDL_CreateRGBSurfaceWithFormatFrom(out->data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    // Both surfaces only borrow their pixels, so freeing them leaves the texels in place; the null
    // target rectangle means all of w × h.
    const bool ok = from != nullptr && to != nullptr && SDL_SoftStretchLinear(from, &src, to, nullptr) == 0;
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
    return ok;
}

}  // namespace

std::size_t StretchCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h = k.version;
    for (int v : {k.x, k.y, k.w, k.h, k.toW, k.toH})
        h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
    return static_cast<std::size_t>(h);
}

const std::uint32_t* StretchCache::Get(Texture* texture, const SDL_Rect& src, int w, int h) {
    const Key key{texture->Version(), src.x, src.y, src.w, src.h, w, h};
    if (auto found = entries.find(key); found != entries.end()) {
        found->second.idle = 0;
        return found->second.texels.data();
    }
    Entry entry;
    // A failed stretch is not stored, so the next call with the same key tries again.
    if (!Stretch(texture, src, w, h, &entry.texels)) return nullptr;
    return entries.emplace(key, std::move(entry)).first->second.texels.data();
}

void StretchCache::EndFrame() {
    // A copy leaves its last used frame with idle 1, reaches 60 after 59 unused frames and is
    // dropped at the end of the 60th.
    std::erase_if(entries, [](const auto& e) { return e.second.idle >= KEPT_IDLE_FRAMES; });
    for (auto& [key, entry] : entries)
        ++entry.idle;
}

}  // namespace vorra
