// The assembled resource folder against the fixed resource list, the image registry's rules, the
// generated preload table and the sound conventions.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cctype>
#include <cmath>
#include <map>

#include "AssetFolder.h"
#include "Music.h"
#include "OilArt.h"
#include "Preload_uni.h"

namespace Tintwell::Art::Testing {
namespace {

// Runs parallel to LOAD_CLASSES: the same index gives a class's name in files and its number in
// the preload table, so the two must be reordered together. Index 2, for example, pairs "320x480"
// with 1.
const char* const CLASSES[4] = {"1280x1920", "240x360", "320x480", "640x960"};
const int LOAD_CLASSES[4] = {7, 6, 1, 2};

// The image names the game's code asks for, and the loading screen's three.
const std::vector<std::string>& CodeImageNames() {
    // Short names, without size or extension, in the form that the preload rows carry. They are
    // built once and handed out by reference. A name added here must have a row in all four
    // classes, or the preload test below fails.
    static const std::vector<std::string> names = {"bk",
                                                   "bk_atlantida",
                                                   "oilmap",
                                                   "blicks",
                                                   "blickssm",
                                                   "srccell",
                                                   "tube",
                                                   "single_balls",
                                                   "color_symbols",
                                                   "hand",
                                                   "steptip",
                                                   "userstar",
                                                   "userstar_grey",
                                                   "down_arrow",
                                                   "right_arrow",
                                                   "button_help",
                                                   "button_undo",
                                                   "button_redo",
                                                   "button_info",
                                                   "button_stat",
                                                   "button_circle_normal",
                                                   "button_circle_pressed",
                                                   "button_circle_selected",
                                                   "button_rect_normal",
                                                   "button_rect_pressed",
                                                   "button_nav_normal",
                                                   "button_nav_pressed",
                                                   "button_rate_normal",
                                                   "button_rate_pressed",
                                                   "button_sq_normal",
                                                   "button_sq_pressed",
                                                   "button_blue_normal",
                                                   "button_blue_pressed",
                                                   "button_red_normal",
                                                   "button_red_pressed",
                                                   "button_green_normal",
                                                   "button_green_pressed",
                                                   "button_yellow_normal",
                                                   "button_yellow_pressed",
                                                   "button_cyan_normal",
                                                   "button_cyan_pressed",
                                                   "button_magenta_normal",
                                                   "button_magenta_pressed",
                                                   "derrick_base",
                                                   "derrick_motor",
                                                   "derrick_pail",
                                                   "msgbox",
                                                   "msgboxcool",
                                                   "navbar",
                                                   "logo",
                                                   "logodrops",
                                                   "logobar",
                                                   "news_arrow",
                                                   "particle_stars",
                                                   "starlight",
                                                   "progress_panel",
                                                   "progress_indicator",
                                                   "puzzle_locked",
                                                   "puzzle_unsolved",
                                                   "puzzle_solved_1star",
                                                   "puzzle_solved_2star",
                                                   "puzzle_solved_3star",
                                                   "lock",
                                                   "lockgrey",
                                                   "green_mark",
                                                   "highlight",
                                                   "allstars",
                                                   "allpacks_body",
                                                   "allpacks_ribbon",
                                                   "whitepanel_normal",
                                                   "whitepanel_pressed",
                                                   "whitepanel_disabled",
                                                   "whitepanel_header",
                                                   "whitepanel_header_top",
                                                   "whitepanel_atlantida",
                                                   "whitepanel_atlantida_pressed",
                                                   "slider",
                                                   "slider_thumb_normal",
                                                   "slider_thumb_pressed",
                                                   "back",
                                                   "button_facebook",
                                                   "button_twitter",
                                                   "gamecenter",
                                                   "preload",
                                                   "preload_progress_panel",
                                                   "preload_progress_indicator"};
    return names;
}

// Used to compare list names without regard to case. The cast to unsigned char is needed because
// tolower is undefined for negative values other than EOF, which a plain char can hold.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Lists the names directly inside the folder; a subfolder would appear as one entry. A folder that
// does not exist gives an empty set instead of an exception from directory_iterator, so the caller
// can report the files as missing by name.
std::set<std::string> FolderNames() {
    std::set<std::string> names;
    if (!std::filesystem::is_directory(AssetDir())) return names;
    for (const auto& entry : std::filesystem::directory_iterator(AssetDir()))
        names.insert(entry.path().filename().string());
    return names;
}

// Makes one line for a failure message: "a" and "b" become "a, b", and an empty list becomes an
// empty string.
std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Compares in both directions, so a file that was not built and a leftover that nobody listed both
// fail. The names are collected first, which puts all of them into one message each instead of
// stopping at the first.
TEST(ResourceFolder, HoldsExactlyTheFilesOfTheList) {
    const std::vector<std::string> list = ResourceList();
    // ResourceList returns nothing when its file cannot be opened, so this check also catches an
    // unreadable list, which the loops below would pass over.
    ASSERT_EQ(list.size(), 79u);
    // The comparison is strict, so it refuses duplicates too, including two names that differ only
    // in case, such as "A.png" and "a.png".
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LT(Lower(list[i - 1]), Lower(list[i])) << "list order at " << list[i];
    const std::set<std::string> folder = FolderNames();
    std::vector<std::string> missing, extra;
    for (const std::string& n : list) {
        if (!folder.contains(n)) missing.push_back(n);
    }
    for (const std::string& n : folder) {
        if (std::find(list.begin(), list.end(), n) == list.end()) extra.push_back(n);
    }
    EXPECT_TRUE(missing.empty()) << "not in " << AssetDir() << ": " << Join(missing);
    EXPECT_TRUE(extra.empty()) << "not in the list: " << Join(extra);
}

// Takes each listed picture through three checks in turn: the raw bytes must not decode, the
// unscrambled ones must, and a loose picture must then measure what its name says. The size rule
// is the one in ParseLooseName.
TEST(ResourceFolder, EveryImageUnscramblesDecodesAndHasTheSizeItsNameSays) {
    for (const std::string& name : ResourceList()) {
        if (!name.ends_with(".png") && !name.ends_with(".jpg")) continue;
        SCOPED_TRACE(name);
        const auto plain = ReadResource(name);
        ASSERT_TRUE(plain.has_value());
        // Stored bytes are scrambled: they are not a readable picture as they are.
        const auto stored = ReadFileBytes(AssetDir() + "/" + name);
        // The decoder is chosen by extension, so a refusal here means the bytes are scrambled and
        // not merely that the wrong format was tried.
        EXPECT_FALSE(name.ends_with(".png") ? DecodePng(*stored).has_value()
                                            : DecodeJpeg(*stored).has_value());
        const auto picture = DecodeResource(name);
        ASSERT_TRUE(picture.has_value());
        // A page holds many pictures, and its name is not held to the size rule for loose files;
        // it only has to decode.
        if (IsPage(name)) continue;
        const LooseName parsed = ParseLooseName(name);
        // A negative width is how ParseLooseName reports a name without a size. Only these two
        // pictures may be unsized, so a misspelt size in another name fails here instead of going
        // unmeasured.
        if (parsed.width < 0) {
            EXPECT_TRUE(name == "particle_stars.png" || name == "social.png");
            continue;
        }
        EXPECT_EQ(picture->Width(), parsed.width);
        EXPECT_EQ(picture->Height(), parsed.height);
    }
}

// Transparent pixels of (x, y, w, h) in `b` next to a visible one that do not carry a visible neighbour's
// colour: scaled or premultiplied drawing would blend them in as dark fringes.
int DarkFringePixels(const Bitmap& b, int x0, int y0, int w, int h) {
    int bad = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const Pixel& p = b.At(x, y);
            // Only fully transparent pixels are examined; a partly transparent one counts as
            // visible and serves as a neighbour.
            if (p.a != 0) continue;
            bool visibleNeighbour = false;
            bool sameColor = false;
            // Only the four pixels sharing a side are looked at, so a transparent pixel touching a
            // visible one just at a corner is not counted.
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next) {
                // Neighbours outside the rectangle are left out. On a page they belong to the
                // border or to another picture, and for a whole picture they would lie outside the
                // bitmap.
                if (n[0] < x0 || n[1] < y0 || n[0] >= x0 + w || n[1] >= y0 + h) continue;
                const Pixel& q = b.At(n[0], n[1]);
                if (q.a == 0) continue;
                visibleNeighbour = true;
                // One match is enough: a transparent pixel between a red and a blue one may carry
                // either colour, but black there would be counted as bad.
                sameColor = sameColor || (q.r == p.r && q.g == p.g && q.b == p.b);
            }
            if (visibleNeighbour && !sameColor) ++bad;
        }
    }
    return bad;
}

