// The bar at the top of a navigable screen: an optional path line, a title centred between an optional left
// and right button (both as wide as the wider, the title kept clear of them), a background and an optional
// delimiter line under it all. It lays itself out for any width and takes the height it needs.
#pragma once

#include "KIV_Button.h"
#include "KIV_Color.h"
#include "KIV_Font.h"
#include "KIV_Layer.h"
#include "KIV_MultiLabel.h"
#include "KIV_Solid.h"
#include "KIV_Str.h"
#include "KIV_TextStyle.h"

namespace Kiv {

class NavigationBar : public Layer {
public:
    static constexpr int BACKGROUND_Z = 0;
    static constexpr int PATH_BACKGROUND_Z = 0;
    static constexpr int PATH_Z = 1;
    static constexpr int TITLE_Z = 3;
    static constexpr int BUTTON_Z = 4;
    static constexpr int DELIMITER_Z = 5;

    explicit NavigationBar(Visual* owner);

    // --- Title ---
    // An equal text changes nothing.
    void SetTitle(Str* value);
    Str* GetTitle() const { return title; }
    void SetTitleFont(Font* value);
    Font* GetTitleFont() const { return titleFont; }
    void SetTitleStyle(TextStyle* value);
    TextStyle* GetTitleStyle() const { return titleStyle; }
    MultiLabel* GetTitleLabel() const { return titleLabel; }

    // --- Buttons (the old one leaves the bar); their distance from the sides, negative: automatic ---
    void SetLeftButton(Button* button) { ReplaceButton(&leftButton, button); }
    Button* GetLeftButton() const { return leftButton; }
    void SetRightButton(Button* button) { ReplaceButton(&rightButton, button); }
    Button* GetRightButton() const { return rightButton; }
    void SetButtonIndent(double value);
    double GetButtonIndent() const { return buttonIndent; }

    // Fills the bar under the title (below the path line).
    void SetBackground(Layer* layer);
    Layer* GetBackground() const { return background; }

    // --- Path line ---
    void SetPathVisible(bool visible);
    bool IsPathVisible() const { return pathVisible; }
    void SetPathText(Str* value);
    Str* GetPathText() const { return pathText; }
    void SetPathFont(Font* value);
    void SetPathStyle(TextStyle* value);
    void SetPathBackgroundColor(Color* color);
    void SetPathPadding(double left, double top, double right, double bottom);
    void SetPathPadding(double all) { SetPathPadding(all, all, all, all); }

    // --- Delimiter line under the bar; none while its size is 0 ---
    void SetDelimSize(double size);
    double GetDelimSize() const { return delimSize; }
    void SetDelimColor(Color* color);

    // --- Layout ---
    void UpdateLayout() { DoUpdateLayout(GetWidth()); }
    // Lays the bar out for the width and takes the height it needs.
    void SetOptimalSize(double width);
    void SetOptimalSize(double width, double) override { SetOptimalSize(width); }
    double GetOptimalHeight(double width) override;
    void OnSize() override;

private:
    // Places everything for width w; answers the height used.
    double DoUpdateLayout(double w);
    double LayoutPath(double w);
    void PlaceTitle(double w, double indent, double half);
    void ReplaceButton(Ptr<Button>* slot, Button* button);
    void Relayout();

    Ptr<Layer> background;
    Ptr<MultiLabel> titleLabel;
    Ptr<Str> title;
    Ptr<TextStyle> titleStyle;
    Ptr<Font> titleFont;
    Ptr<Button> leftButton;
    Ptr<Button> rightButton;
    double buttonIndent = -1.0;
    bool pathVisible = false;
    Ptr<Solid> pathBackground;
    Ptr<MultiLabel> pathLabel;
    Ptr<Str> pathText;
    Ptr<TextStyle> pathStyle;
    Ptr<Font> pathFont;
    Ptr<Color> pathBackgroundColor;
    double pathPaddingLeft;
    double pathPaddingTop;
    double pathPaddingRight;
    double pathPaddingBottom;
    double delimSize = 0;
    Ptr<Color> delimColor;
    Ptr<Solid> delimiter;
    bool sizingSelf = false;
};

}  // namespace Kiv
