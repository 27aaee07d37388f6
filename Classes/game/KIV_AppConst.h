// The game's constants: the short names of its sounds and pictures (chosen at run time by drawn size, see
// ImageBase), its timings, a few shared texts, its debug flags (false in a normal build), and the links to
// the maker's page in each application store, which the game hands to the framework's Platform.
#pragma once

#include "KIV_Array.h"
#include "KIV_LocalStr.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Tintwell {

class AppConst {
public:
    AppConst() = delete;

    // --- Sounds: effects and music tracks ---
    static Kiv::Ptr<Kiv::Str> SOUND_BADMOVE;
    static Kiv::Ptr<Kiv::Str> SOUND_BK_MENU;
    static Kiv::Ptr<Kiv::Str> SOUND_BK_GAME1;
    static Kiv::Ptr<Kiv::Str> SOUND_BK_GAME2;
    static Kiv::Ptr<Kiv::Str> SOUND_BK_GAME3;
    static Kiv::Ptr<Kiv::Str> SOUND_BK_GAME4;
    static Kiv::Ptr<Kiv::Str> SOUND_BUTTON;
    static Kiv::Ptr<Kiv::Str> SOUND_COLOR;
    static Kiv::Ptr<Kiv::Str> SOUND_FLOW;
    static Kiv::Ptr<Kiv::Str> SOUND_LEVELCOMPLETE;
    static Kiv::Ptr<Kiv::Str> SOUND_MSGBOX;
    static Kiv::Ptr<Kiv::Str> SOUND_STAR;
    static Kiv::Ptr<Kiv::Str> SOUND_STARFALL;
    static Kiv::Ptr<Kiv::Str> SOUND_SUCCESS;
    static Kiv::Ptr<Kiv::Str> SOUND_TIP;
    static Kiv::Ptr<Kiv::Str> SOUND_TUBE;
    static Kiv::Ptr<Kiv::Str> SOUND_WATER1;
    static Kiv::Ptr<Kiv::Str> SOUND_WATER2;
    static Kiv::Ptr<Kiv::Str> SOUND_WATER3;

