/*
 * Lays out a title between two optional buttons, with an optional path line above them and an
 * optional delimiter below. The setters store their value, pass it to the layer it concerns and
 * call Relayout where the geometry may change. DoUpdateLayout does the whole pass for a given
 * width and answers the height it needs, which SetOptimalSize and GetOptimalHeight build on. The
 * layers of the path line and the delimiter exist only while shown, so their settings live in
 * fields of the bar.
 */
#include "KIV_NavigationBar.h"

#include <algorithm>

namespace Kiv {

NavigationBar::NavigationBar(Visual* owner) : Layer(owner) {
    title = Str::Empty;
    titleStyle = TextStyle::CreateWhite();
    titleFont = Font::CreateDefaultBold(1.0);
    titleLabel = new MultiLabel(this);
    titleLabel->SetHorizontalAlignment(ParagraphForPageLayoutLayer::ALIGN_CENTER);
    titleLabel->SetFont(titleFont);
    titleLabel->SetStyle(titleStyle);
    AddLayer(titleLabel, TITLE_Z);
    pathText = Str::Empty;
    pathStyle = TextStyle::CreateBlack();
    pathFont = Font::CreateDefault(1.0);
    pathBackgroundColor = new Color(255, 255, 255);
    double m = GetMinIndent();
    double dpi = GetScaleDPI();
    pathPaddingLeft = m;
    pathPaddingTop = 2 * dpi;
    pathPaddingRight = m;
    pathPaddingBottom = 2 * dpi;
    delimColor = new Color(255, 255, 255);
}

// --- Title ---

void NavigationBar::SetTitle(Str* value) {
    KIV_ASSERT(value != nullptr);
    if (title->Equals(value)) return;
    title = value;
    titleLabel->SetText(value);
    Relayout();
}

void NavigationBar::SetTitleFont(Font* value) {
    KIV_ASSERT(value != nullptr);
    if (value == titleFont) return;
    titleFont = value;
    titleLabel->SetFont(value);
    Relayout();
}

void NavigationBar::SetTitleStyle(TextStyle* value) {
    KIV_ASSERT(value != nullptr);
    if (value == titleStyle) return;
    titleStyle = value;
    titleLabel->SetStyle(value);
}

// --- Buttons and background ---

void NavigationBar::ReplaceButton(Ptr<Button>* slot, Button* button) {
    if (*slot == button) return;
    // The old button may have been moved to another parent since, so it is removed only if it
    // still belongs to the bar.
    if (*slot && (*slot)->GetParent() == this) RemoveLayer(*slot);
    *slot = button;
    if (button) {
        if (button->GetParent()) button->RemoveFromParent();
        AddLayer(button, BUTTON_Z);
    }
    Relayout();
}

void NavigationBar::SetButtonIndent(double value) {
    if (value == buttonIndent) return;
    buttonIndent = value;
    Relayout();
}

void NavigationBar::SetBackground(Layer* layer) {
    if (layer == background) return;
    if (background && background->GetParent() == this) RemoveLayer(background);
    background = layer;
    // Taking the background away needs no layout, since no other child's place depends on it.
    if (!layer) return;
    if (layer->GetParent()) layer->RemoveFromParent();
    AddLayer(layer, BACKGROUND_Z);
    // Relayout does nothing while the bar has no width; otherwise it narrows the background to the
    // part below the path line.
    layer->SetBounds(0, 0, GetWidth(), GetHeight());
    Relayout();
}

// --- Path line ---

void NavigationBar::SetPathVisible(bool visible) {
    if (visible == pathVisible) return;
    pathVisible = visible;
    if (visible) {
        // Both layers are built from the stored fields, so a text, font, style or colour set while
        // the line was hidden takes effect now. LayoutPath relies on both existing whenever
        // pathVisible is true.
        pathBackground = Solid::Create(this, pathBackgroundColor);
        AddLayer(pathBackground, PATH_BACKGROUND_Z);
        pathLabel = new MultiLabel(this);
        pathLabel->SetFont(pathFont);
        pathLabel->SetStyle(pathStyle);
        pathLabel->SetText(pathText);
        AddLayer(pathLabel, PATH_Z);
    } else {
        RemoveLayer(pathBackground);
        RemoveLayer(pathLabel);
        pathBackground = nullptr;
        pathLabel = nullptr;
    }
    Relayout();
}

void NavigationBar::SetPathText(Str* value) {
    KIV_ASSERT(value != nullptr);
    if (pathText->Equals(value)) return;
    pathText = value;
    if (pathLabel) pathLabel->SetText(value);
    Relayout();
}

void NavigationBar::SetPathFont(Font* value) {
    KIV_ASSERT(value != nullptr);
    if (value == pathFont) return;
    pathFont = value;
    if (pathLabel) pathLabel->SetFont(value);
    Relayout();
}

void NavigationBar::SetPathStyle(TextStyle* value) {
    KIV_ASSERT(value != nullptr);
    if (value == pathStyle) return;
    pathStyle = value;
    if (pathLabel) pathLabel->SetStyle(value);
}

void NavigationBar::SetPathBackgroundColor(Color* color) {
    KIV_ASSERT(color != nullptr);
    if (color->Equals(pathBackgroundColor)) return;
    pathBackgroundColor = color;
    if (pathBackground) pathBackground->SetColor(color);
}

void NavigationBar::SetPathPadding(double left, double top, double right, double bottom) {
    if (left == pathPaddingLeft && top == pathPaddingTop && right == pathPaddingRight &&
        bottom == pathPaddingBottom)
        return;
    pathPaddingLeft = left;
    pathPaddingTop = top;
    pathPaddingRight = right;
    pathPaddingBottom = bottom;
    Relayout();
}

// --- Delimiter ---

void NavigationBar::SetDelimSize(double size) {
    if (size == delimSize) return;
    delimSize = size;
    // The delimiter exists exactly while delimSize is above 0. DoUpdateLayout uses it on that
    // condition alone, so it has to be made or removed before the Relayout below.
    if (delimSize > 0 && !delimiter) {
        delimiter = Solid::Create(this, delimColor);
        AddLayer(delimiter, DELIMITER_Z);
    } else if (delimSize <= 0 && delimiter) {
        RemoveLayer(delimiter);
        delimiter = nullptr;
    }
    Relayout();
}

void NavigationBar::SetDelimColor(Color* color) {
    KIV_ASSERT(color != nullptr);
    if (color->Equals(delimColor)) return;
    delimColor = color;
    if (delimiter) delimiter->SetColor(color);
}

// --- Layout ---

void NavigationBar::Relayout() {
    // Setters called before the bar has a width only store their values; the first sizing then
    // lays everything out.
    if (GetWidth() > 0) UpdateLayout();
}

void NavigationBar::OnSize() {
    if (!sizingSelf) UpdateLayout();
}

void NavigationBar::SetOptimalSize(double width) {
    double height = DoUpdateLayout(width);
    // SetSize may lead to OnSize, which would lay out again what DoUpdateLayout has just placed.
    sizingSelf = true;
    SetSize(width, height);
    sizingSelf = false;
}

double NavigationBar::GetOptimalHeight(double width) {
    // The height comes from a real layout pass, so the children are also left placed for this
    // width.
    return DoUpdateLayout(width);
}

double NavigationBar::LayoutPath(double w) {
    if (!pathVisible) return 0;
    pathLabel->SetOptimalSize(w - pathPaddingLeft - pathPaddingRight, false);
    double pathH = pathLabel->GetHeight() + pathPaddingTop + pathPaddingBottom;
    pathBackground->SetBounds(0, 0, w, pathH);
    pathLabel->SetLocation(pathPaddingLeft, pathPaddingTop);
    return pathH;
}

double NavigationBar::DoUpdateLayout(double w) {
    double half = GetMinIndent() / 2;
    double indent = buttonIndent < 0 ? half : buttonIndent;
    double pathH = LayoutPath(w);
    // Equal widths leave a centred title the same room on both sides.
    if (leftButton && rightButton) {
        double widest = std::max(leftButton->GetWidth(), rightButton->GetWidth());
        leftButton->SetWidth(widest);
        rightButton->SetWidth(widest);
    }
    if (leftButton) leftButton->SetLeftLocation(indent);
    if (rightButton) rightButton->SetRightLocation(w - indent);
    // Each button costs the title its width, the indent outside it and half a minimum indent
    // inside. With w 400, indent and half 5 and two buttons 60 wide, the title is offered 400 - 2
    // * 70 = 260.
    double titleRoom = w;
    if (leftButton) titleRoom -= leftButton->GetWidth() + indent + half;
    if (rightButton) titleRoom -= rightButton->GetWidth() + indent + half;
    titleLabel->SetOptimalSize(std::max(titleRoom, 0.0), true);
    // The label places its words for the width offered; once more at its own width, so that the title's
    // centred lines are centred in it.
    titleLabel->SetOptimalSize(titleLabel->GetWidth(), true);
    // The tallest child decides: with half and indent 5, a title 20 high asks for 30 and a button
    // 40 high for 50, so the bar is 50 high.
    double barH = titleLabel->GetHeight() + 2 * half;
    for (Button* button : {leftButton.Get(), rightButton.Get()}) {
        if (button) barH = std::max(barH, button->GetHeight() + 2 * indent);
    }
    if (background) background->SetBounds(0, pathH, w, barH);
    PlaceTitle(w, indent, half);
    // The vertical places come last, because barH depends on the heights of the title and both
    // buttons.
    double centerY = pathH + barH / 2;
    for (Layer* layer : {static_cast<Layer*>(titleLabel.Get()), static_cast<Layer*>(leftButton.Get()),
                         static_cast<Layer*>(rightButton.Get())}) {
        if (layer) layer->SetTopLocation(centerY - layer->GetHeight() / 2);
    }
    double result = pathH + barH;
    if (delimSize > 0) {
        delimiter->SetBounds(0, result, w, delimSize);
        result += delimSize;
    }
    return result;
}

// Centred on the bar, unless that brings it closer than half an indent to a button: then centred in the
// room between the buttons.
void NavigationBar::PlaceTitle(double w, double indent, double half) {
    // Needs the buttons already placed horizontally. With w 400, indent and half 5, a single left
    // button 100 wide ends at 105 and a title 200 wide would start at 100; that clashes, so the
    // title is centred between 110 and 400 and starts at 155.
    double titleW = titleLabel->GetWidth();
    double left = (w - titleW) / 2;
    bool clashLeft = leftButton && leftButton->GetRight() + half > left;
    bool clashRight = rightButton && left + titleW > rightButton->GetLeft() - half;
    if (clashLeft || clashRight) {
        double from = leftButton ? leftButton->GetWidth() + indent + half : 0;
        double to = rightButton ? w - (rightButton->GetWidth() + indent + half) : w;
        left = from + (to - from - titleW) / 2;
    }
    titleLabel->SetLeftLocation(left);
}

}  // namespace Kiv
