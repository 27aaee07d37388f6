/*
 * Turns UTF-8 text into sizes and texture regions through SDL_ttf. Measure and Render both take
 * their font from Font, which keeps a short list of open fonts over the file bytes that FileBytes
 * holds per path. Render hands its pixels to Place, which packs them left to right in shelves on
 * the current atlas page and starts a new page when the height runs out.
 */
#include "vorra/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace vorra {

namespace {

constexpr const char* DEFAULT_FONT_PATH = ".ttf";

}  // namespace

TextRenderer::TextRenderer(const ResourceLoader& resources) : loader(resources) {
    TTF_Init();
}

TextRenderer::~TextRenderer() {
    // The fonts have to be closed before TTF_Quit; the bytes they read from are members and
    // outlive this body.
    for (OpenFont& f : fonts)
        TTF_CloseFont(f.font);
    fonts.clear();
    TTF_Quit();
}

void TextRenderer::SetDefaultFontFile(std::string file) {
    defaultFile = std::move(file);
    files.erase(DEFAULT_FONT_PATH);
    // Open fonts of the default path still show the old file, so they go at every size; the next
    // Font call opens the new one.
    std::erase_if(fonts, [](OpenFont& f) {
        if (f.path != DEFAULT_FONT_PATH) return false;
        TTF_CloseFont(f.font);
        return true;
    });
}

std::shared_ptr<std::vector<std::uint8_t>> TextRenderer::FileBytes(const std::string& fontPath) {
    const auto known = files.find(fontPath);
    if (known != files.end()) return known->second;
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    const bool ok = fontPath == DEFAULT_FONT_PATH ? ReadWholeFile(defaultFile, bytes.get())
                                                  : loader.ReadAll(fontPath, bytes.get());
    if (!ok || bytes->empty()) return nullptr;
    files[fontPath] = bytes;
    return bytes;
}

TTF_Font* TextRenderer::Font(const std::string& fontPath, int px) {
    px = std::max(px, 1);
    const auto hit = std::find_if(fonts.begin(), fonts.end(),
                                  [&](const OpenFont& f) { return f.px == px && f.path == fontPath; });
    if (hit != fonts.end()) {
        // Moving the hit to the front keeps the list in order of use; splice relinks the node
        // without copying it.
        fonts.splice(fonts.begin(), fonts, hit);
        return hit->font;
    }
    const auto bytes = FileBytes(fontPath);
    if (!bytes) return nullptr;
    // The memory stays alive in files for as long as the font is open: SDL_ttf reads glyphs lazily.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* font = rw != nullptr ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (font == nullptr) return nullptr;
    fonts.push_front(OpenFont{fontPath, px, font});
    // The new font is at the front, so the one closed here is the least recently used. Its bytes
    // stay in files, ready for another size.
    if (fonts.size() > OPEN_FONTS) {
        TTF_CloseFont(fonts.back().font);
        fonts.pop_back();
    }
    return font;
}

bool TextRenderer::Measure(const std::string& utf8, const std::string& fontPath, int px, int* w, int* h) {
    TTF_Font* font = Font(fontPath, px);
    if (font == nullptr) return false;
    if (utf8.empty()) {
        *w = 0;
        *h = TTF_FontHeight(font);
        return true;
    }
    return TTF_SizeUTF8(font, utf8.c_str(), w, h) == 0;
}

TextureRegion TextRenderer::Place(Bitmap glyphs) {
    const int w = glyphs.width, h = glyphs.height;
    // The gap is needed on both sides: a text 1020 wide still fits the page of 1024, one of 1021
    // gets its own texture.
    if (w + 2 * ATLAS_GAP > ATLAS_PAGE || h + 2 * ATLAS_GAP > ATLAS_PAGE) {
        return TextureRegion{Texture::FromBitmap(std::move(glyphs)), 0, 0, static_cast<float>(w),
                             static_cast<float>(h)};
    }
    // With pageX 1000 and w 30 the text and its gap would end at 1032, so it starts a new shelf
    // below the tallest text of this one.
    if (page && pageX + w + ATLAS_GAP > ATLAS_PAGE) {  // next shelf
        pageX = ATLAS_GAP;
        pageY += shelf + ATLAS_GAP;
        shelf = 0;
    }
    // Tested after the shelf change, which may have moved pageY too far down for h. Regions
    // already given out hold their own reference to the old page.
    if (!page || pageY + h + ATLAS_GAP > ATLAS_PAGE) {
        // White where transparent, so filtering at a glyph's edge blends towards white, never towards black.
        Bitmap blank(ATLAS_PAGE, ATLAS_PAGE);
        for (std::size_t i = 0; i < blank.rgba.size(); i += 4)
            blank.rgba[i] = blank.rgba[i + 1] = blank.rgba[i + 2] = 255;
        page = Texture::FromBitmap(std::move(blank));
        pageX = pageY = ATLAS_GAP;
        shelf = 0;
    }
    page->Write(pageX, pageY, glyphs);
    const TextureRegion region{page, static_cast<float>(pageX), static_cast<float>(pageY),
                               static_cast<float>(w), static_cast<float>(h)};
    pageX += w + ATLAS_GAP;
    shelf = std::max(shelf, h);
    return region;
}

TextureRegion TextRenderer::Render(const std::string& utf8, const std::string& fontPath, int px) {
    if (utf8.empty()) return {};
    TTF_Font* font = Font(fontPath, px);
    if (font == nullptr) return {};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (rgba == nullptr) return {};
    Bitmap pixels(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row because SDL may pad its rows: pitch can be more than four bytes times
        // the width.
        std::memcpy(pixels.Pixel(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return Place(std::move(pixels));
}

}  // namespace vorra
