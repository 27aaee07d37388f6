/*
 * Builds the tile grid of the pack held in the static package, places it in as many columns as
 * fit, and turns touches, presses and clicks into a sound, a highlight and the play screen.
 * CreateTiles settles each tile's action once while walking the levels in order; tiles,
 * tileActions and the tile ids share the level's index, so a click looks its action up. The layout
 * moves the tiles but keeps the size they were created with. A single plate and glow pair serves
 * the whole grid and moves to the pressed tile.
 */
#include "KIV_PuzzleListScene.h"

#include <algorithm>
#include <cmath>

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_Audio.h"
#include "KIV_Color.h"
#include "KIV_Config.h"
#include "KIV_GameScene.h"
#include "KIV_ImageBase.h"
#include "KIV_Integer.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_Library.h"
#include "KIV_MainWindow.h"
#include "KIV_ObjectCast.h"
#include "KIV_PackageManager.h"
#include "KIV_SkinManager.h"
#include "KIV_StyledText.h"

namespace Tintwell {

KIV_REGISTER_CLASS(PuzzleListScene, Kiv::KIV_INIT_LEVEL_DEFAULT);

Kiv::Ptr<Package> PuzzleListScene::package;

// Starts the class without a pack; one has to be set before a grid is initialised.
void PuzzleListScene::_KivInitClass() {
    package = nullptr;
}

namespace {

bool IsAtlantida(Package* package) {
    return package->GetName()->Equals(Kiv::Str::Create(PackageManager::ATLANTIDA_PACKAGE));
}

}  // namespace

PuzzleListScene::PuzzleListScene(Kiv::Visual* parent)
    : AppNavigationScene(parent),
      tiles(new Kiv::Array<Kiv::Clickable*>()),
      tileActions(new Kiv::Array<int>()),
      starPictures(new Kiv::Array<Kiv::Image*>()) {}

void PuzzleListScene::OnSceneInit() {
    KIV_ASSERT(package != nullptr);
    CreateNavigationBar(package->GetDisplayName(), OnGetBackButtonTitle());
    // The background belongs to the main window and not to this scene, so it stays changed until
    // Back puts the ordinary one in place.
    if (IsAtlantida(package)) MainWindow::Shared()->ChangeBackground(AppConst::IMAGE_BK_ATLANTIDA);
    scroller = new Kiv::Scroller(this);
    scroller->SetInteractiveHorzScroll(false);
    scroller->SetScrollEnterDelay(AppConst::LISTSCROLL_ENTER_DELAY);
    AddLayer(scroller, 0);
    content = new Kiv::Layer(this);
    CreateTiles();
}

// The side is rounded up, 106.7 to 107, so that the picture asked for is not smaller than the
// tile. The names run from one star to three, which is why TilePicture can index them by stars -
// 1.
void PuzzleListScene::LoadPictures(double side) {
    int pixels = static_cast<int>(std::ceil(side));
    for (Kiv::Str* name :
         {AppConst::IMAGE_PUZZLE_SOLVED_1STAR.Get(), AppConst::IMAGE_PUZZLE_SOLVED_2STAR.Get(),
          AppConst::IMAGE_PUZZLE_SOLVED_3STAR.Get()})
        starPictures->Add(Kiv::ImageBase::LoadBestMatch(name, pixels, pixels));
    unsolvedPicture = Kiv::ImageBase::LoadBestMatch(AppConst::IMAGE_PUZZLE_UNSOLVED, pixels, pixels);
    lockedPicture = Kiv::ImageBase::LoadBestMatch(AppConst::IMAGE_PUZZLE_LOCKED, pixels, pixels);
}

// In a sequential pack with stars 1, 0, 0, 2, 0 and no saved game the tiles become replay, start,
// locked, replay, start: a solved level opens the one after it, and the first unsolved level uses
// that opening up. In other packs open begins true and stays true, so no level is locked.
int PuzzleListScene::ChooseAction(int stars, bool current, bool* open) const {
    if (stars > 0) {
        *open = true;
        return current ? ACTION_CONTINUE : ACTION_REPLAY;
    }
    // Tested before the lock, so the saved game can be continued even when the levels before it
    // are unsolved. In a sequential pack it also closes the level after it.
    if (current) {
        *open = !package->IsSequential();
        return ACTION_CONTINUE;
    }
    if (!*open) return ACTION_LOCKED;
    if (package->IsSequential()) *open = false;
    return ACTION_START;
}

Kiv::Image* PuzzleListScene::TilePicture(int stars, int action) const {
    KIV_ASSERT(stars >= 0 && stars <= 3);
    if (stars > 0) return starPictures->GetAt(stars - 1);
    return action == ACTION_LOCKED ? lockedPicture.Get() : unsolvedPicture.Get();
}

void PuzzleListScene::CreateTiles() {
    double side = GetScreenBase() * TILE_SCREEN_SHARE;
    LoadPictures(side);
    // One enlarged copy shared by all number labels; it has to exist before the first CreateTile.
    numberFont = SkinManager::fontButton->Copy(NUMBER_FONT_SCALE);
    PuzzleWithState* saved = Config::Shared()->GetCurGame();
    Puzzle* savedLevel = saved ? saved->GetPuzzle() : nullptr;
    bool open = true;
    for (int i = 0; i < package->GetCount(); ++i) {
        // Set again for each level, so with this flag no tile comes out locked.
        if (AppConst::ALLOW_ALL_PUZZLES) open = true;
        int stars = package->GetPuzzleStars(i);
        // Packs are known by their names.
        bool current = savedLevel && savedLevel->GetPackage() && savedLevel->GetPackNumber() == i &&
                       savedLevel->GetPackage()->GetName()->Equals(package->GetName());
        int action = ChooseAction(stars, current, &open);
        Kiv::Clickable* tile =
            CreateTile(i, side, TilePicture(stars, action), action != ACTION_LOCKED, stars > 0);
        tile->SetEnabledFlag(action != ACTION_LOCKED);
        content->AddLayer(tile, i);
        tiles->Add(tile);
        tileActions->Add(action);
    }
}

Kiv::Clickable* PuzzleListScene::CreateTile(int i, double side, Kiv::Image* picture, bool numbered,
                                            bool overStars) {
    Kiv::Clickable* tile = new Kiv::Clickable(this);
    tile->SetSize(side, side);
    tile->SetId(i);
    // The tiles belong to the scene's content, so their delegators refer back to the scene weakly.
    tile->SetTouchDelegator(Kiv::Ptr<Kiv::Delegator>(CreateWeakDelegator(METHOD_ITEM_TOUCHED)));
    tile->SetPressDelegator(Kiv::Ptr<Kiv::Delegator>(CreateWeakDelegator(METHOD_ITEM_PRESSED)));
    tile->SetClickDelegator(Kiv::Ptr<Kiv::Delegator>(CreateWeakDelegator(METHOD_ITEM_CLICKED)));
    Kiv::Sprite* sprite = Kiv::Sprite::Create(tile, picture);
    sprite->AdjustSizeForWidth(side);
    sprite->SetParentAlignment(ALIGN_CENTER);
    tile->AddLayer(sprite, PICTURE_Z);
    // A locked tile ends here with its picture alone.
    if (!numbered) return tile;
    Kiv::StyledText* number = new Kiv::StyledText(tile);
    number->SetStyle(SkinManager::styleButton);
    number->SetFont(numberFont);
    number->SetText(Kiv::Str::Create(Kiv::FormatInteger(i + 1)));
    number->SetParentAlignment(ALIGN_CENTER);
    if (overStars) number->SetBottomMargin(NUMBER_BOTTOM_MARGIN);
    tile->AddLayer(number, NUMBER_Z);
    return tile;
}

// --- Layout ---

int PuzzleListScene::ColumnCount(double width, double tileWidth) {
    // An empty pack gives a tile width of 0, which must not become a divisor.
    if (tileWidth <= 0) return 1;
    // A width of 640 with tiles of 100 gives 640 / 110 = 5.8, cut to 5 columns.
    double columns = width / (COLUMN_TILES * tileWidth);
    return columns < 1 ? 1 : static_cast<int>(columns);
}

double PuzzleListScene::Gap(double width, double tileWidth, int columns) {
    // There is one more gap than columns, as both edges have one: 640 wide with 5 tiles of 100
    // leaves 140 / 6 = 23.3.
    return std::max(0.0, (width - columns * tileWidth) / (columns + 1));
}

void PuzzleListScene::OnSceneUpdateLayout() {
    KIV_ASSERT(scroller != nullptr && content != nullptr && tiles != nullptr);
    double width = GetWidth();
    double barBottom = GetNavigationBar()->GetBottom();
    scroller->SetBounds(0, barBottom, width, GetHeight() - barBottom);
    int count = tiles->GetCount();
    double tileWidth = count > 0 ? tiles->GetAt(0)->GetWidth() : 0;
    double tileHeight = count > 0 ? tiles->GetAt(0)->GetHeight() : 0;
    int columns = ColumnCount(width, tileWidth);
    // Rounds up, so a partly filled last row counts: 12 tiles in 5 columns make 16 / 5 = 3 rows.
    int rows = (count + columns - 1) / columns;
    double gap = Gap(width, tileWidth, columns);
    // Tile 7 in 5 columns stands in column 2 of row 1; with tiles of 100 and a gap of 23.3 that is
    // about x 270, y 146.7.
    for (int i = 0; i < count; ++i)
        tiles->GetAt(i)->SetLocation(gap + (gap + tileWidth) * (i % columns),
                                     gap + (gap + tileHeight) * (i / columns));
    content->SetSize(width, gap + (gap + tileHeight) * rows);
    scroller->SetContent(content);
}

// --- Tiles ---

bool PuzzleListScene::InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) {
    if (methodId != METHOD_ITEM_TOUCHED && methodId != METHOD_ITEM_PRESSED && methodId != METHOD_ITEM_CLICKED)
        return AppNavigationScene::InvokeMethod(methodId, params);
    Kiv::Integer* i = Kiv::ObjectCast<Kiv::Integer>(params->GetAt(0));
    KIV_ASSERT(i != nullptr);
    if (methodId == METHOD_ITEM_TOUCHED) ItemTouchedProc(i->Get());
    if (methodId == METHOD_ITEM_PRESSED) ItemPressedProc(i->Get());
    if (methodId == METHOD_ITEM_CLICKED) ItemClickedProc(i->Get());
    return true;
}

