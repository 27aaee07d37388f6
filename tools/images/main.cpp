// The image tool: draws every shipped picture of one resolution class (or the unsized common pictures),
// packs the class's image-list pages, writes the list and the loose files, and scrambles the shipped files
// last. With "previews" it reads a class's shipped files back and draws the previews from them; with
// "preload" it writes the generated preload table; with "icons" the program's desktop icons in the icon
// theme's layout (hicolor/<size>x<size>/apps/tintwell.png and hicolor/scalable/apps/tintwell.svg).
//
//   tintwell_images class <240x360|320x480|640x960|1280x1920> <out dir> <font file>
//   tintwell_images common <out dir> <font file>
//   tintwell_images previews <240x360|320x480|640x960|1280x1920|common> <out dir> <preview dir> <font file>
//   tintwell_images preload <out dir>
//   tintwell_images icons <out dir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "BoardPreview.h"
#include "Canvas.h"
#include "ImageList.h"
#include "KIV_ResourceScrambling.h"
#include "Manifest.h"
#include "Packer.h"
#include "PanelPreview.h"
#include "PreloadTable.h"

namespace {

using namespace Tintwell::Art;

constexpr int PADDING = 2;  // extruded edge pixels around every page item
constexpr int JPEG_QUALITY = 90;

// Takes the bytes by value because scrambling changes them in place, so the caller's data stays as
// it was. It runs on the finished file contents, after any encoding, and only for names the
// scrambling code claims.
bool WriteShipped(const std::string& dir, const std::string& name, std::vector<std::uint8_t> bytes) {
    if (Kiv::ResourceScrambling::IsScrambledName(name))
        Kiv::ResourceScrambling::Scramble(bytes.data(), bytes.size());
    if (WriteFileBytes(dir + "/" + name, bytes)) return true;
    std::fprintf(stderr, "images: cannot write %s/%s\n", dir.c_str(), name.c_str());
    return false;
}

// The pointer leads into the static class table, so it stays valid for the whole run. An unknown
// name gives null.
const ResolutionClass* FindClass(const std::string& name) {
    for (const ResolutionClass& c : ResolutionClasses()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

// A painted list picture, held in memory until the sizes of all of them are known and they can be
// packed together.
struct PageItem {
    std::string name;
    Bitmap bitmap;
};

// Packs the list items onto the class's pages; false when they do not fit.
bool WritePages(const ResolutionClass& rc, const std::vector<PageItem>& items, const std::string& out) {
    // sizes, placed and items run in parallel: index i means the same picture in each. Padding
    // counts on both sides, so a 100x40 picture asks for 104x44.
    std::vector<Rect> sizes;
    for (const PageItem& it : items)
        sizes.push_back({0, 0, it.bitmap.Width() + 2 * PADDING, it.bitmap.Height() + 2 * PADDING});
    const std::vector<Placement> placed = PackPages(sizes, rc.pages, rc.pageWidth, rc.pageHeight);
    std::vector<Bitmap> pages(static_cast<std::size_t>(rc.pages), Bitmap(rc.pageWidth, rc.pageHeight));
    std::vector<std::string> pageNames;
    for (int p = 0; p < rc.pages; ++p)
        pageNames.push_back(rc.name + "_page" + std::to_string(p + 1) + ".png");
    std::vector<ListItem> listed;
    std::vector<int> perPage(static_cast<std::size_t>(rc.pages), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A negative page means the packer found no room. Returning here leaves before any page or
        // the list is written.
        if (placed[i].page < 0) {
            std::fprintf(stderr, "images: %s: %s (%dx%d) does not fit on %d pages of %dx%d\n",
                         rc.name.c_str(), items[i].name.c_str(), items[i].bitmap.Width(),
                         items[i].bitmap.Height(), rc.pages, rc.pageWidth, rc.pageHeight);
            return false;
        }
        const Rect r = placed[i].rect;
        // The picture sits 2 px inside its padded rectangle, and the list records that inner
        // corner and the unpadded size. A rectangle at 0,0 is thus listed at 2,2, and ReadClass
        // can crop the picture without its padding.
        pages[placed[i].page].BlitExtruded(items[i].bitmap, r.x + PADDING, r.y + PADDING, PADDING);
        listed.push_back({pageNames[placed[i].page], items[i].name, r.x + PADDING, r.y + PADDING,
                          items[i].bitmap.Width(), items[i].bitmap.Height()});
        ++perPage[placed[i].page];
    }
    for (int p = 0; p < rc.pages; ++p) {
        // The page count is fixed per class, so an empty page is an error rather than a page to
        // drop. Pages before it have already been written by then.
        if (perPage[p] == 0) {
            std::fprintf(stderr, "images: %s: page %d would be empty\n", rc.name.c_str(), p + 1);
            return false;
        }
        if (!WriteShipped(out, pageNames[p], EncodePng(pages[p]))) return false;
    }
    // The list goes out last, once each page it names has been written.
    const std::string text = WriteImageList(pageNames, listed);
    return WriteShipped(out, rc.name + ".imglist", std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Paints the class's variants in manifest order. Loose files are written at once, while list items
// are collected and packed at the end, so a packing failure leaves the loose files on disk.
int RunClass(const ResolutionClass& rc, const std::string& out) {
    std::vector<PageItem> items;
    int loose = 0;
    for (const ImageEntry& e : Manifest()) {
        for (const Variant& v : e.variants(rc)) {
            // Reused variants get no picture of their own; ReadClass has to skip them in the same
            // way.
            if (v.storage == Storage::Reused) continue;
            Bitmap b = e.paint(v.width, v.height);
            // The list records the bitmap's real size, while ReadClass looks items up by the
            // manifest's size, so the two must agree.
            if (b.Width() != v.width || b.Height() != v.height) {
                std::fprintf(stderr, "images: %s painted %dx%d for %dx%d\n", e.name.c_str(), b.Width(),
                             b.Height(), v.width, v.height);
                return 1;
            }
            if (v.storage == Storage::ListItem) {
                items.push_back({e.name, std::move(b)});
                continue;
            }
            const auto bytes = v.storage == Storage::LooseJpg ? EncodeJpeg(b, JPEG_QUALITY) : EncodePng(b);
            if (!WriteShipped(out, v.LooseFileName(e.name), bytes)) return 1;
            ++loose;
        }
    }
    const std::size_t listCount = items.size();
    if (!WritePages(rc, items, out)) return 1;
    std::printf("images: %s: %zu list items on %d pages, %d loose files\n", rc.name.c_str(), listCount,
                rc.pages, loose);
    return 0;
}

// These pictures have one fixed size each and are written as separate PNG files, with no packing
// or list. The first failed write ends the run.
int RunCommon(const std::string& out) {
    for (const CommonImage& c : CommonImages()) {
        if (!WriteShipped(out, c.FileName(), EncodePng(c.paint(c.width, c.height)))) return 1;
    }
    std::printf("images: %zu unsized pictures\n", CommonImages().size());
    return 0;
}

// Appends the picture of a written file to shown; false, with a message, when it cannot be read.
bool ReadBack(const std::string& dir, const std::string& file, const std::string& name,
              std::vector<RenderedImage>* shown) {
    std::optional<Bitmap> b = ReadShippedPicture(dir + "/" + file);
    if (!b) {
        std::fprintf(stderr, "images: cannot read back %s/%s\n", dir.c_str(), file.c_str());
        return false;
    }
    // The name is given apart from the file: pictures carry their manifest name, while pages carry
    // their file name, by which ReadClass finds them again.
    shown->push_back({name, std::move(*b)});
    return true;
}

// The class's pictures as they ship, in the manifest's order: loose files first, then the list items,
// each cut from its page.
bool ReadClass(const ResolutionClass& rc, const std::string& out, std::vector<RenderedImage>* shown) {
    const auto listText = ReadShippedFile(out + "/" + rc.name + ".imglist");
    if (!listText) return false;
    ParsedList list = ParseImageList(std::string(listText->begin(), listText->end()));
    std::vector<RenderedImage> pages;  // each read once, named by its file
    std::vector<RenderedImage> items;
    for (const ImageEntry& e : Manifest()) {
        for (const Variant& v : e.variants(rc)) {
            if (v.storage == Storage::Reused) continue;
            if (v.storage != Storage::ListItem) {
                if (!ReadBack(out, v.LooseFileName(e.name), e.name, shown)) return false;
                continue;
            }
            // One name can stand for several variants, so the size has to match as well.
            auto it = std::find_if(list.items.begin(), list.items.end(), [&](const ListItem& item) {
                return item.name == e.name && item.width == v.width && item.height == v.height;
            });
            if (it == list.items.end()) return false;
            auto page = std::find_if(pages.begin(), pages.end(),
                                     [&](const RenderedImage& p) { return p.name == it->page; });
            if (page == pages.end()) {
                if (!ReadBack(out, it->page, it->page, &pages)) return false;
                // Adding a page may move the vector's storage, so the iterator is taken afresh.
                // The one into list.items is not affected.
                page = pages.end() - 1;
            }
            items.push_back({e.name, page->bitmap.Crop(it->x, it->y, it->width, it->height)});
            // Removing the used entry makes a second variant of the same name and size take the
            // next entry instead of this one. The crop above must come first, since it still reads
            // the entry.
            list.items.erase(it);
        }
    }
    // Appended after the loop so that loose files come first; a lookup by name that takes the
    // first match then prefers the loose picture.
    for (RenderedImage& item : items)
        shown->push_back(std::move(item));
    return true;
}

// Pictures for looking at, never shipped, drawn from what was written, so a packing fault shows there too.
int RunPreviews(const std::string& which, const std::string& out, const std::string& previews) {
    std::vector<RenderedImage> shown;
    // Tested before the class lookup, since "common" is no class name and would be refused there.
    if (which == "common") {
        for (const CommonImage& c : CommonImages()) {
            if (!ReadBack(out, c.FileName(), c.name, &shown)) return 1;
        }
        WriteContactSheet("unsized", shown, previews + "/contact_unsized.png");
        std::printf("images: previews of %zu unsized pictures\n", shown.size());
        return 0;
    }
    const ResolutionClass* rc = FindClass(which);
    if (rc == nullptr || !ReadClass(*rc, out, &shown)) {
        std::fprintf(stderr, "images: %s: the shipped files are missing or do not match the manifest\n",
                     which.c_str());
        return 1;
    }
    WriteBoardPreviews(*rc, shown, previews);
    WritePanelPreview(*rc, shown, previews + "/panels_" + rc->name + ".png");
    WriteContactSheet(rc->name, shown, previews + "/contact_" + rc->name + ".png");
    std::printf("images: %s: previews of %zu pictures\n", rc->name.c_str(), shown.size());
    return 0;
}

// Creates the folders it needs, so the output directory may be missing or already filled. A side
// of 48 gives hicolor/48x48/apps/tintwell.png.
int RunIcons(const std::string& out) {
    namespace fs = std::filesystem;
    for (const int side : APP_ICON_SIZES) {
        const std::string size = std::to_string(side);
        const fs::path dir = fs::path(out) / "hicolor" / (size + "x" + size) / "apps";
        fs::create_directories(dir);
        if (!WriteFileBytes((dir / "tintwell.png").string(), EncodePng(PaintAppIcon(side)))) {
            std::fprintf(stderr, "images: cannot write %s/tintwell.png\n", dir.c_str());
            return 1;
        }
    }
    const fs::path scalable = fs::path(out) / "hicolor" / "scalable" / "apps";
    fs::create_directories(scalable);
    if (!WriteAppIconSvg((scalable / "tintwell.svg").string(), 128)) return 1;
    std::printf("images: %zu icon sizes and the scalable icon\n", std::size(APP_ICON_SIZES));
    return 0;
}

// Returns 2, so a caller can tell a wrong command line from a step that failed, which returns 1.
int Usage() {
    std::fprintf(stderr,
                 "usage: tintwell_images class <class> <out dir> <font>\n"
                 "       tintwell_images common <out dir> <font>\n"
                 "       tintwell_images previews <class|common> <out dir> <preview dir> <font>\n"
                 "       tintwell_images preload <out dir>\n"
                 "       tintwell_images icons <out dir>\n");
    return 2;
}

}  // namespace

// Picks the step by its first argument and returns that step's result as the exit code. The check
// for three arguments covers argv[2] for "preload" and "icons", which ignore extra ones; the other
// modes need an exact count, such as 5 for "class 320x480 out font" with the program name
// included.
int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc < 3) return Usage();
    const std::string mode = argv[1];
    int rc = 0;
    if (mode == "preload") {
        rc = WritePreloadTable(argv[2]) ? 0 : 1;
    } else if (mode == "icons") {
        rc = RunIcons(argv[2]);
    } else if (mode == "class" && argc == 5) {
        const ResolutionClass* found = FindClass(argv[2]);
        if (found == nullptr) return Usage();
        // The font is set before anything is painted, as the painters take no font argument.
        Canvas::SetFontFile(argv[4]);
        std::filesystem::create_directories(argv[3]);
        rc = RunClass(*found, argv[3]);
    } else if (mode == "common" && argc == 4) {
        Canvas::SetFontFile(argv[3]);
        std::filesystem::create_directories(argv[2]);
        rc = RunCommon(argv[2]);
    } else if (mode == "previews" && argc == 6) {
        Canvas::SetFontFile(argv[5]);
        // Only the preview directory is created; the shipped files are read from the other one,
        // which must already be filled by a "class" or "common" run.
        std::filesystem::create_directories(argv[4]);
        rc = RunPreviews(argv[2], argv[3], argv[4]);
    } else {
        return Usage();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("images: %s %s in %.1f s\n", mode.c_str(), rc == 0 ? "done" : "FAILED", seconds);
    return rc;
}
