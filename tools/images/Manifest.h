// The one manifest of every shipped picture: each short name with its painter and, per resolution class,
// the variants (pixel sizes) made for it and whether each is an image-list item or a loose file.
// The image lists, the page packing, the loose files and the preload table are all derived from it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "ResolutionClass.h"

namespace Tintwell::Art {

enum class Storage {
    ListItem,  // packed into the class's image-list pages
    LoosePng,  // <name>_<w>x<h>.png
    LooseJpg,  // <name>_<w>x<h>.jpg
    Reused,    // preloaded in this class from a loose file another class makes
};

struct Variant {
    int width = 0;
    int height = 0;
    Storage storage = Storage::ListItem;

    std::string LooseFileName(const std::string& name) const;
};

struct ImageEntry {
    std::string name;
    std::function<Bitmap(int width, int height)> paint;
    std::function<std::vector<Variant>(const ResolutionClass&)> variants;
};

// An unsized loose picture, one file for every class.
struct CommonImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::function<Bitmap(int width, int height)> paint;
    bool preloaded = false;  // a preload row in every class
    std::string FileName() const { return name + ".png"; }
};

const std::vector<ImageEntry>& Manifest();
const std::vector<CommonImage>& CommonImages();

struct PreloadRow {
    std::string name;
    int width = 0;
    int height = 0;
};
// One row per variant made for the class (Reused included), plus the preloaded common pictures.
std::vector<PreloadRow> PreloadRows(const ResolutionClass& rc);

}  // namespace Tintwell::Art
