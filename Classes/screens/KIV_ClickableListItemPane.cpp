/*
 * Assembles a list row from two interchangeable background panels and, above them, a clickable
 * layer that holds the header, logo, label and right layer. The clickable reports touches, presses
 * and clicks through delegators that arrive in InvokeMethod and become a sound, a change of panel
 * and a call of the row's own delegator. One panel at a time is a child of the row, chosen by the
 * clickable's pressed state. OnSize and GetOptimalHeight split the width in the same way, so a
 * change to one must be made in the other.
 */
#include "KIV_ClickableListItemPane.h"

#include <algorithm>
#include <cmath>

#include "KIV_AppConst.h"
#include "KIV_Audio.h"
#include "KIV_Library.h"
#include "KIV_SkinManager.h"
#include "KIV_SplittedSprite.h"
#include "KIV_StyledText.h"

namespace Tintwell {

KIV_REGISTER_CLASS(ClickableListItemPane, Kiv::KIV_INIT_LEVEL_DEFAULT);

Kiv::Ptr<Kiv::Str> ClickableListItemPane::_defaultClickSound;

// Clears the default shared by the rows: one without a sound of its own stays silent until
// SetDefaultClickSound is called.
void ClickableListItemPane::_KivInitClass() {
    _defaultClickSound = nullptr;
}

// The two panels and the label are required. The pressed panel is kept but not added here;
// PressedProc adds it when it is first needed.
ClickableListItemPane::ClickableListItemPane(Kiv::Visual* owner, Kiv::Layer* normal, Kiv::Layer* pressed,
                                             Kiv::Layer* header, Kiv::Image* logo, Kiv::MultiLabel* label,
                                             Kiv::Layer* right)
    : Kiv::Layer(owner), normal(normal), pressed(pressed), header(header), label(label), right(right) {
    KIV_ASSERT(normal != nullptr && pressed != nullptr && label != nullptr);
    // Rows of a list keep this much apart. Whole pixels, as the height: the parts of a nine-part panel
    // meet without a seam only where the panel's size and place are whole pixels.
    SetMargin(std::round(GetMinIndent()));
    clickable = new Kiv::Clickable(this);
    // The delegators are weak because the row itself holds the clickable; strong ones would make
    // the two keep each other alive.
    clickable->SetTouchDelegator(CreateWeakDelegator(Kiv::METHOD_TOUCHED_PROC));
    clickable->SetPressDelegator(CreateWeakDelegator(Kiv::METHOD_PRESSED_PROC));
    clickable->SetClickDelegator(CreateWeakDelegator(Kiv::METHOD_CLICKED_PROC));
    AddLayer(clickable, CLICKABLE_Z);
    AddLayer(normal, BACKGROUND_Z);
    if (header) clickable->AddLayer(header, HEADER_Z);
    if (logo) {
        this->logo = Kiv::Sprite::Create(this, logo);
        clickable->AddLayer(this->logo, LOGO_Z);
    }
    clickable->AddLayer(label, LABEL_Z);
    if (right) clickable->AddLayer(right, RIGHT_Z);
}

ClickableListItemPane* ClickableListItemPane::Create(Kiv::Visual* owner, Kiv::Layer* normal,
                                                     Kiv::Layer* pressed, Kiv::Layer* header,
                                                     Kiv::Image* logo, Kiv::MultiLabel* label,
                                                     Kiv::Layer* right) {
    return new ClickableListItemPane(owner, normal, pressed, header, logo, label, right);
}

ClickableListItemPane* ClickableListItemPane::Create(Kiv::Layer* parent, Kiv::Str* headerText,
                                                     Kiv::Image* logo, Kiv::MultiLabel* label,
                                                     Kiv::Layer* right) {
    Kiv::Ptr<Kiv::Layer> header = headerText ? CreateHeader(parent, headerText) : nullptr;
    Kiv::Ptr<Kiv::SplittedSprite> normal =
        Kiv::SplittedSprite::Create(parent, AppConst::IMAGE_WHITEPANEL_NORMAL.Get());
    // The header strip closes the top of the row, so the normal panel is open there; the pressed
    // panel keeps its default sides.
    if (header) {
        normal->SetVisibleSides(Kiv::SplittedSprite::SIDE_BOTTOM | Kiv::SplittedSprite::SIDE_RIGHT |
                                Kiv::SplittedSprite::SIDE_LEFT);
    }
    Kiv::Ptr<Kiv::SplittedSprite> pressed =
        Kiv::SplittedSprite::Create(parent, AppConst::IMAGE_WHITEPANEL_PRESSED.Get());
    return Create(parent, normal, pressed, header, logo, label, right);
}

Kiv::Layer* ClickableListItemPane::CreateHeader(Kiv::Layer* parent, Kiv::Str* text) {
    Kiv::Ptr<Kiv::StyledText> title = new Kiv::StyledText(parent);
    title->SetFont(SkinManager::fontListHeader);
    title->SetStyle(SkinManager::styleListHeader);
    title->SetText(text);
    title->SetHorizontalParentAlignment(ALIGN_CENTER);
    Kiv::SplittedSprite* strip =
        Kiv::SplittedSprite::Create(parent, AppConst::IMAGE_WHITEPANEL_HEADER_TOP.Get());
    // The strip wraps the title and is what the caller gets, since the row stretches the strip
    // over its full width.
    title->SetWrapper(strip, parent->GetMinIndent(), 2 * parent->GetScaleDPI());
    return strip;
}

// --- Touches ---

bool ClickableListItemPane::InvokeMethod(int methodId, Kiv::Array<Kiv::Object*>* params) {
    switch (methodId) {
        case Kiv::METHOD_TOUCHED_PROC:
            TouchedProc();
            return true;
        case Kiv::METHOD_PRESSED_PROC:
            PressedProc();
            return true;
        case Kiv::METHOD_CLICKED_PROC:
            ClickedProc();
            return true;
        default:
            return Kiv::Layer::InvokeMethod(methodId, params);
    }
}

// A report that finds the clickable no longer touched makes no sound.
void ClickableListItemPane::TouchedProc() {
    if (!clickable->IsTouching()) return;
    Kiv::Str* sound = clickSound ? clickSound.Get() : _defaultClickSound.Get();
    if (sound) Kiv::Audio::PlayEffect(sound);
}

// Brings the children in line with the pressed state. The parent checks make a repeated call
// harmless, as nothing is removed or added twice.
void ClickableListItemPane::PressedProc() {
    Kiv::Layer* shown = GetShownBackground();
    Kiv::Layer* hidden = shown == normal ? pressed.Get() : normal.Get();
    if (hidden->GetParent() == this) RemoveLayer(hidden);
    if (shown->GetParent() != this) AddLayer(shown, BACKGROUND_Z);
    // OnSize sizes the shown panel only, so the one coming in may still have old bounds and gets
    // them here.
    shown->SetBounds(0, HeaderHeight(), GetWidth(), GetHeight() - HeaderHeight());
}

// The id is passed as it stands, which means null when none is set.
void ClickableListItemPane::ClickedProc() {
    Kiv::Clickable::Call(clickDelegator, id);
}

// --- Layout ---

double ClickableListItemPane::AvailableWidth(double width) {
    // With width 320, indent 10 and a right layer 20 wide, 320 - 20 - 30 leaves 270; an overlaying
    // right layer leaves 300.
    double m = GetMinIndent();
    double available = width - 2 * m;
    if (right && !rightIconOverlays) available -= right->GetWidth() + m;
    return available;
}

double ClickableListItemPane::LogoRatio(double besideWidth) const {
    // A logo width of 65 in 260 gives 0.25. The test of besideWidth also keeps a very narrow row
    // from dividing by zero.
    return logoWidth > 0 && besideWidth > 0 ? logoWidth / besideWidth : DEFAULT_LOGO_RATIO;
}

void ClickableListItemPane::OnSize() {
    double m = GetMinIndent();
    double width = GetWidth();
    double height = GetHeight();
    clickable->SetBounds(0, 0, width, height);
    if (header) header->SetBounds(0, 0, width, header->GetHeight());
    double headerHeight = HeaderHeight();
    double top = header ? headerHeight + m : m;
    GetShownBackground()->SetBounds(0, headerHeight, width, height - headerHeight);
    double available = AvailableWidth(width);
    if (logo) {
        // One more indent separates logo and label. From 270 available, 260 is shared: at the
        // default ratio the logo takes 91 and the label 169, starting at 10 + 91 + 10 = 111.
        double beside = available - m;
        double ratio = LogoRatio(beside);
        logo->AdjustSizeForWidth(beside * ratio);
        logo->SetLocation(m, top);
        label->SetOptimalSize(beside * (1 - ratio), false);
        label->SetLocation(logo->GetRight() + m, top);
    } else {
        label->SetOptimalSize(available, false);
        label->SetLocation(m, top);
    }
    if (label->GetVerticalAlignment() == ALIGN_CENTER) label->CenterVert(0, height);
    // Centred in the panel below the header: with a header of 30, a height of 100 and a layer 20
    // high, its top is 30 + (70 - 20) / 2 = 55.
    if (right)
        right->SetLocation(width - m - right->GetWidth(),
                           headerHeight + (height - headerHeight - right->GetHeight()) * 0.5);
}

double ClickableListItemPane::GetOptimalHeight(double width) {
    double m = GetMinIndent();
    double top = header ? HeaderHeight() + m : m;
    double available = AvailableWidth(width);
    double content;
    if (logo) {
        double beside = available - m;
        double ratio = LogoRatio(beside);
        // A negative optimal height counts as zero, so the label then decides.
        double logoHeight = std::max(0.0, logo->GetOptimalHeight(beside * ratio));
        content = std::max(logoHeight, label->GetOptimalHeight(beside * (1 - ratio)));
    } else {
        content = label->GetOptimalHeight(available);
    }
    if (right) content = std::max(content, right->GetHeight());
    // Rounded up rather than to the nearest, so that the content still fits: 40 + 45.2 + 10
    // becomes 96.
    return std::ceil(top + content + m);
}

}  // namespace Tintwell
