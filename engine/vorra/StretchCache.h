// Scaled copies of texture rectangles for the headless frame, stretched by SDL as its software renderer
// stretches them, and kept while frames keep drawing them: the board's cells are the same few pictures
// squeezed to the same size frame after frame.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vorra {

class Texture;

class StretchCache {
public:
    // The texels of src stretched to w × h (ARGB8888, w to a row), or null when SDL cannot stretch them.
    // Valid until the next call.
    const std::uint32_t* Get(Texture* texture, const SDL_Rect& src, int w, int h);
    // Drops the copies no frame used for a while: stars come and go, and their sizes with them.
    void EndFrame();
    void Clear() { entries.clear(); }

private:
    struct Key {
        std::uint64_t version;
        int x, y, w, h, toW, toH;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::vector<std::uint32_t> texels;
        int idle = 0;  // frames since the last use
    };

    static constexpr int KEPT_IDLE_FRAMES = 60;

    std::unordered_map<Key, Entry, KeyHash> entries;
};

}  // namespace vorra
