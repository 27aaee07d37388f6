/*
 * Turns the pack table into a scrolling list of clickable rows. OnSceneInit walks the packs,
 * builds for each a markup label with a progress bar inside, wraps it in a row and gives the row
 * the pack's index as its id. A click brings that index back through InvokeMethod to OnItemClick,
 * which picks the pack and opens its grid, so rows, bars and packs have to keep the same order.
 * Sizes that depend on the scene's width are set again in OnSceneUpdateLayout.
 */
#include "KIV_PackagesScene.h"

#include <cmath>
#include <string>

#include "KIV_AppConst.h"
#include "KIV_Difficulty.h"
#include "KIV_GameTexts.h"
#include "KIV_ImageBase.h"
#include "KIV_LayerClassFactory.h"
#include "KIV_ObjectCast.h"
#include "KIV_PackageManager.h"
#include "KIV_PuzzleListScene.h"
#include "KIV_SkinManager.h"
#include "KIV_SplittedSprite.h"
#include "KIV_Sprite.h"

namespace Tintwell {

namespace {

// The progress bar is a third of the screen wide, 0.7 of a list line high.
constexpr double PROGRESS_WIDTH_SHARE = 1.0 / 3;
constexpr double PROGRESS_HEIGHT_LINES = 0.7;
constexpr double PROGRESS_TOP_LINES = 0.05;

Kiv::Str* Number(int value) {
    return Kiv::Str::Create(Kiv::FormatInteger(value));
}

// "Levels:<space/>" in the language's form of a label and its colon.
Kiv::Str* Label(Kiv::LocalStr* label) {
    return Kiv::Str::Concat(_STR_LABEL_COLON->Load()->Format(label->Load()), Kiv::Str::Create("<space/>"));
}

// One number serves both sides of a board. A pack with sizes 5 to 5 gives "5x5", one with 5 to 9
// gives "5x5...9x9".
Kiv::Str* FormatSizes(Package* package) {
    Kiv::Str* min = Number(package->GetSizeMin());
    if (package->GetSizeMin() == package->GetSizeMax()) return Kiv::Str::Create("@1x@2")->Format(min, min);
    Kiv::Str* max = Number(package->GetSizeMax());
    return Kiv::Str::Create("@1x@2...@3x@4")->Format(min, min, max, max);
}

// The range collapses to a single word when the lowest and highest difficulty are equal.
Kiv::Str* FormatDifficulty(Package* package) {
    Kiv::Str* min = Difficulty::Format(package->GetDifficultyMin())->Load();
    if (package->GetDifficultyMin() == package->GetDifficultyMax()) return min;
    return Kiv::Str::Create("@1...@2")->Format(min, Difficulty::Format(package->GetDifficultyMax())->Load());
}

// The percentage is cut, not rounded: 299 of 300 stars give 29900 / 300 = 99, so 100% appears only
// when no star is missing. Multiplying before dividing matters, as earned / total alone would be 0
// in integers until the pack is complete. The total has to be above zero. The star, space and
// progress tags must match the element names that CreateLabel registers.
Kiv::Str* FormatStars(Package* package) {
    int earned = package->GetEarnedStarCount();
    int total = package->GetTotalStarCount();
    return Kiv::Str::Create("<star/> @1/@2<space/><space/><progress/> @3%")
        ->Format(Number(earned), Number(total), Number(100 * earned / total));
}

}  // namespace

PackagesScene::PackagesScene(Kiv::Visual* parent)
    : AppNavigationScene(parent), progressBars(new Kiv::Array<Kiv::Progress*>()) {}

Kiv::Str* PackagesScene::FormatPackText(Package* package) {
    Kiv::Str* paragraph = Kiv::Str::Create("<p>");
    return Kiv::Str::Concat(Kiv::Str::Concat(Label(_STR_LEVELS), Number(package->GetCount())), paragraph,
                            Kiv::Str::Concat(Label(_STR_SIZE), FormatSizes(package)), paragraph,
                            Kiv::Str::Concat(Label(_STR_DIFFICULTY), FormatDifficulty(package)), paragraph,
                            FormatStars(package));
}

void PackagesScene::OnSceneInit() {
    CreateNavigationBar(_STR_PACKAGES->Load(), OnGetBackButtonTitle());
    // Measured once for all rows: the list font's line sizes the progress bars and arrows, the
    // text font's line the star picture.
    double listLine = MeasureHeight(SkinManager::fontList);
    double textLine = MeasureHeight(SkinManager::fontText);
    rows = new Kiv::VertLayout(this);
    PackageManager* manager = PackageManager::Shared();
    for (int i = 0; i < manager->GetPackageCount(); ++i) {
        Package* package = manager->GetPackage(i);
        ClickableListItemPane* row = CreateRow(package, CreateLabel(package, listLine, textLine), listLine);
        row->SetId(i);
        // The scene holds the rows, so the delegator back to the scene is a weak one and does not
        // close a ring of references.
        row->SetClickDelegator(Kiv::Ptr<Kiv::Delegator>(CreateWeakDelegator(METHOD_ITEM_CLICK)));
        row->SetRightIconOverlays(true);
        // The first row alone keeps the top margin it was created with.
        if (i > 0) row->SetTopMargin(0);
        rows->AddLayer(row, i);
    }
    // The scroller gets its content in OnSceneUpdateLayout, once the rows have been sized for the
    // actual width.
    scroller = new Kiv::Scroller(this);
    scroller->SetInteractiveHorzScroll(false);
    scroller->SetScrollEnterDelay(AppConst::LISTSCROLL_ENTER_DELAY);
    AddLayer(scroller, 0);
}

// Registers the elements under the names used in the markup before SetText brings in the text that
// refers to them. The bar is also kept in progressBars, so that the layout can change its width
// later.
Kiv::MarkupLabel* PackagesScene::CreateLabel(Package* package, double listLineHeight, double textLineHeight) {
    Kiv::MarkupLabel* label = new Kiv::MarkupLabel(this);
    label->SetFont(SkinManager::fontOptionTitle);
    label->SetStyle(SkinManager::styleOptionTitle);
    label->AddSpaceElement(Kiv::Str::Create("space"), 0);
    // The picture is picked for whole pixels but shown at the exact line height: a line of 23.7
    // looks for a picture of 23 and shows it at 23.7.
    int starSide = static_cast<int>(textLineHeight);
    label->AddImageElement(Kiv::Str::Create("star"),
                           Kiv::ImageBase::LoadBestMatch(AppConst::IMAGE_USERSTAR, starSide, starSide),
                           textLineHeight, textLineHeight);
    Kiv::Progress* progress = SkinManager::CreateProgress(this);
    progress->SetSize(GetWidth() * PROGRESS_WIDTH_SHARE, PROGRESS_HEIGHT_LINES * listLineHeight);
    // A share from 0 to 1: 30 of 120 stars give 0.25. Without the cast the integer division would
    // give 0 for an unfinished pack.
    progress->SetPosition(static_cast<double>(package->GetEarnedStarCount()) / package->GetTotalStarCount());
    progress->SetTopMargin(PROGRESS_TOP_LINES * listLineHeight);
    progressBars->Add(progress);
    label->AddLayerElement(Kiv::Str::Create("progress"), progress);
    label->SetParagraphSpace(2 * GetScaleDPI());
    label->SetLineIndent(GetDefIndent());
    label->SetText(FormatPackText(package));
    return label;
}

ClickableListItemPane* PackagesScene::CreateRow(Package* package, Kiv::MarkupLabel* label,
                                                double listLineHeight) {
    Kiv::Sprite* arrow = Kiv::Sprite::Create(this, AppConst::IMAGE_RIGHT_ARROW.Get());
    arrow->AdjustSizeForHeight(listLineHeight);
    // Packs other than this one take the short way with the row's standard panels; this one gets
    // panels of its own for both states, and a header made separately.
    if (!package->GetName()->Equals(Kiv::Str::Create(PackageManager::ATLANTIDA_PACKAGE)))
        return ClickableListItemPane::Create(this, package->GetDisplayName(), nullptr, label, arrow);
    // Both panels leave out their top side, and they share the same set of sides so that the
    // outline stays the same when the row is pressed.
    int sides =
        Kiv::SplittedSprite::SIDE_BOTTOM | Kiv::SplittedSprite::SIDE_RIGHT | Kiv::SplittedSprite::SIDE_LEFT;
    Kiv::SplittedSprite* normal =
        Kiv::SplittedSprite::Create(this, AppConst::IMAGE_WHITEPANEL_ATLANTIDA.Get(), ATLANTIDA_PANEL_SPLIT);
    normal->SetVisibleSides(sides);
    Kiv::SplittedSprite* pressed = Kiv::SplittedSprite::Create(
        this, AppConst::IMAGE_WHITEPANEL_ATLANTIDA_PRESSED.Get(), ATLANTIDA_PANEL_SPLIT);
    pressed->SetVisibleSides(sides);
    Kiv::Layer* header = ClickableListItemPane::CreateHeader(this, package->GetDisplayName());
    return ClickableListItemPane::Create(this, normal, pressed, header, nullptr, label, arrow);
}

void PackagesScene::OnSceneUpdateLayout() {
    KIV_ASSERT(scroller != nullptr && rows != nullptr && progressBars != nullptr);
    double width = GetWidth();
    // The bars come first, because they are part of the labels that the rows measure next.
    for (Kiv::Progress* progress : *progressBars)
        progress->SetWidth(width * PROGRESS_WIDTH_SHARE);
    rows->SetOptimalSize(width);
    // On a whole pixel, as the rows' sizes, so that their panels show no seams.
    double barBottom = std::round(GetNavigationBar()->GetBottom());
    scroller->SetBounds(0, barBottom, width, GetHeight() - barBottom);
    scroller->SetContent(rows);
}

ClickableListItemPane* PackagesScene::GetRow(int i) const {
    return Kiv::ObjectCast<ClickableListItemPane>(rows->GetLayerAt(i));
}

bool PackagesScene::InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) {
    if (methodId != METHOD_ITEM_CLICK) return AppNavigationScene::InvokeMethod(methodId, params);
    // The first parameter is the id of the clicked row, set in OnSceneInit to the pack's index.
    Kiv::Integer* i = Kiv::ObjectCast<Kiv::Integer>(params->GetAt(0));
    KIV_ASSERT(i != nullptr);
    OnItemClick(i->Get());
    return true;
}

void PackagesScene::OnItemClick(int i) {
    // Set before Next, as the grid scene reads this static when it is initialised and asserts that
    // it is not null.
    PuzzleListScene::package = PackageManager::Shared()->GetPackage(i);
    Next(Kiv::Ptr<Kiv::ClassFactory>(new Kiv::LayerClassFactory<PuzzleListScene>()));
}

}  // namespace Tintwell
