// A push button: normal and pressed backgrounds under an image, a text and an icon on the right, each shown
// in the look of its state, laid out side by side, one above the other or overlaid, with automatic indents
// from the font; a click area over the whole button reports touches, presses and clicks, and the click
// sound plays when a finger goes down.
#pragma once

#include "KIV_ClickArea.h"
#include "KIV_Font.h"
#include "KIV_Image.h"
#include "KIV_MultiLabel.h"
#include "KIV_Prerendered.h"
#include "KIV_Sprite.h"
#include "KIV_Str.h"
#include "KIV_TextStyle.h"

namespace Kiv {

class Button : public Prerendered {
public:
    // Content directions.
    static constexpr int CONTENT_OVERLAID = 0;
    static constexpr int CONTENT_SIDE_BY_SIDE = 1;
    static constexpr int CONTENT_IMAGE_ABOVE = 2;
    // Horizontal alignments of the content.
    static constexpr int ALIGN_FROM_LEFT = 0;
    static constexpr int ALIGN_CENTERED = 2;
    static constexpr int CLICK_AREA_Z = 2147483647;
    // The width the text is laid out in, so that it stays on one line unless it has line feeds.
    static constexpr double ONE_LINE_WIDTH = 10000;

    explicit Button(Visual* owner);

    bool InvokeMethod(int methodId, Array<Object*>* params) override;

    // --- Text ---
    void SetText(Str* value);
    Str* GetText() const { return text; }
    // Also measures the base height again (the height of "W").
    void SetFont(Font* value);
    Font* GetFont() const { return font; }
    void SetStyle(TextStyle* style) { SetStyle(style, style); }
    void SetStyle(TextStyle* normal, TextStyle* pressed);
    TextStyle* GetNormalStyle() const { return normalStyle; }
    TextStyle* GetPressedStyle() const { return pressedStyle; }

    // --- Image and icon: a scale above 0 fits that fraction of the content box; else the size given ---
    void SetImage(Image* image, double scale) { SetImage(image, image, scale); }
    void SetImage(Image* normal, Image* pressed, double scale);
    void SetImage(Image* image, double width, double height) { SetImage(image, image, width, height); }
    void SetImage(Image* normal, Image* pressed, double width, double height);
    void SetImageScale(double scale);
    Image* GetNormalImage() const { return image.normal; }
    Image* GetPressedImage() const { return image.pressed; }
    double GetImageScale() const { return image.scale; }
    void SetIcon(Image* icon, double scale) { SetIcon(icon, icon, scale); }
    void SetIcon(Image* normal, Image* pressed, double scale);
    void SetIcon(Image* icon, double width, double height) { SetIcon(icon, icon, width, height); }
    void SetIcon(Image* normal, Image* pressed, double width, double height);
    void SetIconScale(double scale);
    Image* GetNormalIcon() const { return icon.normal; }
    Image* GetPressedIcon() const { return icon.pressed; }
    double GetIconScale() const { return icon.scale; }

    // --- Backgrounds (one layer may serve both states) ---
    void SetBackground(Layer* layer) { SetBackground(layer, layer); }
    void SetBackground(Layer* normal, Layer* pressed);
    Layer* GetNormalBackground() const { return normalBackground; }
    Layer* GetPressedBackground() const { return pressedBackground; }

    // --- Content arrangement; negative indents are automatic (from the base height) ---
    void SetContentDirection(int direction);
    int GetContentDirection() const { return contentDirection; }
    void SetHorizontalAlignment(int alignment);
    int GetHorizontalAlignment() const { return horizontalAlignment; }
    void SetImageOnLeft(bool value);
    bool GetImageOnLeft() const { return imageOnLeft; }
    void SetContentIndent(double all) { SetContentIndent(all, all, all, all); }
    void SetContentIndent(double horizontal, double vertical) {
        SetContentIndent(horizontal, vertical, horizontal, vertical);
    }
    void SetContentIndent(double left, double top, double right, double bottom);
    double GetLeftContentIndent() const { return leftIndent; }
    double GetTopContentIndent() const { return topIndent; }
    double GetRightContentIndent() const { return rightIndent; }
    double GetBottomContentIndent() const { return bottomIndent; }
    void SetImageTextIndent(double value);
    double GetImageTextIndent() const { return imageTextIndent; }
    void SetIconRightIndent(double value);
    double GetIconRightIndent() const { return iconRightIndent; }

    // --- Pressed look: offsets are fractions of the button's (background) or content box's size ---
    void SetNormalBkOffsetX(double value) { SetValue(&normalBkOffsetX, value); }
    void SetNormalBkOffsetY(double value) { SetValue(&normalBkOffsetY, value); }
    void SetPressBkOffsetX(double value) { SetValue(&pressBkOffsetX, value); }
    void SetPressBkOffsetY(double value) { SetValue(&pressBkOffsetY, value); }
    void SetNormalContentOffsetX(double value) { SetValue(&normalContentOffsetX, value); }
    void SetNormalContentOffsetY(double value) { SetValue(&normalContentOffsetY, value); }
    void SetPressContentOffsetX(double value) { SetValue(&pressContentOffsetX, value); }
    void SetPressContentOffsetY(double value) { SetValue(&pressContentOffsetY, value); }
    double GetNormalBkOffsetX() const { return normalBkOffsetX; }
    double GetNormalBkOffsetY() const { return normalBkOffsetY; }
    double GetPressBkOffsetX() const { return pressBkOffsetX; }
    double GetPressBkOffsetY() const { return pressBkOffsetY; }
    double GetNormalContentOffsetX() const { return normalContentOffsetX; }
    double GetNormalContentOffsetY() const { return normalContentOffsetY; }
    double GetPressContentOffsetX() const { return pressContentOffsetX; }
    double GetPressContentOffsetY() const { return pressContentOffsetY; }
    void SetBkPressScale(double value) { SetValue(&bkPressScale, value); }
    void SetContentPressScale(double value) { SetValue(&contentPressScale, value); }
    void SetPressScale(double value);
    double GetBkPressScale() const { return bkPressScale; }
    double GetContentPressScale() const { return contentPressScale; }