// As above for a picture at (x, y) of `b`; the oil sheet is checked tile by tile, since its gaps hold the
// extrusions of two different tiles side by side and sampling one tile never reaches past its half.
int DarkFringePixels(const std::string& name, const Bitmap& b, int x, int y, int w, int h) {
    if (name != "oilmap") return DarkFringePixels(b, x, y, w, h);
    // Seven columns would have eight gaps, hence the + 1. The rows follow the same rule with six
    // tiles and seven gaps: a height of 180 + 7 * OIL_GAP gives th = 30.
    const int tw = (w - OIL_GAP * (OIL_COLUMNS + 1)) / OIL_COLUMNS;
    const int th = (h - OIL_GAP * 7) / 6;
    int bad = 0;
    // A tile starts after one gap more than the tiles before it, so column 2 begins at x + 3 *
    // OIL_GAP + 2 * tw. Each tile is checked as a rectangle of its own, which keeps the gaps out
    // of the count.
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < OIL_COLUMNS; ++col)
            bad += DarkFringePixels(b, x + OIL_GAP + col * (tw + OIL_GAP), y + OIL_GAP + row * (th + OIL_GAP),
                                    tw, th);
    }
    return bad;
}

// Works in two passes: loose PNG files as whole pictures, then each list item inside its rectangle
// on the page. JPEG files are left out, having no transparency.
TEST(ResourceFolder, TransparentPixelsCarryTheColorOfTheirVisibleNeighbours) {
    for (const std::string& name : ResourceList()) {
        if (!name.ends_with(".png") || IsPage(name)) continue;
        const auto picture = DecodeResource(name);
        ASSERT_TRUE(picture.has_value()) << name;
        // The short name is passed on so that a loose oil sheet, "oilmap_<w>x<h>.png", arrives as
        // "oilmap" and takes the tile-by-tile path.
        EXPECT_EQ(DarkFringePixels(ParseLooseName(name).shortName, *picture, 0, 0, picture->Width(),
                                   picture->Height()),
                  0)
            << name;
    }
    for (const char* cls : CLASSES) {
        const auto text = ReadResource(std::string(cls) + ".imglist");
        ASSERT_TRUE(text.has_value()) << cls;
        const ParsedList parsed = ParseImageList(std::string(text->begin(), text->end()));
        // Pages are decoded once and kept by name, since many items lie on the same one.
        std::map<std::string, Bitmap> pages;
        for (const std::string& p : parsed.pages) {
            const auto b = DecodeResource(p);
            ASSERT_TRUE(b.has_value()) << p;
            pages[p] = *b;
        }
        for (const ListItem& it : parsed.items)
            EXPECT_EQ(DarkFringePixels(it.name, pages[it.page], it.x, it.y, it.width, it.height), 0)
                << cls << " " << it.name;
    }
}

