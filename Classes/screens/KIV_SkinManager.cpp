/*
 * Holds the fonts and text styles the screens share and builds buttons, progress bars and the
 * board's pictures in one look. Initialize has to run before the rest, since the makers and
 * measurements read the statics it fills. Text buttons go through CreateButton, which takes its
 * margins from the height of a text line; round icon buttons take their side from the height of a
 * large text button. Both heights are measured on first use and then kept.
 */
#include "KIV_SkinManager.h"

#include <cmath>

#include "KIV_AppConst.h"
#include "KIV_Config.h"
#include "KIV_GameLayer.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_ImageBase.h"
#include "KIV_Size.h"
#include "KIV_Sprite.h"
#include "KIV_Window.h"

namespace Tintwell {

using namespace Kiv;

// These stay null until Initialize fills them.
Ptr<Color> SkinManager::clrBlueBase;
Ptr<Font> SkinManager::fontText;
Ptr<TextStyle> SkinManager::styleText;
Ptr<Font> SkinManager::fontTitle;
Ptr<TextStyle> SkinManager::styleTitle;
Ptr<Font> SkinManager::fontButton;
Ptr<TextStyle> SkinManager::styleButton;
Ptr<Font> SkinManager::fontGameLabel;
Ptr<TextStyle> SkinManager::styleGameLabel;
Ptr<Font> SkinManager::fontOptionHeader;
Ptr<TextStyle> SkinManager::styleOptionHeader;
Ptr<Font> SkinManager::fontOptionTitle;
Ptr<TextStyle> SkinManager::styleOptionTitle;
Ptr<Font> SkinManager::fontOptionState;
Ptr<TextStyle> SkinManager::styleOptionState;
Ptr<Font> SkinManager::fontOptionDescr;
Ptr<TextStyle> SkinManager::styleOptionDescr;
Ptr<Font> SkinManager::fontListHeader;
Ptr<TextStyle> SkinManager::styleListHeader;
Ptr<Font> SkinManager::fontList;
Ptr<TextStyle> SkinManager::styleList;
// Zero means not measured yet.
double SkinManager::_buttonLineHeight = 0;
double SkinManager::_largeButtonHeight = 0;

void SkinManager::Initialize() {
    clrBlueBase = Color::RGB(12, 73, 150);
    styleText = TextStyle::CreateContrast(Color::White, Ptr<Color>(Color::RGB(0, 0, 0, 96)));
    styleTitle = TextStyle::CreateTwo(Color::White, 1, 1, clrBlueBase, 0, 0);
    fontText = Font::CreateDefault(1.0);
    fontTitle = Font::CreateDefaultBold(1.5);
    fontButton = Font::CreateDefault(1.25);
    // The same object as styleText, not a copy: a change made to one would show in the other. The
    // game label style shares it too, and the two header styles share styleTitle in the same way.
    styleButton = styleText;
    fontGameLabel = Font::CreateDefault(1.0);
    styleGameLabel = styleText;
    fontOptionHeader = Font::CreateDefaultBold(1.2);
    styleOptionHeader = styleTitle;
    fontOptionTitle = Font::CreateDefault(1.0);
    styleOptionTitle = TextStyle::CreateBlack();
    fontOptionState = Font::CreateDefault(1.0);
    styleOptionState = TextStyle::Create(Ptr<Color>(Color::Grey(112)));
    fontOptionDescr = Font::CreateDefault(1.0);
    styleOptionDescr = TextStyle::CreateBlack();
    fontListHeader = Font::CreateDefaultBold(1.2);
    styleListHeader = styleTitle;
    fontList = Font::CreateDefault(1.0);
    styleList = TextStyle::CreateBlack();
    // The fonts may have changed; measure again on first use.
    _buttonLineHeight = 0;
    _largeButtonHeight = 0;
}

// Measures once, in the window of whichever visual asks first; later callers get that value until
// Initialize resets it. fontButton must be set by then.
double SkinManager::ButtonLineHeight(Visual* visual) {
    if (_buttonLineHeight > 0) return _buttonLineHeight;
    Ptr<Str> sample = Str::Create("W");
    Ptr<Size> size = visual->GetReferredWindow()->MeasureText(sample, fontButton);
    _buttonLineHeight = size->GetHeight();
    return _buttonLineHeight;
}

// Builds a whole large button just to read its height, and the smart pointer lets it go on return.
// CreateButton does not call back into this method, so the first measurement cannot loop.
double SkinManager::LargeButtonHeight(Visual* visual) {
    if (_largeButtonHeight > 0) return _largeButtonHeight;
    Ptr<Button> sample = CreateButtonLarge(visual, Ptr<Str>(Str::Create("Measure")));
    _largeButtonHeight = sample->GetHeight();
    return _largeButtonHeight;
}

// The common path of the text buttons: s sets the margins in line heights, and caps is the share
// given to both end pieces of the two background pictures.
Button* SkinManager::CreateButton(Visual* visual, Str* text, double s, Str* normal, Str* pressed,
                                  double caps) {
    auto* button = new Button(visual);
    button->SetFont(fontButton);
    button->SetStyle(styleButton);
    button->SetText(text);
    const double h = ButtonLineHeight(visual);
    // With a line height of 20 and s = 0.5 the indents are 20 and 10, so the button's proportions
    // follow the font.
    button->SetContentIndent(2 * s * h, s * h);
    button->SetBackground(Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(visual, normal, caps, caps)),
                          Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(visual, pressed, caps, caps)));
    // Comes last, because the optimal size depends on the font, the text and the indents set
    // above.
    SetWholeOptimalSize(button);
    return button;
}

