/*
 * Builds a push button from child layers: a click area, up to two backgrounds, an image, a label
 * and an icon. The click area calls back into InvokeMethod, which plays the sound, shows the
 * pressed state and notifies the button's own delegators. Setters store their value and finish in
 * LayoutContent, or in ShowState where pictures or background may change too; ShowState itself
 * ends in LayoutContent. Layout settles the sizes of label and sprites first, because the content
 * size and then the positions are computed from them.
 */
#include "KIV_Button.h"

#include <algorithm>

#include "KIV_Audio.h"
#include "KIV_HorzSplittedSprite.h"
#include "KIV_Library.h"
#include "KIV_SplittedSprite.h"

namespace Kiv {

KIV_REGISTER_CLASS(Button, KIV_INIT_LEVEL_DEFAULT);

Ptr<Str> Button::_defaultClickSound;

void Button::_KivInitClass() {
    _defaultClickSound = nullptr;
}

Button::Button(Visual* owner) : Prerendered(owner) {
    clickArea = new ClickArea(this);
    clickArea->SetOverrideScrolling(true);
    // Weak delegators, because the button holds the click area: strong ones would tie the two in a
    // reference cycle.
    clickArea->SetTouchDelegator(CreateWeakDelegator(METHOD_TOUCHED_PROC));
    clickArea->SetPressDelegator(CreateWeakDelegator(METHOD_PRESSED_PROC));
    clickArea->SetClickDelegator(CreateWeakDelegator(METHOD_CLICKED_PROC));
    AddLayer(clickArea, CLICK_AREA_Z);
    imageSprite = new Sprite(this);
    AddLayer(imageSprite, 1);
    label = new MultiLabel(this);
    label->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    AddLayer(label, 2);
    iconSprite = new Sprite(this);
    AddLayer(iconSprite, 3);
    // Never left null, since SetText calls Equals on the current text before it stores the new
    // one.
    text = Str::Empty;
    font = Font::CreateDefaultBold(1.0);
    label->SetFont(font);
    baseHeight = MeasureHeight(font);
    normalStyle = label->GetStyle();
    pressedStyle = normalStyle;
    FitLabel();
}

bool Button::InvokeMethod(int methodId, Array<Object*>* params) {
    switch (methodId) {
        case METHOD_TOUCHED_PROC:
            // The sound belongs to a touch in progress; a call that comes when the area is no
            // longer touched stays silent.
            if (clickArea->IsTouching()) PlaySound();
            return true;
        case METHOD_PRESSED_PROC:
            // The new look is in place before the delegator runs, so its receiver finds the button
            // already up to date.
            ShowState();
            Notify(pressDelegator);
            return true;
        case METHOD_CLICKED_PROC:
            Notify(clickDelegator);
            return true;
        default:
            return Prerendered::InvokeMethod(methodId, params);
    }
}

void Button::Notify(Delegator* delegator) {
    if (!delegator) return;
    // Holds the delegator through the call, as its receiver may replace the field it came from.
    Ptr<Delegator> keep = delegator;
    keep->Invoke(Ptr<Array<Object*>>(clickArea->CreateIdParameters()));
}

void Button::PlaySound() {
    // The button's own sound wins over the default shared by all buttons; with neither set nothing
    // is played.
    Str* name = clickSound ? clickSound.Get() : _defaultClickSound.Get();
    if (name) Audio::PlayEffect(name);
}

// --- Text ---

void Button::SetText(Str* value) {
    KIV_ASSERT(value != nullptr);
    if (text->Equals(value)) return;
    text = value;
    label->SetText(value);
    // The label must be refitted here: LayoutContent does so only when the content press scale
    // differs from 1.
    FitLabel();
    LayoutContent();
}

void Button::SetFont(Font* value) {
    KIV_ASSERT(value != nullptr);
    // Compared by identity, so an equal but separate font object is still applied.
    if (value == font) return;
    font = value;
    baseHeight = MeasureHeight(font);
    label->SetFont(font);
    FitLabel();
    LayoutContent();
}

void Button::SetStyle(TextStyle* normal, TextStyle* pressed) {
    KIV_ASSERT(normal != nullptr && pressed != nullptr);
    if (normal == normalStyle && pressed == pressedStyle) return;
    normalStyle = normal;
    pressedStyle = pressed;
    label->SetStyle(IsPressed() ? pressedStyle : normalStyle);
    LayoutContent();
}

void Button::FitLabel() {
    label->SetOptimalSize(ONE_LINE_WIDTH, true);
    // The label places its words for the width offered; once more at its own width, so that a centred
    // line is centred in it.
    label->SetOptimalSize(label->GetWidth(), true);
}

// --- Image and icon ---

void Button::SetImage(Image* normal, Image* pressed, double scale) {
    SetLook(&image, normal, pressed, scale, 0, 0);
}

void Button::SetImage(Image* normal, Image* pressed, double width, double height) {
    // The negative scale marks an explicit size; SizeSprite reads width and height only when the
    // scale is 0 or less.
    SetLook(&image, normal, pressed, -1.0, width, height);
}

void Button::SetImageScale(double scale) {
    // A scale of 0 or less switches to the stored width and height, which are 0 after the SetImage
    // that takes a scale.
    SetValue(&image.scale, scale);
}

void Button::SetIcon(Image* normal, Image* pressed, double scale) {
    SetLook(&icon, normal, pressed, scale, 0, 0);
}

void Button::SetIcon(Image* normal, Image* pressed, double width, double height) {
    SetLook(&icon, normal, pressed, -1.0, width, height);
}

void Button::SetIconScale(double scale) {
    SetValue(&icon.scale, scale);
}

void Button::SetLook(Look* look, Image* normal, Image* pressed, double scale, double width, double height) {
    if (look->normal == normal && look->pressed == pressed && look->scale == scale && look->width == width &&
        look->height == height)
        return;
    look->normal = normal;
    look->pressed = pressed;
    look->scale = scale;
    look->width = width;
    look->height = height;
    // The address of the look tells which sprite it belongs to, so it must be this button's image
    // or icon field.
    Sprite* sprite = look == &image ? imageSprite.Get() : iconSprite.Get();
    ShowLook(sprite, *look);
    // LayoutContent sizes the sprite again but returns early while the button has no area. Sizing
    // it here lets an image of explicit size count in GetOptimalWidth before the button has a
    // size.
    SizeSprite(sprite, *look, GetWidth(), GetHeight());
    LayoutContent();
}

void Button::ShowLook(Sprite* sprite, const Look& look) {
    // Each picture stands in for the other: a pressed button without a pressed image keeps the
    // normal one, and a lone pressed image is shown at rest too.
    Image* shown = IsPressed() && look.pressed ? look.pressed.Get() : look.normal.Get();
    if (!shown) shown = look.pressed;
    sprite->SetImage(shown);
}

// A scaled image is that fraction of the largest rectangle of its proportions inside the box; an explicit
// size stays as given; without an image the sprite takes no room.
void Button::SizeSprite(Sprite* sprite, const Look& look, double boxW, double boxH) {
    // The normal image sets the proportions even while the pressed one is shown, so a press does
    // not change the sprite's shape.
    Image* shown = look.normal ? look.normal.Get() : look.pressed.Get();
    if (!shown) {
        sprite->SetSize(0, 0);
        return;
    }
    if (look.scale <= 0) {
        sprite->SetSize(look.width, look.height);
        return;
    }
    // The sprite keeps its last size until both the box and the image have an area.
    if (boxW <= 0 || boxH <= 0 || shown->GetWidth() <= 0 || shown->GetHeight() <= 0) return;
    // For a box of 100 by 50 and a square image the fit is 50 by 50; a scale of 0.8 makes the
    // sprite 40 by 40.
    Ptr<Rect> fit = Rect::CalcSubRectToFit(boxW, boxH, shown->GetWidth(), shown->GetHeight(), 2, 2);
    sprite->SetSize(fit->GetWidth() * look.scale, fit->GetHeight() * look.scale);
}

// --- Backgrounds ---

void Button::SetBackground(Layer* normal, Layer* pressed) {
    if (normal == normalBackground && pressed == pressedBackground) return;
    for (Layer* old : {normalBackground.Get(), pressedBackground.Get()}) {
        // A background that has since moved to another parent is left there.
        if (old && old->GetParent() == this) RemoveLayer(old);
    }
    normalBackground = normal;
    pressedBackground = pressed;
    for (Layer* layer : {normal, pressed}) {
        // The parent test lets one layer serve as both backgrounds without being added twice.
        // Order 0 puts it below image, label and icon.
        if (layer && layer->GetParent() != this) AddLayer(layer, 0);
    }
    ShowState();
}

Image* Button::BackgroundImage() const {
    // The first background of a known kind decides, the normal one before the pressed one, even if
    // its image is null.
    for (Layer* layer : {normalBackground.Get(), pressedBackground.Get()}) {
        if (auto* sprite = dynamic_cast<ImageLoaderBase*>(layer)) return sprite->GetImage();
        if (auto* panel = dynamic_cast<SplittedSprite*>(layer)) return panel->GetImage();
        if (auto* bar = dynamic_cast<HorzSplittedSprite*>(layer)) return bar->GetImage();
    }
    return nullptr;
}

void Button::AdjustSizeForWidth(double w) {
    // Needs a background with an image. One of 200 by 50 and a width of 100 give a height of 25.
    Image* shown = BackgroundImage();
    KIV_ASSERT(shown != nullptr && shown->GetWidth() > 0);
    SetSize(w, w * shown->GetHeight() / shown->GetWidth());
}

void Button::AdjustSizeForHeight(double h) {
    Image* shown = BackgroundImage();
    KIV_ASSERT(shown != nullptr && shown->GetHeight() > 0);
    SetSize(h * shown->GetWidth() / shown->GetHeight(), h);
}

// --- Content arrangement ---

void Button::SetContentDirection(int direction) {
    if (direction == contentDirection) return;
    contentDirection = direction;
    LayoutContent();
}

void Button::SetHorizontalAlignment(int alignment) {
    if (alignment == horizontalAlignment) return;
    horizontalAlignment = alignment;
    LayoutContent();
}

void Button::SetImageOnLeft(bool value) {
    if (value == imageOnLeft) return;
    imageOnLeft = value;
    LayoutContent();
}

void Button::SetContentIndent(double left, double top, double right, double bottom) {
    if (left == leftIndent && top == topIndent && right == rightIndent && bottom == bottomIndent) return;
    leftIndent = left;
    topIndent = top;
    rightIndent = right;
    bottomIndent = bottom;
    LayoutContent();
}

void Button::SetImageTextIndent(double value) {
    SetValue(&imageTextIndent, value);
}

void Button::SetIconRightIndent(double value) {
    SetValue(&iconRightIndent, value);
}

void Button::SetPressScale(double value) {
    if (value == bkPressScale && value == contentPressScale) return;
    bkPressScale = value;
    contentPressScale = value;
    ShowState();
}

void Button::SetValue(double* field, double value) {
    // The field must be one of this button's own, as the redraw that follows reads the new value
    // from there.
    if (*field == value) return;
    *field = value;
    ShowState();
}

// --- Sizes ---

double Button::GetContentWidth() {
    double iw = imageSprite->GetWidth();
    double tw = label->GetWidth();
    if (contentDirection != CONTENT_SIDE_BY_SIDE) return std::max(iw, tw);
    // The gap counts only between two visible parts: image 20, text 50 and gap 5 make 75, but text
    // alone makes 50.
    return iw + tw + (iw > 0 && tw > 0 ? ImageTextIndent() : 0);
}

double Button::GetContentHeight() {
    double ih = imageSprite->GetHeight();
    double th = label->GetHeight();
    if (contentDirection == CONTENT_IMAGE_ABOVE) return ih + th + (ih > 0 && th > 0 ? ImageTextIndent() : 0);
    // A scaled image fits the button whatever its height.
    if (image.scale > 0) return th;
    return std::max(ih, th);
}

double Button::GetOptimalWidth(double) {
    return GetContentWidth() + LeftIndent() + RightIndent();
}

double Button::GetOptimalHeight(double) {
    return GetContentHeight() + TopIndent() + BottomIndent();
}

void Button::SetOptimalSize() {
    // A scaled image enters with the size its last layout gave it, so the result can depend on the
    // button's present size.
    SetSize(GetOptimalWidth(0), GetOptimalHeight(0));
}

void Button::OnSize() {
    clickArea->SetBounds(0, 0, GetWidth(), GetHeight());
    ShowState();
}

// --- States ---

void Button::ShowState() {
    bool pressed = IsPressed();
    ShowLook(imageSprite, image);
    ShowLook(iconSprite, icon);
    label->SetStyle(pressed ? pressedStyle : normalStyle);
    PlaceBackground();
    LayoutContent();
}

void Button::PlaceBackground() {
    bool pressed = IsPressed();
    Layer* current = pressed && pressedBackground ? pressedBackground.Get() : normalBackground.Get();
    if (!current) return;
    // With one layer for both states its visibility is left as it was set from outside.
    if (normalBackground != pressedBackground) {
        for (Layer* layer : {normalBackground.Get(), pressedBackground.Get()}) {
            if (layer) layer->SetVisibleFlag(layer == current);
        }
    }
    double w = GetWidth();
    double h = GetHeight();
    double offsetX = pressed ? pressBkOffsetX : normalBkOffsetX;
    double offsetY = pressed ? pressBkOffsetY : normalBkOffsetY;
    // Offsets are fractions of the button's size: 0.02 on a width of 200 shifts the background by
    // 4.
    current->SetBounds(offsetX * w, offsetY * h, w, h);
    if (pressed) current->Scale(bkPressScale);
}

void Button::LayoutContent() {
    double w = GetWidth();
    double h = GetHeight();
    if (w <= 0 || h <= 0) return;
    bool pressed = IsPressed();
    double bx = 0, by = 0, bw = w, bh = h;
    if (contentPressScale != 1.0) {
        if (pressed) {
            // The content box grows or shrinks about the button's centre: width 200 at scale 1.1
            // gives 220, starting at -10.
            bw = w * contentPressScale;
            bh = h * contentPressScale;
            bx = -(bw - w) * 0.5;
            by = -(bh - h) * 0.5;
            // The copy is made from the unscaled font each time, so repeated layouts do not add up
            // the scale.
            label->SetFont(Ptr<Font>(font->Copy(contentPressScale)));
        } else {
            label->SetFont(font);
        }
        FitLabel();
    }
    // Sized before the content is measured below. Scaled pictures follow the pressed box; those of
    // explicit size do not.
    SizeSprite(imageSprite, image, bw, bh);
    SizeSprite(iconSprite, icon, bw, bh);
    double ox = bx + bw * (pressed ? pressContentOffsetX : normalContentOffsetX);
    double oy = by + bh * (pressed ? pressContentOffsetY : normalContentOffsetY);
    double cw = GetContentWidth();
    double ch = GetContentHeight();
    double iw = imageSprite->GetWidth(), ih = imageSprite->GetHeight();
    double tw = label->GetWidth(), th = label->GetHeight();
    switch (contentDirection) {
        case CONTENT_SIDE_BY_SIDE: {
            double top = std::max(topIndent, 0.0);
            double bottom = std::max(bottomIndent, 0.0);
            // The free height is split in the ratio of the two indents. With box 100, content 40,
            // top 10 and bottom 20, the centre is 60 * 10 / 30 + 20 = 40, leaving 20 above and 40
            // below. Without indents the content is centred.
            double centerY = top + bottom > 0 ? (bh - ch) * top / (top + bottom) + ch * 0.5 : bh * 0.5;
            KIV_ASSERT(horizontalAlignment == ALIGN_FROM_LEFT || horizontalAlignment == ALIGN_CENTERED);
            // Centred content ignores the left and right indents.
            double start = horizontalAlignment == ALIGN_FROM_LEFT ? LeftIndent() : (bw - cw) * 0.5;
            // One part sits at each end of the content width, so the gap falls between them. Start
            // 10, image 20, text 50 and gap 5 put the image at 10 and the text at 10 + 75 - 50 =
            // 35.
            double imageLeft = imageOnLeft ? start : start + cw - iw;
            double textLeft = imageOnLeft ? start + cw - tw : start;
            imageSprite->SetLocation(ox + imageLeft, oy + centerY - ih * 0.5);
            label->SetLocation(ox + textLeft, oy + centerY - th * 0.5);
            break;
        }
        case CONTENT_IMAGE_ABOVE: {
            // The image takes the top of the centred block and the label its bottom, with the gap
            // left between; top and bottom indents play no part.
            double imageTop = (bh - ch) * 0.5;
            imageSprite->SetLocation(ox + (bw - iw) * 0.5, oy + imageTop);
            label->SetLocation(ox + (bw - tw) * 0.5, oy + imageTop + ch - th);
            break;
        }
        case CONTENT_OVERLAID:
            imageSprite->SetLocation(ox + (bw - iw) * 0.5, oy + (bh - ih) * 0.5);
            label->SetLocation(ox + (bw - tw) * 0.5, oy + (bh - th) * 0.5);
            break;
        default:
            KIV_ASSERT(false);
    }
    // The icon hangs from the right edge of the box and takes no part in the content width.
    // Vertically the box's shift is taken out again and the button's own height used, which gives
    // the same middle because the box is scaled about its centre.
    iconSprite->SetLocation(ox + bw - IconRightIndent() - iconSprite->GetWidth(),
                            oy - by + (h - iconSprite->GetHeight()) * 0.5);
}

}  // namespace Kiv