    // --- Sound, id and delegators ---
    void SetClickSound(Str* name) { clickSound = name; }
    Str* GetClickSound() const { return clickSound; }
    static void SetDefaultClickSound(Str* name) { _defaultClickSound = name; }
    static Str* GetDefaultClickSound() { return _defaultClickSound; }
    void SetId(int value) { clickArea->SetId(value); }
    void ClearId() { clickArea->ClearId(); }
    int GetId() const { return clickArea->GetId(); }
    bool IsIdSet() const { return clickArea->IsIdSet(); }
    void SetClickDelegator(Delegator* delegator) { clickDelegator = delegator; }
    Delegator* GetClickDelegator() const { return clickDelegator; }
    void SetPressDelegator(Delegator* delegator) { pressDelegator = delegator; }
    Delegator* GetPressDelegator() const { return pressDelegator; }
    bool IsPressed() const { return clickArea->IsPressed(); }
    void CancelTouch() { clickArea->CancelTouch(); }
    ClickArea* GetClickArea() const { return clickArea; }
    Sprite* GetImageSprite() const { return imageSprite; }
    Sprite* GetIconSprite() const { return iconSprite; }
    MultiLabel* GetLabel() const { return label; }

    // --- Sizes ---
    double GetContentWidth();
    double GetContentHeight();
    double GetOptimalWidth(double) override;
    double GetOptimalHeight(double) override;
    using Layer::SetOptimalSize;
    void SetOptimalSize();
    // The size keeping the proportions of the normal (else the pressed) background's image.
    void AdjustSizeForWidth(double w);
    void AdjustSizeForHeight(double h);
    void OnSize() override;

    static void _KivInitClass();

private:
    // The normal and pressed images of the image or the icon, with their scale or explicit size.
    struct Look {
        Ptr<Image> normal;
        Ptr<Image> pressed;
        double scale = -1.0;
        double width = 0;
        double height = 0;
    };

    void SetLook(Look* look, Image* normal, Image* pressed, double scale, double width, double height);
    void SetValue(double* field, double value);
    void ShowState();
    void PlaceBackground();
    void LayoutContent();
    void FitLabel();
    void SizeSprite(Sprite* sprite, const Look& look, double boxW, double boxH);
    void ShowLook(Sprite* sprite, const Look& look);
    void PlaySound();
    void Notify(Delegator* delegator);
    Image* BackgroundImage() const;

    double LeftIndent() const { return leftIndent >= 0 ? leftIndent : baseHeight; }
    double RightIndent() const { return rightIndent >= 0 ? rightIndent : baseHeight; }
    double TopIndent() const { return topIndent >= 0 ? topIndent : baseHeight * 0.5; }
    double BottomIndent() const { return bottomIndent >= 0 ? bottomIndent : baseHeight * 0.5; }
    double ImageTextIndent() const { return imageTextIndent >= 0 ? imageTextIndent : baseHeight * 0.25; }
    double IconRightIndent() const { return iconRightIndent >= 0 ? iconRightIndent : baseHeight * 0.5; }

    Ptr<ClickArea> clickArea;
    Ptr<Layer> normalBackground;
    Ptr<Layer> pressedBackground;
    Ptr<Sprite> imageSprite;
    Ptr<MultiLabel> label;
    Ptr<Sprite> iconSprite;
    Ptr<Str> text;
    Ptr<Font> font;
    double baseHeight = 0;
    Ptr<TextStyle> normalStyle;
    Ptr<TextStyle> pressedStyle;
    Look image;
    Look icon;
    int contentDirection = CONTENT_SIDE_BY_SIDE;
    int horizontalAlignment = ALIGN_CENTERED;
    bool imageOnLeft = true;
    double leftIndent = -1.0;
    double topIndent = -1.0;
    double rightIndent = -1.0;
    double bottomIndent = -1.0;
    double imageTextIndent = -1.0;
    double iconRightIndent = -1.0;
    double normalBkOffsetX = 0;
    double normalBkOffsetY = 0;
    double pressBkOffsetX = 0;
    double pressBkOffsetY = 0;
    double normalContentOffsetX = 0;
    double normalContentOffsetY = 0;
    double pressContentOffsetX = 0;
    double pressContentOffsetY = 0;
    double bkPressScale = 1.0;
    double contentPressScale = 1.0;
    Ptr<Str> clickSound;
    Ptr<Delegator> clickDelegator;
    Ptr<Delegator> pressDelegator;

    static Ptr<Str> _defaultClickSound;
};

}  // namespace Kiv
