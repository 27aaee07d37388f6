// The level grid of one pack: a tile per level showing it unsolved, solved with one to three stars, locked,
// or as the saved game's level; an open tile opens the play screen, the saved game's tile continues that
// game, a locked tile does nothing. Opened from the pack list with the pack set in `package`.
#pragma once

#include "KIV_AppNavigationScene.h"
#include "KIV_Array.h"
#include "KIV_Clickable.h"
#include "KIV_Font.h"
#include "KIV_Image.h"
#include "KIV_Package.h"
#include "KIV_Ptr.h"
#include "KIV_Scroller.h"
#include "KIV_Solid.h"
#include "KIV_Sprite.h"

namespace Tintwell {

class PuzzleListScene : public AppNavigationScene {
public:
    static constexpr int METHOD_ITEM_TOUCHED = 1052;
    static constexpr int METHOD_ITEM_PRESSED = 1053;
    static constexpr int METHOD_ITEM_CLICKED = 1054;

    // What a click on a tile does.
    static constexpr int ACTION_CONTINUE = 0;  // the saved game's level: continues that game
    static constexpr int ACTION_REPLAY = 1;    // a solved level: starts it anew
    static constexpr int ACTION_START = 2;     // an open unsolved level: starts it
    static constexpr int ACTION_LOCKED = 3;    // nothing

    // A tile's edge is this share of the screen base; each column takes 1.1 tiles at least.
    static constexpr double TILE_SCREEN_SHARE = 1.0 / 6;
    static constexpr double COLUMN_TILES = 1.1;
    static constexpr double NUMBER_FONT_SCALE = 1.5;
    // Over a star picture the number stands in the tile's upper three quarters.
    static constexpr double NUMBER_BOTTOM_MARGIN = -0.25;
    static constexpr double PLATE_SCALE = 1.1;
    static constexpr double GLOW_SCALE = 1.4;
    static constexpr int PLATE_Z = 0;
    static constexpr int PICTURE_Z = 1;
    static constexpr int NUMBER_Z = 3;
    static constexpr int GLOW_Z = 1000;

    // The pack the next grid shows; set by the pack list before it opens the grid.
    static Kiv::Ptr<Package> package;
    static void _KivInitClass();

    explicit PuzzleListScene(Kiv::Visual* parent);

    void OnSceneInit() override;
    void OnSceneUpdateLayout() override;
    bool InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) override;
    // The ordinary background again, then back: by the bar's back button and by the back key alike.
    bool Back() override;

    // --- The grid: columns and the gap around the tiles, for a width and a tile width ---
    // At least one column, however narrow the width.
    static int ColumnCount(double width, double tileWidth);
    // Never negative: in a width narrower than one tile the tile starts at the left edge.
    static double Gap(double width, double tileWidth, int columns);

    // --- Parts ---
    int GetTileCount() const { return tiles->GetCount(); }
    Kiv::Clickable* GetTile(int i) const { return tiles->GetAt(i); }
    int GetTileAction(int i) const { return tileActions->GetAt(i); }
    Kiv::Scroller* GetScroller() const { return scroller; }
    Kiv::Layer* GetContent() const { return content; }
    // Null until the first press.
    Kiv::Solid* GetHighlightPlate() const { return plate; }
    Kiv::Sprite* GetHighlightGlow() const { return glow; }

private:
    // One tile per level, walking the pack in order.
    void CreateTiles();
    void LoadPictures(double side);
    // What a level's tile does; open tells whether the next unsolved level is open, and is updated.
    int ChooseAction(int stars, bool current, bool* open) const;
    Kiv::Image* TilePicture(int stars, int action) const;
    Kiv::Clickable* CreateTile(int i, double side, Kiv::Image* picture, bool numbered, bool overStars);
    void ItemTouchedProc(int i);
    void ItemPressedProc(int i);
    void ItemClickedProc(int i);
    void CreateHighlight();

    Kiv::Ptr<Kiv::Scroller> scroller;
    Kiv::Ptr<Kiv::Layer> content;
    Kiv::Ptr<Kiv::Array<Kiv::Clickable*>> tiles;
    Kiv::Ptr<Kiv::Array<int>> tileActions;
    Kiv::Ptr<Kiv::Solid> plate;
    Kiv::Ptr<Kiv::Sprite> glow;
    Kiv::Ptr<Kiv::Font> numberFont;
    Kiv::Ptr<Kiv::Array<Kiv::Image*>> starPictures;  // 1 … 3 stars at 0 … 2
    Kiv::Ptr<Kiv::Image> unsolvedPicture;
    Kiv::Ptr<Kiv::Image> lockedPicture;
};

}  // namespace Tintwell