// Rectangles at least `gap` pixels apart.
bool Apart(const ListItem& a, const ListItem& b, int gap) {
    // One side with enough room is sufficient. With a at x = 10, 20 wide, and a gap of 2, b passes
    // on the right from x = 32 on, whatever its y.
    return a.x + a.width + gap <= b.x || b.x + b.width + gap <= a.x || a.y + a.height + gap <= b.y ||
           b.y + b.height + gap <= a.y;
}

// For each class the list must parse without errors and name the pages that the resource list
// ships, no more and no fewer. Then each item is checked for its margin to the page's edge, its
// distance to the other items and its repeated border, and at the end no page may be left without
// items.
TEST(ResourceFolder, ImageListsPassTheKernelChecksAndNameExactlyTheirShippedPages) {
    const std::vector<std::string> list = ResourceList();
    for (const char* cls : CLASSES) {
        SCOPED_TRACE(cls);
        const auto text = ReadResource(std::string(cls) + ".imglist");
        ASSERT_TRUE(text.has_value());
        const ParsedList parsed = ParseImageList(std::string(text->begin(), text->end()));
        EXPECT_TRUE(parsed.errors.empty()) << Join(parsed.errors);
        std::vector<std::string> shipped;
        for (const std::string& n : list) {
            if (n.starts_with(std::string(cls) + "_page")) shipped.push_back(n);
        }
        std::vector<std::string> named = parsed.pages;
        // The pages come in the order of the image list, the shipped names in that of the resource
        // list. Sorting allows one comparison of whole vectors, which also fails when a page is
        // named twice.
        std::sort(named.begin(), named.end());
        EXPECT_EQ(named, shipped);
        std::map<std::string, Bitmap> pages;
        for (const std::string& p : parsed.pages) {
            const auto b = DecodeResource(p);
            ASSERT_TRUE(b.has_value()) << p;
            pages[p] = *b;
        }
        std::map<std::string, int> perPage;
        for (std::size_t i = 0; i < parsed.items.size(); ++i) {
            const ListItem& it = parsed.items[i];
            const Bitmap& page = pages[it.page];
            ++perPage[it.page];
            // These four checks have to stop the test, because the border loops below read two
            // pixels beyond the item on each side. With x = 2 and d = 2 the column read is 0, the
            // first of the page.
            ASSERT_LE(it.x + it.width + 2, page.Width()) << it.name;
            ASSERT_LE(it.y + it.height + 2, page.Height()) << it.name;
            ASSERT_GE(it.x, 2) << it.name;
            ASSERT_GE(it.y, 2) << it.name;
            // Starting at i + 1 looks at each pair once. Items on different pages may share
            // coordinates, so they are skipped.
            for (std::size_t j = i + 1; j < parsed.items.size(); ++j) {
                if (parsed.items[j].page != it.page) continue;
                EXPECT_TRUE(Apart(it, parsed.items[j], 2)) << it.name << " / " << parsed.items[j].name;
            }
            // The two pixels around an item repeat its edge pixels.
            for (int d = 1; d <= 2; ++d) {
                // Left and right borders, row by row. For x = 10 and a width of 20, columns 9 and
                // 8 must equal column 10, and columns 30 and 31 must equal column 29. The corners
                // outside the item are not compared.
                for (int y = it.y; y < it.y + it.height; ++y) {
                    ASSERT_EQ(page.At(it.x - d, y), page.At(it.x, y)) << it.name;
                    ASSERT_EQ(page.At(it.x + it.width - 1 + d, y), page.At(it.x + it.width - 1, y))
                        << it.name;
                }
                // Top and bottom borders in the same way, column by column.
                for (int x = it.x; x < it.x + it.width; ++x) {
                    ASSERT_EQ(page.At(x, it.y - d), page.At(x, it.y)) << it.name;
                    ASSERT_EQ(page.At(x, it.y + it.height - 1 + d), page.At(x, it.y + it.height - 1))
                        << it.name;
                }
            }
        }
        // Looking up a page that no item named creates a count of 0, so an empty page fails here
        // instead of being passed over.
        for (const std::string& p : parsed.pages)
            EXPECT_GT(perPage[p], 0) << p << " is empty";
    }
}

