// The game's look: the fonts and text styles every screen shares (made once the default fonts are set) and
// the factories of its buttons, progress bars and board pictures.
#pragma once

#include "KIV_Button.h"
#include "KIV_Color.h"
#include "KIV_Font.h"
#include "KIV_Image.h"
#include "KIV_Progress.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"
#include "KIV_TextStyle.h"
#include "KIV_Visual.h"

namespace Tintwell {

class GameLayer;

class SkinManager {
public:
    SkinManager() = delete;

    // --- Fonts and styles, made by Initialize ---
    static Kiv::Ptr<Kiv::Color> clrBlueBase;
    static Kiv::Ptr<Kiv::Font> fontText;
    static Kiv::Ptr<Kiv::TextStyle> styleText;
    static Kiv::Ptr<Kiv::Font> fontTitle;
    static Kiv::Ptr<Kiv::TextStyle> styleTitle;
    static Kiv::Ptr<Kiv::Font> fontButton;
    static Kiv::Ptr<Kiv::TextStyle> styleButton;
    static Kiv::Ptr<Kiv::Font> fontGameLabel;
    static Kiv::Ptr<Kiv::TextStyle> styleGameLabel;
    static Kiv::Ptr<Kiv::Font> fontOptionHeader;
    static Kiv::Ptr<Kiv::TextStyle> styleOptionHeader;
    static Kiv::Ptr<Kiv::Font> fontOptionTitle;
    static Kiv::Ptr<Kiv::TextStyle> styleOptionTitle;
    static Kiv::Ptr<Kiv::Font> fontOptionState;
    static Kiv::Ptr<Kiv::TextStyle> styleOptionState;
    static Kiv::Ptr<Kiv::Font> fontOptionDescr;
    static Kiv::Ptr<Kiv::TextStyle> styleOptionDescr;
    static Kiv::Ptr<Kiv::Font> fontListHeader;
    static Kiv::Ptr<Kiv::TextStyle> styleListHeader;
    static Kiv::Ptr<Kiv::Font> fontList;
    static Kiv::Ptr<Kiv::TextStyle> styleList;

    // Makes the fonts and styles from the default fonts (set by the controller before).
    static void Initialize();

    // --- Buttons: styleButton and fontButton, at their optimal size ---
    // Content indents 2 s × h across and s × h up and down, h the height of a line in fontButton;
    // backgrounds are three-part bars of the two images cut at caps of their width.
    static Kiv::Button* CreateButton(Kiv::Visual* visual, Kiv::Str* text, double s, Kiv::Str* normal,
                                     Kiv::Str* pressed, double caps);
    static Kiv::Button* CreateButtonLarge(Kiv::Visual* visual, Kiv::Str* text);
    static Kiv::Button* CreateButtonMedium(Kiv::Visual* visual, Kiv::Str* text);
    static Kiv::Button* CreateButtonSmall(Kiv::Visual* visual, Kiv::Str* text);
    // The buttons of the navigation bars.
    static Kiv::Button* CreateNavigationButton(Kiv::Visual* visual, Kiv::Str* text);
    // A round button as high as a large one, showing the picture at scale of its content.
    static Kiv::Button* CreateIconButton(Kiv::Visual* visual, Kiv::Str* image, double scale = ICON_SCALE);
    static Kiv::Button* CreateIconButton(Kiv::Visual* visual, Kiv::Image* image, double scale = ICON_SCALE);

    static Kiv::Progress* CreateProgress(Kiv::Visual* visual);
    // The button's optimal size rounded up to whole pixels.
    static void SetWholeOptimalSize(Kiv::Button* button);
    // Gives the board view its pictures (cells, highlights, source marker, colour symbols) and shows the
    // symbols when the player asked for them.
    static void PrepareWindow(GameLayer* board);

    static constexpr double LARGE = 0.8;
    static constexpr double MEDIUM = 0.6;
    static constexpr double SMALL = 0.3;
    static constexpr double RECT_CAPS = 0.045;
    static constexpr double NAV_CAPS = 0.22;
    static constexpr double ICON_SCALE = 0.6;
    static constexpr double PROGRESS_CAPS = 0.04;
    static constexpr double PROGRESS_INDENT = -0.1;

private:
    // Measured once: the line height of fontButton and the height of a large button.
    static double ButtonLineHeight(Kiv::Visual* visual);
    static double LargeButtonHeight(Kiv::Visual* visual);

    static double _buttonLineHeight;
    static double _largeButtonHeight;
};

}  // namespace Tintwell
