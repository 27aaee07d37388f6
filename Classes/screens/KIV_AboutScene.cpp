/*
 * Builds the About page: title, version, credits, flashing balls and either a rating request or a
 * plain back button, stacked on one panel. OnSceneInit creates the parts, and OnSceneUpdateLayout
 * sizes them from the scene and puts the panel into the scroller. Clicks return as method ids
 * through weak delegators to InvokeMethod. The rating label and Rate button exist only when
 * GetRatingText gives a text, so the layout code tests for them.
 */
#include "KIV_AboutScene.h"

#include <algorithm>

#include "KIV_AppConst.h"
#include "KIV_AppController.h"
#include "KIV_AppPlatform.h"
#include "KIV_Config.h"
#include "KIV_GameTexts.h"
#include "KIV_SkinManager.h"
#include "KIV_WeakDelegator.h"

namespace Tintwell {

using namespace Kiv;

namespace {

constexpr int PANEL_LAYOUT_Z = 1;
// The corner icon shares the panel with the layout and gets the higher index of the two.
constexpr int BACK_ICON_Z = 2;
// The gaps after the title and after the credits are small, the one after the Rate button larger.
constexpr double TIGHT_GAP = 0.1;
constexpr double BUTTON_GAP = 0.2;

}  // namespace

AboutScene::AboutScene(Visual* parent) : AppNavigationScene(parent) {}

// Null means there is nothing to ask; OnSceneInit then adds the plain back button instead.
Str* AboutScene::GetRatingText() {
    return Config::Shared()->GetRateGameUpdate() ? AppPlatform::GetRateUpdateText()
                                                 : AppPlatform::GetRateText();
}

Str* AboutScene::GetMusicCredits() {
    return Str::Concat(_STR_MUSIC->Load(), Str::NewLine, _STR_MUSIC_CREDITS->Load());
}

// Begins with a double line break because it is appended to the music credits within the same
// label.
Str* AboutScene::GetShippedCredits() {
    return Str::Concat(Str::NewLine2, _STR_LIBRARIES->Load(), Str::NewLine,
                       Ptr<Str>(Str::Create(LIBRARY_CREDITS)), Str::NewLine2, _STR_FONT->Load(), Str::NewLine,
                       Ptr<Str>(Str::Create(FONT_CREDITS)));
}

// The label itself stretches across its parent; alignment only places the text inside it.
MultiLabel* AboutScene::CreateText(Str* text, int alignment) {
    auto* label = new MultiLabel(this);
    label->SetFont(SkinManager::fontText);
    label->SetStyle(Ptr<TextStyle>(TextStyle::Create(SkinManager::clrBlueBase)));
    label->SetHorizontalAlignment(alignment);
    label->SetText(text);
    label->SetHorizontalParentAlignment(ALIGN_STRETCH);
    label->SetMargin(GetMinIndent());
    return label;
}

void AboutScene::OnSceneInit() {
    const double m = GetMinIndent();
    panel = SplittedSprite::Create(this, AppConst::IMAGE_WHITEPANEL_NORMAL);
    panel->EnablePixelAlign();
    layout = new VertLayout(this);
    layout->SetParentAlignment(ALIGN_STRETCH);
    panel->AddLayer(layout, PANEL_LAYOUT_Z);

    title = new StyledText(this);
    title->SetFont(Ptr<Font>(SkinManager::fontText->Copy(TITLE_FONT_SCALE)));
    title->SetStyle(SkinManager::styleTitle);
    title->SetText(Str::Create(TITLE));
    title->SetHorizontalParentAlignment(ALIGN_CENTER);
    title->SetMargin(m);
    // Adding at the current layer count appends, so the order of these calls is the order down the
    // page, and the gap indices set below depend on it.
    layout->AddLayer(title, layout->GetLayerCount());
    version = new StyledText(this);
    version->SetFont(SkinManager::fontText);
    version->SetStyle(SkinManager::styleButton);
    version->SetText(Str::Concat(Str::Create("v"), AppPlatform::GetVersion()));
    // The version is a child of the title, so this is relative to the title: m past its right
    // edge, with the bottom edge at VERSION_BASELINE of its height. The title's font and text must
    // be set before it is measured here.
    version->SetLocation(title->GetWidth() + m, VERSION_BASELINE * title->GetHeight() - version->GetHeight());
    title->AddLayer(version, 0);

    credits = CreateText(GetMusicCredits(), ALIGN_CENTER);
    credits->AddText(GetShippedCredits(), Ptr<Font>(SkinManager::fontText->Copy(SHIPPED_CREDITS_SCALE)),
                     nullptr);
    layout->AddLayer(credits, layout->GetLayerCount());
    balls = new FlashingBalls(this);
    balls->SetDimension(BALL_COLUMNS, 1);
    balls->SetHorizontalParentAlignment(ALIGN_CENTER);
    layout->AddLayer(balls, layout->GetLayerCount());

    Ptr<Str> rating = GetRatingText();
    if (rating) {
        AddRatingRequest(rating);
    } else {
        backButton = SkinManager::CreateButtonMedium(this, _STR_BACK->Load());
        backButton->SetHorizontalParentAlignment(ALIGN_CENTER);
        backButton->SetMargin(m);
        layout->AddLayer(backButton, layout->GetLayerCount());
    }
    backButton->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_BACK)));
    // The general factor comes first so that the single ones replace it. Index i is the gap before
    // layer i: 1 follows the title, 2 the credits, and 5 the Rate button, which is layer 4 after
    // the rating label at 3.
    layout->SetIndentFactors(1);
    layout->SetIndentFactor(1, TIGHT_GAP);
    layout->SetIndentFactor(2, TIGHT_GAP);
    layout->SetIndentFactor(5, BUTTON_GAP);

    scroller = new Scroller(this);
    scroller->SetInteractiveHorzScroll(false);
    AddLayer(scroller, 0);
}