// What a preload row can be matched against. Sized pictures must agree in name, width and height;
// for unsized ones the name is all there is to compare.
struct ClassImages {
    std::set<std::tuple<std::string, int, int>> sized;  // list items of the class and every sized loose file
    std::set<std::string> unsized;
};

// Gathers the list items of one class and adds the loose files of the whole folder, whichever
// class they were made for. When the list cannot be read, only the loose files remain, and rows
// that need an item of the list then find no match.
ClassImages ImagesFor(const char* cls) {
    ClassImages out;
    const auto text = ReadResource(std::string(cls) + ".imglist");
    if (text) {
        for (const ListItem& it : ParseImageList(std::string(text->begin(), text->end())).items) {
            out.sized.insert({it.name, it.width, it.height});
        }
    }
    for (const std::string& n : ResourceList()) {
        if (!IsLooseImage(n)) continue;
        const LooseName l = ParseLooseName(n);
        if (l.width < 0) {
            out.unsized.insert(l.shortName);
        } else {
            out.sized.insert({l.shortName, l.width, l.height});
        }
    }
    return out;
}

// Looks up each row of the generated preload table among the pictures that its class can use. An
// empty table would let the loop pass without checking anything, hence the assertion before it.
TEST(ResourceFolder, EveryPreloadRowNamesAPictureOfItsOwnClassAtExactlyThatSize) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(CLASSES[k]);
        const ClassImages images = ImagesFor(CLASSES[k]);
        const auto rows = Tintwell::Preload_uni::Rows(LOAD_CLASSES[k]);
        ASSERT_FALSE(rows.empty());
        for (const PreloadImageRow& row : rows) {
            // A row for a picture such as "particle_stars", whose file name has no size, is
            // accepted at whatever size the row gives.
            const bool found =
                images.sized.contains({row.name, row.width, row.height}) || images.unsized.contains(row.name);
            EXPECT_TRUE(found) << row.name << " " << row.width << "x" << row.height;
        }
    }
    // 3 is not among LOAD_CLASSES, and a number without a table must give no rows.
    EXPECT_TRUE(Tintwell::Preload_uni::Rows(3).empty());
}