void PuzzleListScene::ItemTouchedProc(int i) {
    // A call that arrives when the tile is no longer touched stays silent.
    if (tiles->GetAt(i)->IsTouching()) Kiv::Audio::PlayEffect(AppConst::SOUND_BUTTON);
}

void PuzzleListScene::CreateHighlight() {
    plate = Kiv::Solid::Create(this, Kiv::Color::RGB(244, 238, 215, 128));
    glow = Kiv::Sprite::Create(this, AppConst::IMAGE_HIGHLIGHT.Get());
}

void PuzzleListScene::ItemPressedProc(int i) {
    if (!plate) CreateHighlight();
    Kiv::Clickable* tile = tiles->GetAt(i);
    if (!tile->IsPressed()) {
        // A release of a tile the highlight has already left for another leaves it there.
        if (plate->GetParent() == tile) plate->RemoveFromParent();
        if (glow->GetParent() == tile) glow->RemoveFromParent();
        return;
    }
    // The pair may still hang on another tile, and has to leave it before it joins this one.
    for (Kiv::Layer* layer : {static_cast<Kiv::Layer*>(plate.Get()), static_cast<Kiv::Layer*>(glow.Get())}) {
        if (layer->GetParent()) layer->RemoveFromParent();
    }
    tile->AddLayer(plate, PLATE_Z);
    tile->AddLayer(glow, GLOW_Z);
    // The bounds are taken from the tile anew before each scaling, so the factors do not pile up
    // over repeated presses. For a tile of 100 the plate comes to 110 and the glow to 140.
    plate->SetClientBounds(tile);
    plate->Scale(PLATE_SCALE);
    glow->SetClientBounds(tile);
    glow->Scale(GLOW_SCALE);
    plate->SetVisibleFlag(true);
    glow->SetVisibleFlag(true);
}

void PuzzleListScene::ItemClickedProc(int i) {
    int action = tileActions->GetAt(i);
    if (action == ACTION_LOCKED) return;
    Kiv::Clickable* tile = tiles->GetAt(i);
    // The game is chosen before Next, because the factory that creates the play screen carries no
    // level with it.
    if (action == ACTION_CONTINUE)
        GameScene::ContinueSavedGame(tile);
    else
        GameScene::StartNewPuzzle(Kiv::Ptr<Puzzle>(package->LoadPuzzle(i)), tile);
    Next(Kiv::Ptr<Kiv::ClassFactory>(new Kiv::LayerClassFactory<GameScene>()));
    AppController::Shared()->StartBackgroundMusic(nullptr);
}

bool PuzzleListScene::Back() {
    // Done for every pack, including those that left the background alone.
    MainWindow::Shared()->ChangeBackground(AppConst::IMAGE_BK);
    return AppNavigationScene::Back();
}

}  // namespace Tintwell