// The request, "Rate!" and a round back button in the panel's corner.
void AboutScene::AddRatingRequest(Str* text) {
    ratingLabel = CreateText(text, ALIGN_STRETCH);
    // Replaces the side margins that CreateText has just set.
    ratingLabel->SetHorzMargin(GetDefIndent());
    layout->AddLayer(ratingLabel, layout->GetLayerCount());
    rateButton = SkinManager::CreateButtonLarge(this, _STR_RATE->Load());
    rateButton->SetHorizontalParentAlignment(ALIGN_CENTER);
    rateButton->SetMargin(GetMinIndent());
    rateButton->SetClickDelegator(Ptr<Delegator>(CreateWeakDelegator(METHOD_RATE)));
    layout->AddLayer(rateButton, layout->GetLayerCount());
    backButton = SkinManager::CreateIconButton(this, AppConst::IMAGE_BACK);
    // Goes onto the panel rather than into the layout, so it takes no row and OnSceneUpdateLayout
    // has to place it.
    panel->AddLayer(backButton, BACK_ICON_Z);
}

void AboutScene::OnSceneUpdateLayout() {
    const double m = GetMinIndent();
    const double width = GetWidth();
    const double panelWidth = width - 2 * m;
    // The height is one column's width, which makes the cells of the single row square.
    balls->SetSize(BALLS_WIDTH_SHARE * width, BALLS_WIDTH_SHARE * width / BALL_COLUMNS);
    if (rateButton) rateButton->SetWidth(std::max(rateButton->GetOptimalWidth(0), RATE_BUTTON_SHARE * width));
    // AddRatingRequest creates the label and the Rate button together, so testing the label also
    // covers the button used here.
    if (ratingLabel) {
        double side = std::max(GetComfortTouchSize(), BACK_ICON_SHARE * rateButton->GetHeight());
        backButton->SetBounds(m, m, side, side);
    }
    // The panel fills the scene's height or grows with its content: with height 800 and m = 10 it
    // is at least 780, and content needing 1000 makes it 1000. The children are sized first
    // because the optimal height depends on them.
    panel->SetSize(panelWidth, std::max(GetHeight() - 2 * m, layout->GetOptimalHeight(panelWidth)));
    scroller->SetBounds(0, 0, width, GetHeight());
    // From the second layout pass on, the panel still sits in the previous wrapper and must leave
    // it before a new one is made.
    if (panel->GetParent()) panel->RemoveFromParent();
    scroller->SetContent(Ptr<Layer>(panel->CreateWrapper(m)));
    // Asked only after the new content is in place, since the answer depends on its height.
    scroller->SetInteractiveVertScroll(scroller->CanScrollVertically());
}

void AboutScene::OnSceneFrame(double) {
    balls->OnFrame();
}

void AboutScene::OnScenePrepareContent(SceneAppearance* appearance, bool appearing) {
    if (appearing) appearance->Right(scroller);
}

bool AboutScene::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_RATE:
            OnRate();
            return true;
        case METHOD_BACK:
            Back();
            return true;
        default:
            return AppNavigationScene::InvokeMethod(methodId, params);
    }
}

void AboutScene::OnRate() {
    AppController::Shared()->RateApp();
    // The label is never null here, because only the Rate button sends METHOD_RATE and both are
    // created together.
    ratingLabel->SetHorizontalAlignment(ALIGN_CENTER);
    ratingLabel->SetVerticalAlignment(ALIGN_FAR);
    ratingLabel->SetText(_STR_RATING_THANKS->Load());
    // The thanks may need a different height from the request, so the panel and scroller are
    // measured again.
    OnSceneUpdateLayout();
}

}  // namespace Tintwell