// The reverse of the test before: there each row needs a picture, here each name needs a row.
// Sizes play no part, so the rows of a class are reduced to a set of names.
TEST(ResourceFolder, EveryImageNameOfTheCodeIsPreloadedInEveryClass) {
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(CLASSES[k]);
        std::set<std::string> preloaded;
        for (const PreloadImageRow& row : Tintwell::Preload_uni::Rows(LOAD_CLASSES[k]))
            preloaded.insert(row.name);
        for (const std::string& name : CodeImageNames())
            EXPECT_TRUE(preloaded.contains(name)) << name;
    }
    // This picture is not in CodeImageNames, so its presence in the folder is checked instead of a
    // preload row.
    EXPECT_TRUE(FolderNames().contains("social.png"));
}

// Reads the previews folder of the build, beside the assets and not among them. Board previews are
// counted by the start of their names, "preview_320x480_cell" for instance, so the cell size
// itself need not be known here.
TEST(ResourceFolder, PreviewsForLookingAtExistForEveryClass) {
    const std::string dir = std::string(KIV_BINARY_DIR) + "/previews/";
    for (const char* cls : CLASSES) {
        SCOPED_TRACE(cls);
        int boards = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().filename().string().starts_with(std::string("preview_") + cls + "_cell"))
                ++boards;
        }
        EXPECT_EQ(boards, 2) << "a board preview per cell size";
        // An absent file reaches the decoder as empty bytes, so the optional is never dereferenced
        // while it holds nothing.
        EXPECT_TRUE(
            DecodePng(ReadFileBytes(dir + "contact_" + cls + ".png").value_or(std::vector<std::uint8_t>{})));
        EXPECT_TRUE(
            DecodePng(ReadFileBytes(dir + "panels_" + cls + ".png").value_or(std::vector<std::uint8_t>{})));
    }
}

