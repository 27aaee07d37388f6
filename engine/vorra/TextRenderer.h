// Measures and rasterises UTF-8 text with one font file at one integer pixel size, so that the layout's
// measurement and the drawn texture always agree. Used by the host's measuring and by the text backend.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vorra/ResourceLoader.h"
#include "vorra/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace vorra {

class TextRenderer {
public:
    static constexpr std::size_t OPEN_FONTS = 8;  // open (file, size) pairs kept; layouts try many sizes

    explicit TextRenderer(const ResourceLoader& resources);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The file behind the font path ".ttf" (a font with an empty name): an absolute path outside the
    // resources.
    void SetDefaultFontFile(std::string file);

    // fontPath is a resource name ("Ubuntu-Medium.ttf") or ".ttf"; px below 1 counts as 1. The empty text
    // measures 0 wide and one line high. False when the font cannot be opened.
    bool Measure(const std::string& utf8, const std::string& fontPath, int px, int* w, int* h);

    // White glyphs on transparent pixels (tint through the node), placed on a shared atlas page so that many
    // labels draw in one call; an empty region for the empty text or a missing font.
    TextureRegion Render(const std::string& utf8, const std::string& fontPath, int px);

    static constexpr int ATLAS_PAGE = 1024;  // side of an atlas page; larger texts get their own texture
    static constexpr int ATLAS_GAP = 2;      // transparent pixels between texts, against filtering bleed

private:
    struct OpenFont {
        std::string path;
        int px;
        TTF_Font* font;
    };

    TTF_Font* Font(const std::string& fontPath, int px);
    std::shared_ptr<std::vector<std::uint8_t>> FileBytes(const std::string& fontPath);

    const ResourceLoader& loader;
    std::string defaultFile;
    std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>> files;
    TextureRegion Place(Bitmap glyphs);

    std::list<OpenFont> fonts;  // most recently used first
    TexturePtr page;            // the atlas page being filled; full pages live on while texts use them
    int pageX = 0, pageY = 0, shelf = 0;
};

}  // namespace vorra