// Whole pixels: a bar's parts meet without a seam only on whole pixels.
void SkinManager::SetWholeOptimalSize(Button* button) {
    // Rounds up and not to the nearest, so the content keeps the room it asked for: 131.2 by 40.6
    // becomes 132 by 41.
    button->SetSize(std::ceil(button->GetOptimalWidth(0)), std::ceil(button->GetOptimalHeight(0)));
}

// The large, medium and small buttons share their pictures and caps and differ in the margin
// factor alone.
Button* SkinManager::CreateButtonLarge(Visual* visual, Str* text) {
    return CreateButton(visual, text, LARGE, AppConst::IMAGE_BUTTON_RECT_NORMAL,
                        AppConst::IMAGE_BUTTON_RECT_PRESSED, RECT_CAPS);
}

Button* SkinManager::CreateButtonMedium(Visual* visual, Str* text) {
    return CreateButton(visual, text, MEDIUM, AppConst::IMAGE_BUTTON_RECT_NORMAL,
                        AppConst::IMAGE_BUTTON_RECT_PRESSED, RECT_CAPS);
}

Button* SkinManager::CreateButtonSmall(Visual* visual, Str* text) {
    return CreateButton(visual, text, SMALL, AppConst::IMAGE_BUTTON_RECT_NORMAL,
                        AppConst::IMAGE_BUTTON_RECT_PRESSED, RECT_CAPS);
}

// Margins of a small button, but with pictures and caps of its own.
Button* SkinManager::CreateNavigationButton(Visual* visual, Str* text) {
    return CreateButton(visual, text, SMALL, AppConst::IMAGE_BUTTON_NAV_NORMAL,
                        AppConst::IMAGE_BUTTON_NAV_PRESSED, NAV_CAPS);
}

// Looks for a picture that suits the button's full side, then leaves the rest to the overload
// below; its second request for the side is answered from the kept value.
Button* SkinManager::CreateIconButton(Visual* visual, Str* image, double scale) {
    const double side = LargeButtonHeight(visual);
    return CreateIconButton(visual, Ptr<Image>(ImageBase::LoadBestMatch(image, side, side)), scale);
}

Button* SkinManager::CreateIconButton(Visual* visual, Image* image, double scale) {
    const double side = LargeButtonHeight(visual);
    auto* button = new Button(visual);
    button->SetFont(fontButton);
    button->SetStyle(styleButton);
    button->SetBackground(Ptr<Sprite>(Sprite::Create(visual, AppConst::IMAGE_BUTTON_CIRCLE_NORMAL)),
                          Ptr<Sprite>(Sprite::Create(visual, AppConst::IMAGE_BUTTON_CIRCLE_PRESSED)));
    button->SetImage(image, scale);
    // A fixed square instead of the optimal size, so icon buttons are as high as a large text
    // button whatever picture they carry.
    button->SetSize(side, side);
    return button;
}

// Panel and indicator are split with the same caps, so their ends keep matching shapes. The bar
// gets no size here; the caller sets it, as the pack list does.
Progress* SkinManager::CreateProgress(Visual* visual) {
    auto* progress = new Progress(visual);
    progress->SetBackground(Ptr<HorzSplittedSprite>(
        HorzSplittedSprite::Create(visual, AppConst::IMAGE_PROGRESS_PANEL, PROGRESS_CAPS, PROGRESS_CAPS)));
    progress->SetIndicator(Ptr<HorzSplittedSprite>(HorzSplittedSprite::Create(
        visual, AppConst::IMAGE_PROGRESS_INDICATOR, PROGRESS_CAPS, PROGRESS_CAPS)));
    progress->SetIndent(PROGRESS_INDENT);
    return progress;
}

void SkinManager::PrepareWindow(GameLayer* board) {
    board->SetCellsImage(Ptr<Image>(ImageBase::DelayLoad(AppConst::IMAGE_OILMAP)));
    board->SetBlicksImage(Ptr<Image>(ImageBase::DelayLoad(AppConst::IMAGE_BLICKS)));
    board->SetBlicksSmallImage(Ptr<Image>(ImageBase::DelayLoad(AppConst::IMAGE_BLICKSSM)));
    board->SetSourceCellImage(Ptr<Image>(ImageBase::DelayLoad(AppConst::IMAGE_SRCCELL)));
    board->SetSymbolsImage(Ptr<Image>(ImageBase::DelayLoad(AppConst::IMAGE_COLOR_SYMBOLS)));
    // The setting is read at the moment of the call, so a board prepared earlier does not learn of
    // a later change from here.
    board->SetSymbolsVisible(Config::Shared()->GetColorSymbols());
}

}  // namespace Tintwell