// A decoded sound. Channel c of frame i is at samples[i * channels + c], so the number of frames
// is samples.size() / channels.
struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved
};

// Decodes a whole file into memory. It opens the path directly instead of going through
// ReadResource, so the sounds must lie in the folder as plain Ogg Vorbis. Once the file is open,
// each way out calls ov_clear, which frees the decoder and closes the file.
std::optional<Decoded> DecodeOgg(const std::string& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    Decoded out;
    // The info belongs to the decoder and goes with ov_clear, so its two values are copied out
    // now.
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the number of frames, not of samples: up to 4096 for each channel, with pcm[c]
        // pointing at channel c. The buffers are the decoder's own, so they are copied before the
        // next call.
        const long n = ov_read_float(&file, &pcm, 4096, &section);
        // Negative values report an error or a gap in the data. Playback could go on after a gap,
        // but a shipped file must have none, so the whole decode fails.
        if (n < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < out.channels; ++c)
                out.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return out;
}

// The largest distance from silence in either direction: 0.2 and -0.7 give 0.7, and no samples
// give 0.
float Peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

// Effects are measured first because the music is judged against the quietest of them: with a
// weakest peak of 0.8, each song must peak below 0.56 and above 0.1. A louder song or a softer
// effect can therefore fail the test without its own file having changed since.
TEST(ResourceFolder, EffectsAreShortMonoAndLoudMusicLoopsWholeBarsAndQuieter) {
    float quietestEffect = 1;
    // Maps a song's file name to the length its loop should have. It also tells music from
    // effects, as any other .ogg in the list is treated as an effect.
    std::map<std::string, int> songFrames;
    for (const Sound::SongInfo& s : Sound::Songs())
        songFrames[std::string(s.name) + ".ogg"] = static_cast<int>(Sound::LoopFrames(s));
    ASSERT_EQ(songFrames.size(), 5u);
    int effects = 0;
    for (const std::string& name : ResourceList()) {
        if (!name.ends_with(".ogg") || songFrames.contains(name)) continue;
        SCOPED_TRACE(name);
        const auto d = DecodeOgg(AssetDir() + "/" + name);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->channels, 1);
        EXPECT_EQ(d->rate, 44100);
        // The number of samples is the number of frames only because effects have one channel. At
        // 44100 Hz the lower limit of 0.025 s is just over 1102 samples.
        const double seconds = static_cast<double>(d->samples.size()) / 44100;
        EXPECT_GT(seconds, 0.025);
        EXPECT_LT(seconds, 3.0);
        // Sound starts at once: something audible in the first 5 ms.
        EXPECT_GT(Peak(std::vector<float>(d->samples.begin(), d->samples.begin() + 220)), 0.01f);
        quietestEffect = std::min(quietestEffect, Peak(d->samples));
        ++effects;
    }
    EXPECT_EQ(effects, 14);
    for (const auto& [name, frames] : songFrames) {
        SCOPED_TRACE(name);
        const auto d = DecodeOgg(AssetDir() + "/" + name);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->channels, 2);
        // Stereo samples are interleaved, so half their number is the number of frames. It must
        // match exactly, since one frame more or less would shift each repeat of the loop.
        EXPECT_EQ(static_cast<int>(d->samples.size() / 2), frames);
        EXPECT_GT(frames / 44100.0, 45.0);
        EXPECT_LT(Peak(d->samples), quietestEffect * 0.7f);
        EXPECT_GT(Peak(d->samples), 0.1f);
        // The seam: the last frame leads into the first without a jump.
        const std::size_t n = d->samples.size();
        // The last frame is at n - 2 and n - 1, the first at 0 and 1, so left is compared with
        // left here and right with right on the next line.
        EXPECT_LT(std::abs(d->samples[n - 2] - d->samples[0]), 0.05f);
        EXPECT_LT(std::abs(d->samples[n - 1] - d->samples[1]), 0.05f);
    }
}

}  // namespace
}  // namespace Tintwell::Art::Testing
