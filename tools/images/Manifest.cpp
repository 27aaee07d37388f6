/*
 * Holds the table of pictures to paint: each entry joins a name, a painter that takes a width and
 * height, and a function that works out the sizes for a resolution class. BuildManifest fills the
 * table once through Add and a few local helpers, and Manifest hands out that single copy. Sizes
 * are computed only when an entry's variants function is called with a class, so one table serves
 * every class. PreloadRows does this for one class and then appends the common pictures marked for
 * preloading, whose sizes are fixed.
 */
#include "Manifest.h"

#include "OilArt.h"
#include "Painters.h"

namespace Tintwell::Art {

// Name and size make up the file name, as in "logo_1024x324.png". Every storage kind except
// LooseJpg gets the .png ending.
std::string Variant::LooseFileName(const std::string& name) const {
    std::string file = name;
    file += '_';
    file += std::to_string(width);
    file += 'x';
    file += std::to_string(height);
    file += storage == Storage::LooseJpg ? ".jpg" : ".png";
    return file;
}

namespace {

using Variants = std::vector<Variant>;
using Painter = std::function<Bitmap(int, int)>;

// The class numbers do not follow size: the tables of loose files run 6, 1, 2, 7 from smallest to
// largest. Compare them for equality, not with less or greater.
bool IsLargest(const ResolutionClass& rc) {
    return rc.loadClass == 7;
}

Variants Square(double side) {
    return {{Round(side), Round(side)}};
}
Variants Box(double w, double h) {
    return {{Round(w), Round(h)}};
}
// Width w, height from the aspect w : h.
Variants Aspect(double w, double aspect) {
    // An aspect below 1 gives an upright picture: w = 96 with aspect 0.5 is 96x192. The height
    // comes from the unrounded width.
    return {{Round(w), Round(w / aspect)}};
}

// The loose files of the resource list, by class: their names fix their sizes.
Variants LooseByClass(const ResolutionClass& rc, Storage storage, const int (&w)[4], const int (&h)[4]) {
    // Picks the column for classes 6, 1 and 2, and the last one for every other class. With the
    // loading bar's tables, class 1 gives 288x13.
    const int index = rc.loadClass == 6 ? 0 : rc.loadClass == 1 ? 1 : rc.loadClass == 2 ? 2 : 3;
    return {{w[index], h[index], storage}};
}

Variants Backdrop(const ResolutionClass& rc) {
    // The largest class has no file of its own: it is drawn from the 960 picture scaled up.
    if (IsLargest(rc)) return {{960, 960, Storage::Reused}};
    // Any class other than 6 and 1 gets 960 here, the size that the largest class refers to as
    // Reused.
    const int side = rc.loadClass == 6 ? 360 : rc.loadClass == 1 ? 480 : 960;
    return {{side, side, Storage::LooseJpg}};
}

// One sheet for each cell size, with tiles of half a cell rounded down, the same halving that the
// board previews use. The oilmap painter in BuildManifest gets its tile size back from the height
// as (h - 7 * OIL_GAP) / 6, for six rows and seven gaps, so a change to the sheet's layout has to
// be made there too.
Variants OilMapVariants(const ResolutionClass& rc) {
    const Storage s = IsLargest(rc) ? Storage::LoosePng : Storage::ListItem;
    Variants v;
    for (int c : {rc.cell6, rc.cell8})
        v.push_back({OilMapWidth(c / 2), OilMapHeight(c / 2), s});
    return v;
}

// Each sheet is a row of eight square tiles, hence 1664 = 8 * 208 and 1248 = 8 * 156.
Variants BlicksVariants(const ResolutionClass& rc) {
    // The resource list fixes the largest class's second sheet at a 156 cell.
    if (IsLargest(rc)) return {{1664, 208, Storage::LoosePng}, {1248, 156, Storage::LoosePng}};
    return {{8 * rc.cell6, rc.cell6}, {8 * rc.cell8, rc.cell8}};
}

// A row of square tiles, one sheet for each cell size. With quarter set, the tile is half the cell
// rounded down: across = 8 and a cell of 81 give 320x40.
Variants PerCell(const ResolutionClass& rc, int across, bool quarter) {
    Variants v;
    for (int c : {rc.cell6, rc.cell8}) {
        const int t = quarter ? c / 2 : c;
        v.push_back({across * t, t});
    }
    return v;
}

// Half a cell on the board, half a colour button on the play screen.
Variants SymbolVariants(const ResolutionClass& rc) {
    Variants v;
    for (double side : {0.5 * rc.cell6, 0.5 * rc.cell8, 0.5 * rc.MediumButton()}) {
        // The tile is rounded before it is multiplied, so the sheet is exactly six whole tiles
        // wide and each tile starts on a full pixel.
        const int t = Round(side);
        v.push_back({6 * t, t});
    }
    return v;
}

Variants SourceMarkerVariants(const ResolutionClass& rc) {
    Variants v;
    for (int c : {rc.cell6, rc.cell8, rc.cell12}) {
        // The height is taken from the rounded width, so a cell of 84 gives 42x60. This picture
        // has a third size for cell12, which the board sheets lack.
        const int w = Round(0.5 * c);
        v.push_back({w, Round(w / 0.7)});
    }
    return v;
}

// Two sizes: the height of a text line, and three times that.
Variants StarVariants(const ResolutionClass& rc) {
    const int t = Round(rc.TextHeight());
    return {{t, t}, {3 * t, 3 * t}};
}

// Accepts only plain functions of width and height. Painters that need a colour, look or other
// choice are wrapped in a lambda instead.
Painter Fixed(Bitmap (*f)(int, int)) {
    return f;
}

// Stores both functions without calling them, and does not check whether the name is already in
// the table.
void Add(std::vector<ImageEntry>& m, std::string name, Painter paint,
         std::function<Variants(const ResolutionClass&)> variants) {
    m.push_back({std::move(name), std::move(paint), std::move(variants)});
}

std::vector<ImageEntry> BuildManifest() {
    // The order of the Add calls is the order of the table and so of the rows from PreloadRows.
    // The stored lambdas outlive this function, so whatever they use from it has to be captured by
    // value.
    std::vector<ImageEntry> m;
    // Backgrounds.
    Add(m, "bk", Fixed(PaintDusk), Backdrop);
    Add(m, "bk_atlantida", Fixed(PaintUnderwater), Backdrop);
    // Board sheets.
    Add(
        m, "oilmap", [](int, int h) { return PaintOilMap((h - 7 * OIL_GAP) / 6); }, OilMapVariants);
    // The painters of tile rows use only the height, which is the tile size. The matching size
    // function must therefore keep the width at the right multiple of it.
    Add(
        m, "blicks", [](int, int h) { return PaintBlicks(h); }, BlicksVariants);
    Add(
        m, "blickssm", [](int, int h) { return PaintBlicksSmall(h); },
        [](const ResolutionClass& rc) { return PerCell(rc, 8, true); });
    Add(
        m, "single_balls", [](int, int h) { return PaintSingleBalls(h); },
        [](const ResolutionClass& rc) { return PerCell(rc, 6, false); });
    Add(
        m, "color_symbols", [](int, int h) { return PaintColorSymbols(h); }, SymbolVariants);
    Add(m, "srccell", Fixed(PaintSourceMarker), SourceMarkerVariants);
    // Play screen.
    Add(m, "tube", Fixed(PaintTube), [](const ResolutionClass& rc) { return Aspect(1.2 * rc.cell6, 0.5); });
    Add(m, "hand", Fixed(PaintHand),
        [](const ResolutionClass& rc) { return Box(0.8 * rc.MediumButton(), rc.MediumButton()); });
    // Dividing by 1 / 1.2 makes the height 1.2 times the width.
    Add(m, "steptip", Fixed(PaintStepTip),
        [](const ResolutionClass& rc) { return Aspect(0.3 * rc.MediumButton(), 1 / 1.2); });
    Add(
        m, "userstar", [](int w, int h) { return PaintStar(w, h, true); }, StarVariants);
    Add(
        m, "userstar_grey", [](int w, int h) { return PaintStar(w, h, false); }, StarVariants);
    // The position in this list is the colour index handed to PaintColorButton, so moving a name
    // would give it another colour's picture. Each colour gets a normal and a pressed entry.
    const char* colors[6] = {"blue", "red", "green", "yellow", "cyan", "magenta"};
    for (int i = 0; i < 6; ++i) {
        for (Look look : {Look::Normal, Look::Pressed}) {
            const std::string suffix = look == Look::Normal ? "_normal" : "_pressed";
            Add(
                m, std::string("button_") + colors[i] + suffix,
                [i, look](int w, int h) { return PaintColorButton(w, h, i, look); },
                [](const ResolutionClass& rc) { return Square(rc.MediumButton()); });
        }
    }
    // The reference to m is used only while the table is being built; the two inner lambdas are
    // stored, so they hold copies of which and side.
    auto icon = [&m](std::string name, Icon which, std::function<double(const ResolutionClass&)> side) {
        Add(
            m, std::move(name), [which](int w, int h) { return PaintIcon(w, h, which); },
            [side](const ResolutionClass& rc) { return Square(side(rc)); });
    };
    icon("button_help", Icon::Help, [](const ResolutionClass& rc) { return 0.6 * rc.MediumButton(); });
    icon("button_undo", Icon::Undo, [](const ResolutionClass& rc) { return 0.6 * rc.MediumButton(); });
    icon("button_redo", Icon::Redo, [](const ResolutionClass& rc) { return 0.6 * rc.MediumButton(); });
    icon("down_arrow", Icon::DownArrow, [](const ResolutionClass& rc) { return 0.4 * rc.MediumButton(); });
    icon("button_info", Icon::Info, [](const ResolutionClass& rc) { return 0.6 * rc.LargeButton(); });
    icon("button_stat", Icon::Stats, [](const ResolutionClass& rc) { return 0.6 * rc.LargeButton(); });
    // Follows the larger of the two measures: with a Comfort of 44 and a MediumButton of 50 it is
    // max(44, 40) = 44, so the side is 26.4 before rounding.
    icon("back", Icon::Back,
         [](const ResolutionClass& rc) { return 0.6 * std::max(rc.Comfort(), 0.8 * rc.MediumButton()); });
    icon("button_facebook", Icon::Share, [](const ResolutionClass& rc) { return 0.9 * rc.LargeButton(); });
    icon("button_twitter", Icon::Speech, [](const ResolutionClass& rc) { return 0.9 * rc.LargeButton(); });
    icon("gamecenter", Icon::Trophy, [](const ResolutionClass& rc) { return 0.25 * rc.Base(); });
    Add(
        m, "right_arrow", [](int w, int h) { return PaintIcon(w, h, Icon::RightArrow); },
        [](const ResolutionClass& rc) { return Box(0.6 * rc.TextHeight(), rc.TextHeight()); });
    // 1.4 times the side of a colour button, so when centred on one it reaches out by 0.2 of that
    // side all round.
    Add(m, "button_circle_selected", Fixed(PaintCircleSelected),
        [](const ResolutionClass& rc) { return Square(1.4 * rc.MediumButton()); });
    // Buttons.
    for (Look look : {Look::Normal, Look::Pressed}) {
        // Both looks of a button use the same size function, so one can replace the other in
        // place.
        const std::string s = look == Look::Normal ? "_normal" : "_pressed";
        Add(
            m, "button_circle" + s, [look](int w, int h) { return PaintCircleButton(w, h, look); },
            [](const ResolutionClass& rc) { return Square(rc.LargeButton()); });
        Add(
            m, "button_rect" + s, [look](int w, int h) { return PaintRectButton(w, h, look); },
            [](const ResolutionClass& rc) { return Box(6 * rc.LargeButton(), rc.LargeButton()); });
        Add(
            m, "button_nav" + s, [look](int w, int h) { return PaintNavButton(w, h, look); },
            [](const ResolutionClass& rc) { return Box(2.5 * rc.NavButton(), rc.NavButton()); });
        Add(
            m, "button_rate" + s, [look](int w, int h) { return PaintRateButton(w, h, look); },
            [](const ResolutionClass& rc) { return Box(4.5 * rc.MediumButton(), rc.MediumButton()); });
        Add(
            m, "button_sq" + s, [look](int w, int h) { return PaintSquareButton(w, h, look); },
            [](const ResolutionClass& rc) { return Square(0.9 * rc.LargeButton()); });
        Add(
            m, "slider_thumb" + s, [look](int w, int h) { return PaintSliderThumb(w, h, look); },
            [](const ResolutionClass& rc) { return Box(rc.Comfort() / 2, rc.Comfort()); });
    }
    // Bars.
    auto bar = [](const ResolutionClass& rc) {
        // The width comes from the rounded height, so h = 20 gives 250x20. Panel and indicator
        // share this function and so match pixel for pixel.
        const int h = Round(0.7 * rc.TextHeight());
        return Variants{{Round(12.5 * h), h}};
    };
    Add(m, "progress_panel", Fixed(PaintTrough), bar);
    Add(m, "progress_indicator", Fixed(PaintGoldFill), bar);
    // The columns are in the order LooseByClass picks them: class 6, 1, 2, then the rest.
    const int loadingW[4] = {216, 288, 576, 1152};
    const int loadingH[4] = {10, 13, 27, 54};
    // Captures copies of the tables, as the lambda is called long after these local arrays are
    // gone.
    auto loading = [loadingW, loadingH](const ResolutionClass& rc) {
        return LooseByClass(rc, Storage::LoosePng, loadingW, loadingH);
    };
    Add(m, "preload_progress_panel", Fixed(PaintLoadingTrough), loading);
    Add(m, "preload_progress_indicator", Fixed(PaintLoadingFill), loading);
    Add(m, "slider", Fixed(PaintSliderTrack), [](const ResolutionClass& rc) {
        const int h = Round(0.25 * rc.Comfort());
        return Variants{{3 * h, h}};
    });
    // Panels.
    Add(m, "msgbox", Fixed(PaintMessagePanel),
        [](const ResolutionClass& rc) { return Square(3 * rc.Indent()); });
    Add(m, "msgboxcool", Fixed(PaintFestivePanel),
        [](const ResolutionClass& rc) { return Square(4.5 * rc.Indent()); });
    Add(m, "logobar", Fixed(PaintLogoBar), [](const ResolutionClass& rc) {
        // The largest class has a loose file of fixed size; the others span the full screen width
        // in the same 1280 : 275 shape.
        if (IsLargest(rc)) return Variants{{1280, 275, Storage::LoosePng}};
        return Aspect(rc.width, 1280.0 / 275.0);
    });
    Add(m, "navbar", Fixed(PaintNavBar),
        [](const ResolutionClass& rc) { return Box(rc.width, rc.NavButton()); });
    // The side is scale times 4.5 minimal indents, so a scale of 1 is the ordinary card.
    auto card = [&m](std::string name, Card which, double scale) {
        Add(
            m, std::move(name), [which](int w, int h) { return PaintCard(w, h, which); },
            [scale](const ResolutionClass& rc) { return Square(scale * 4.5 * rc.MinIndent()); });
    };
    card("whitepanel_normal", Card::Normal, 1);
    card("whitepanel_pressed", Card::Pressed, 1);
    card("whitepanel_disabled", Card::Disabled, 1);
    card("whitepanel_header", Card::Header, 1);
    card("whitepanel_header_top", Card::HeaderTop, 1);
    // The Atlantis rows split at 9%: sized so that 9% is the ordinary card's third.
    card("whitepanel_atlantida", Card::Atlantis, 0.33 / 0.09);
    // With a MinIndent of 10 the ordinary card is 45 wide and 0.33 of it is 14.85; this scale
    // gives 165, and 9% of that is 14.85 too. The pressed card needs the same scale as the normal
    // one to fit the same split.
    card("whitepanel_atlantida_pressed", Card::AtlantisPressed, 0.33 / 0.09);
    // Home and loading.
    Add(m, "logo", Fixed(PaintLogo), [](const ResolutionClass& rc) {
        if (IsLargest(rc)) return Variants{{1024, 324, Storage::LoosePng}};
        return Aspect(0.8 * rc.width, 1024.0 / 324.0);
    });
    Add(m, "logodrops", Fixed(PaintLogoDrops), [](const ResolutionClass& rc) {
        // Repeats the width of the "logo" entry, including its rounding, so the drops stay in
        // proportion to the logo. If that entry's width changes, this has to follow.
        const double logoWidth = IsLargest(rc) ? 1024 : Round(0.8 * rc.width);
        return Aspect(0.849 * logoWidth, 9.0);
    });
    Add(m, "highlight", Fixed(PaintHighlight),
        [](const ResolutionClass& rc) { return Square(1.4 * rc.LevelTile()); });
    Add(m, "news_arrow", Fixed(PaintNewsArrow),
        [](const ResolutionClass& rc) { return Square(rc.LevelTile()); });
    const int emblemW[4] = {150, 200, 400, 800};
    const int emblemH[4] = {88, 118, 236, 472};
    Add(m, "preload", Fixed(PaintEmblem), [emblemW, emblemH](const ResolutionClass& rc) {
        return LooseByClass(rc, Storage::LoosePng, emblemW, emblemH);
    });
    Add(m, "starlight", Fixed(PaintStarLight),
        [](const ResolutionClass& rc) { return Square(3 * rc.TextHeight()); });
    // Level selection.
    const std::pair<const char*, Tile> tiles[5] = {{"puzzle_unsolved", Tile::Unsolved},
                                                   {"puzzle_solved_1star", Tile::OneStar},
                                                   {"puzzle_solved_2star", Tile::TwoStars},
                                                   {"puzzle_solved_3star", Tile::ThreeStars},
                                                   {"puzzle_locked", Tile::Locked}};
    for (const auto& tile : tiles) {
        // Copied out of the pair, because the stored lambda must not refer to the local tiles
        // array.
        const Tile which = tile.second;
        Add(
            m, tile.first, [which](int w, int h) { return PaintLevelTile(w, h, which); },
            [](const ResolutionClass& rc) { return Square(rc.LevelTile()); });
    }
    // Celebrations and decor.
    Add(m, "allpacks_body", Fixed(PaintTrophy),
        [](const ResolutionClass& rc) { return Square(0.5 * rc.width); });
    Add(m, "allpacks_ribbon", Fixed(PaintRibbon),
        [](const ResolutionClass& rc) { return Aspect(0.5 * rc.width, 4.0); });
    Add(m, "allstars", Fixed(PaintAllStars),
        [](const ResolutionClass& rc) { return Square(0.5 * rc.width); });
    // The three derrick parts share one base measure, 0.4 of the screen height. For a height of
    // 1000 the base is 300x400, the beam 600 wide (twice the base) and the pail 96x480.
    Add(m, "derrick_base", Fixed(PaintDerrickBase),
        [](const ResolutionClass& rc) { return Box(0.75 * 0.4 * rc.height, 0.4 * rc.height); });
    Add(m, "derrick_motor", Fixed(PaintDerrickBeam),
        [](const ResolutionClass& rc) { return Aspect(2 * 0.75 * 0.4 * rc.height, 14.0); });
    Add(m, "derrick_pail", Fixed(PaintDerrickPail),
        [](const ResolutionClass& rc) { return Box(1.2 * 0.4 * rc.height / 5, 1.2 * 0.4 * rc.height); });
    // One size function for the lock pictures and the check mark, a twelfth of the base measure.
    auto small = [](const ResolutionClass& rc) { return Square(rc.Base() / 12); };
    Add(
        m, "lock", [](int w, int h) { return PaintLock(w, h, true); }, small);
    Add(
        m, "lockgrey", [](int w, int h) { return PaintLock(w, h, false); }, small);
    Add(m, "green_mark", Fixed(PaintCheckMark), small);
    return m;
}

}  // namespace

// Built on the first call; later calls return the same table, so references to its entries stay
// valid.
const std::vector<ImageEntry>& Manifest() {
    static const std::vector<ImageEntry> manifest = BuildManifest();
    return manifest;
}

// These sizes do not depend on the resolution class. The last value tells whether PreloadRows
// lists the picture.
const std::vector<CommonImage>& CommonImages() {
    static const std::vector<CommonImage> images = {
        {"particle_stars", 128, 128, PaintParticleStar, true},
        {"social", 256, 256, PaintSocial, false},
    };
    return images;
}

// One row for each size, so a name can come up several times: "srccell" gives three rows. The
// storage kind is not looked at, so loose and reused pictures are listed as well.
std::vector<PreloadRow> PreloadRows(const ResolutionClass& rc) {
    std::vector<PreloadRow> rows;
    for (const ImageEntry& e : Manifest()) {
        for (const Variant& v : e.variants(rc))
            rows.push_back({e.name, v.width, v.height});
    }
    for (const CommonImage& c : CommonImages()) {
        // Of the two common pictures only "particle_stars" passes, with the same row for every
        // class.
        if (c.preloaded) rows.push_back({c.name, c.width, c.height});
    }
    return rows;
}

}  // namespace Tintwell::Art