    // --- Pictures ---
    static Kiv::Ptr<Kiv::Str> IMAGE_BK;
    static Kiv::Ptr<Kiv::Str> IMAGE_BK_ATLANTIDA;
    static Kiv::Ptr<Kiv::Str> IMAGE_OILMAP;
    static Kiv::Ptr<Kiv::Str> IMAGE_BLICKS;
    static Kiv::Ptr<Kiv::Str> IMAGE_BLICKSSM;
    static Kiv::Ptr<Kiv::Str> IMAGE_SRCCELL;
    static Kiv::Ptr<Kiv::Str> IMAGE_COLOR_SYMBOLS;
    static Kiv::Ptr<Kiv::Str> IMAGE_TUBE;
    static Kiv::Ptr<Kiv::Str> IMAGE_SINGLE_BALLS;
    static Kiv::Ptr<Kiv::Str> IMAGE_HAND;
    static Kiv::Ptr<Kiv::Str> IMAGE_STEPTIP;
    static Kiv::Ptr<Kiv::Str> IMAGE_USERSTAR;
    static Kiv::Ptr<Kiv::Str> IMAGE_USERSTAR_GREY;
    static Kiv::Ptr<Kiv::Str> IMAGE_DOWN_ARROW;
    static Kiv::Ptr<Kiv::Str> IMAGE_RIGHT_ARROW;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_HELP;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_UNDO;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_REDO;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_INFO;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_STAT;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_CIRCLE_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_CIRCLE_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_CIRCLE_SELECTED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_RECT_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_RECT_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_NAV_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_NAV_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_RATE_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_RATE_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_SQ_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_SQ_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_BLUE_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_BLUE_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_RED_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_RED_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_GREEN_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_GREEN_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_YELLOW_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_YELLOW_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_CYAN_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_CYAN_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_MAGENTA_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_MAGENTA_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_DERRICK_BASE;
    static Kiv::Ptr<Kiv::Str> IMAGE_DERRICK_MOTOR;
    static Kiv::Ptr<Kiv::Str> IMAGE_DERRICK_PAIL;
    static Kiv::Ptr<Kiv::Str> IMAGE_MSGBOX;
    static Kiv::Ptr<Kiv::Str> IMAGE_MSGBOXCOOL;
    static Kiv::Ptr<Kiv::Str> IMAGE_NAVBAR;
    static Kiv::Ptr<Kiv::Str> IMAGE_LOGO;
    static Kiv::Ptr<Kiv::Str> IMAGE_LOGODROPS;
    static Kiv::Ptr<Kiv::Str> IMAGE_LOGOBAR;
    static Kiv::Ptr<Kiv::Str> IMAGE_NEWS_ARROW;
    static Kiv::Ptr<Kiv::Str> IMAGE_PARTICLE_STARS;
    static Kiv::Ptr<Kiv::Str> IMAGE_STARLIGHT;
    static Kiv::Ptr<Kiv::Str> IMAGE_PROGRESS_PANEL;
    static Kiv::Ptr<Kiv::Str> IMAGE_PROGRESS_INDICATOR;
    static Kiv::Ptr<Kiv::Str> IMAGE_PUZZLE_LOCKED;
    static Kiv::Ptr<Kiv::Str> IMAGE_PUZZLE_UNSOLVED;
    static Kiv::Ptr<Kiv::Str> IMAGE_PUZZLE_SOLVED_1STAR;
    static Kiv::Ptr<Kiv::Str> IMAGE_PUZZLE_SOLVED_2STAR;
    static Kiv::Ptr<Kiv::Str> IMAGE_PUZZLE_SOLVED_3STAR;
    static Kiv::Ptr<Kiv::Str> IMAGE_LOCK;
    static Kiv::Ptr<Kiv::Str> IMAGE_LOCKGREY;
    static Kiv::Ptr<Kiv::Str> IMAGE_GREEN_MARK;
    static Kiv::Ptr<Kiv::Str> IMAGE_HIGHLIGHT;
    static Kiv::Ptr<Kiv::Str> IMAGE_ALLSTARS;
    static Kiv::Ptr<Kiv::Str> IMAGE_ALLPACKS_BODY;
    static Kiv::Ptr<Kiv::Str> IMAGE_ALLPACKS_RIBBON;
    static Kiv::Ptr<Kiv::Str> IMAGE_WHITEPANEL_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_WHITEPANEL_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_WHITEPANEL_DISABLED;
    static Kiv::Ptr<Kiv::Str> IMAGE_WHITEPANEL_HEADER;
    static Kiv::Ptr<Kiv::Str> IMAGE_WHITEPANEL_HEADER_TOP;
    static Kiv::Ptr<Kiv::Str> IMAGE_WHITEPANEL_ATLANTIDA;
    static Kiv::Ptr<Kiv::Str> IMAGE_WHITEPANEL_ATLANTIDA_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_SLIDER;
    static Kiv::Ptr<Kiv::Str> IMAGE_SLIDER_THUMB_NORMAL;
    static Kiv::Ptr<Kiv::Str> IMAGE_SLIDER_THUMB_PRESSED;
    static Kiv::Ptr<Kiv::Str> IMAGE_BACK;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_FACEBOOK;
    static Kiv::Ptr<Kiv::Str> IMAGE_BUTTON_TWITTER;
    static Kiv::Ptr<Kiv::Str> IMAGE_GAMECENTER;

    // --- Timing ---
    // The scroll-enter delay of every scrolling list, seconds.
    static constexpr double LISTSCROLL_ENTER_DELAY = 0.2;

    // --- Texts ---
    static Kiv::Ptr<Kiv::LocalStr> TEXT_OK;
    static Kiv::Ptr<Kiv::LocalStr> TEXT_CANCEL;
    static Kiv::Ptr<Kiv::LocalStr> TEXT_HELP1;
    static Kiv::Ptr<Kiv::LocalStr> TEXT_HELP2;

    // --- Debug flags ---
    // Every level of a sequential pack is open.
    static bool ALLOW_ALL_PUZZLES;
    // Any level counts as won after its third step.
    static bool COMPLETE_PACKAGE_3STEPS;
    // Every win reports its pack as completed.
    static bool FORCE_PACKAGE_COMPLETED;
    // The all-packs celebration shows regardless of progress.
    static bool FORCE_ALLPACKAGES_COMPLETED;
    // The all-stars celebration shows regardless of progress.
    static bool FORCE_ALLSTARS_EARNED;
    // The play screen's menu offers the solver.
    static bool SOLVER_IN_MENU;
    // Appends the framework's flags that are set, then the game's.
    static void GetDebugFlags(Kiv::Array<Kiv::Str*>* list);

    // --- Store links; defined out of line, so that any use of AppConst links its initialisers ---
    static const char* const AMAZON_COMPANY_URL;
    static const char* const BLACKBERRY_COMPANY_URL;
    static const char* const GOOGLEPLAY_COMPANY_URL;
    static const char* const SAMSUNG_COMPANY_URL;

    // The texts and the store links (Platform); the resource names are made earlier, with the string tables.
    static void _KivInitClass();
};

}  // namespace Tintwell
