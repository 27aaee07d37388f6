// Definitions of the game's localisable texts, each registered at initialisation level 2.
// Written by the texts tool from tools/texts/strings.tsv.
#include "KIV_GameTexts.h"

#include "KIV_StringTable.h"

namespace Tintwell {

// clang-format off
KIV_LOCALSTR_CONSTANT(_STR_PACK_LULA, "Lula");
// The pack names run from _STR_PACK_LULA to _STR_PACK_ATLANTIS. Names such as Pembina, Ghawar and
// Tengiz belong to real oil fields, so they are proper names rather than words to translate.
KIV_LOCALSTR_CONSTANT(_STR_PACK_PEMBINA, "Pembina");
KIV_LOCALSTR_CONSTANT(_STR_PACK_HIBERNIA, "Hibernia");
KIV_LOCALSTR_CONSTANT(_STR_PACK_HASSI, "Hassi");
KIV_LOCALSTR_CONSTANT(_STR_PACK_CANTARELL, "Cantarell");
KIV_LOCALSTR_CONSTANT(_STR_PACK_GHAWAR, "Ghawar");
KIV_LOCALSTR_CONSTANT(_STR_PACK_KASHAGAN, "Kashagan");
KIV_LOCALSTR_CONSTANT(_STR_PACK_PRO, "Pro");
KIV_LOCALSTR_CONSTANT(_STR_PACK_TENGIZ, "Tengiz");
KIV_LOCALSTR_CONSTANT(_STR_PACK_ATLANTIS, "Atlantis");
// Three difficulty grades, from lowest to highest. They are separate from the word "Difficulty"
// itself, which is _STR_DIFFICULTY.
KIV_LOCALSTR_CONSTANT(_STR_DIFFICULTY_EASY, "Easy");
KIV_LOCALSTR_CONSTANT(_STR_DIFFICULTY_MEDIUM, "Medium");
KIV_LOCALSTR_CONSTANT(_STR_DIFFICULTY_HARD, "Hard");
KIV_LOCALSTR_CONSTANT(_STR_OK, "OK");
KIV_LOCALSTR_CONSTANT(_STR_CANCEL, "Cancel");
// @1 and @2 mark the places of values put in at run time, while the # between them is plain text:
// "Lula" and 12 give "Lula #12". Because the markers are numbered, a translation can change their
// order without a change in the code.
KIV_LOCALSTR_CONSTANT(_STR_PLAY_TITLE, "@1 #@2");
// This pattern takes three values, and its colon and slash are literal. With "Step", 4 and 25 it
// reads "Step: 4/25".
KIV_LOCALSTR_CONSTANT(_STR_STEP_COUNTER, "@1: @2/@3");
// The word stands apart from the counter's numbers, so it can be translated without touching the
// pattern.
KIV_LOCALSTR_CONSTANT(_STR_STEP, "Step");
KIV_LOCALSTR_CONSTANT(_STR_MENU, "Menu");
KIV_LOCALSTR_CONSTANT(_STR_CONTINUE, "Continue");
KIV_LOCALSTR_CONSTANT(_STR_OPTIONS, "Options");
KIV_LOCALSTR_CONSTANT(_STR_RESTART, "Restart");
KIV_LOCALSTR_CONSTANT(_STR_SELECT_LEVEL, "Select Level");
KIV_LOCALSTR_CONSTANT(_STR_MAIN_MENU, "Main Menu");
KIV_LOCALSTR_CONSTANT(_STR_ASK_RESTART, "Would you like to restart this level?");
// The first sentence warns that the level is reset before the second asks for consent. A rewording
// has to keep that warning, since it tells the player what agreeing will cost.
KIV_LOCALSTR_CONSTANT(_STR_ASK_SHOW_SOLUTION, "The level will be reset. Would you like to see solution?");
KIV_LOCALSTR_CONSTANT(_STR_NO_MORE_STEPS, "No more steps!");
KIV_LOCALSTR_CONSTANT(_STR_MINIMUM_STEPS_HINT, "Complete level in the minimum number of steps to get max stars.");
// The number goes in at @1, so 18 gives "18 steps". The noun is part of the pattern and does not
// change with the number.
KIV_LOCALSTR_CONSTANT(_STR_STEPS_FOR_STARS, "@1 steps");
KIV_LOCALSTR_CONSTANT(_STR_GOOD_LUCK, "GOOD LUCK!");
// One verdict for each star count, from one star here to three at "Excellent!". The wording should
// keep rising in praise through the three.
KIV_LOCALSTR_CONSTANT(_STR_WIN_ONE_STAR, "Not bad!");
KIV_LOCALSTR_CONSTANT(_STR_WIN_TWO_STARS, "Good!");
KIV_LOCALSTR_CONSTANT(_STR_WIN_THREE_STARS, "Excellent!");
KIV_LOCALSTR_CONSTANT(_STR_SCORE, "Score");
KIV_LOCALSTR_CONSTANT(_STR_NEXT, "Next");
KIV_LOCALSTR_CONSTANT(_STR_REPLAY, "Replay");
// The text describes the screen: a cell marked S and colour buttons at the bottom. If the mark or
// the place of the buttons changes, this text must change with it.
KIV_LOCALSTR_CONSTANT(_STR_HELP1, "The game starts in the cell labeled S. Tap the buttons on the bottom to change the color of oil to match the surrounding cells. Do this repeatedly until all cells are of the same color.");
// The top right corner is named outright, so moving the step counter on the screen makes this
// sentence untrue.
KIV_LOCALSTR_CONSTANT(_STR_HELP2, "You should complete each level in a limited number of steps, which is displayed in the top right corner.");
KIV_LOCALSTR_CONSTANT(_STR_BACK, "Back");
KIV_LOCALSTR_CONSTANT(_STR_RATE, "Rate!");
KIV_LOCALSTR_CONSTANT(_STR_RATE_HOPE, "We hope you enjoy playing Tintwell!");
// The four store texts from here to _STR_RATE_AMAZON differ only in the name of the store. A
// change to the shared wording has to be made in each of the four.
KIV_LOCALSTR_CONSTANT(_STR_RATE_APP_STORE, "If you like this game, please rate it on the App Store. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR_RATE_BLACKBERRY, "If you like this game, please rate it on the BlackBerry App World. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR_RATE_GOOGLE_PLAY, "If you like this game, please rate it on the Google Play. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR_RATE_AMAZON, "If you like this game, please rate it on the Amazon Appstore. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR_RATE_UPDATE, "Please support Tintwell by updating your rating for the current version of the game.");
KIV_LOCALSTR_CONSTANT(_STR_LOADING, "Loading...");
KIV_LOCALSTR_CONSTANT(_STR_PLAY, "Play");
KIV_LOCALSTR_CONSTANT(_STR_MORE_GAMES, "More Games");
KIV_LOCALSTR_CONSTANT(_STR_HELP, "Help");
KIV_LOCALSTR_CONSTANT(_STR_NEW_GAME, "New Game");
// The question offers two choices, continuing or starting anew, and its words match the labels
// _STR_CONTINUE and _STR_NEW_GAME. Keep the three in step, so that the player can tell which
// answer does what.
KIV_LOCALSTR_CONSTANT(_STR_ASK_CONTINUE, "There is an active game. Do you want to continue playing this game or start a new game?");
KIV_LOCALSTR_CONSTANT(_STR_CHECK_SETTINGS, "Check your system settings.");
KIV_LOCALSTR_CONSTANT(_STR_SOCIAL_MESSAGE, "I just completed @1 levels in the logic game Tintwell! (FREE)");
// Three answers to a news item: accept, put off or refuse. "Remind Me Later" and "No, Thanks" must
// stay clearly different in translation, because only the first of them promises another reminder.
KIV_LOCALSTR_CONSTANT(_STR_NEWS_GET_IT, "Get It Now!");
KIV_LOCALSTR_CONSTANT(_STR_NEWS_REMIND_LATER, "Remind Me Later");
KIV_LOCALSTR_CONSTANT(_STR_NEWS_NO_THANKS, "No, Thanks");
KIV_LOCALSTR_CONSTANT(_STR_PACKAGES, "Packages");
KIV_LOCALSTR_CONSTANT(_STR_LEVELS, "Levels");
KIV_LOCALSTR_CONSTANT(_STR_SIZE, "Size");
KIV_LOCALSTR_CONSTANT(_STR_DIFFICULTY, "Difficulty");
// Adds the colon to a label, so "Size" becomes "Size:". Words such as "Size" and "Difficulty" are
// therefore stored without one, and a language with other spacing before a colon needs to change
// only this pattern.
KIV_LOCALSTR_CONSTANT(_STR_LABEL_COLON, "@1:");
KIV_LOCALSTR_CONSTANT(_STR_PACKAGE_COMPLETED, "Package completed!");
KIV_LOCALSTR_CONSTANT(_STR_ALL_STARS_COLLECTED, "All stars collected!");
KIV_LOCALSTR_CONSTANT(_STR_TRY_MORE_STARS, "Try to get more stars!");
KIV_LOCALSTR_CONSTANT(_STR_ALL_PACKAGES_COMPLETED, "All packages completed!");
KIV_LOCALSTR_CONSTANT(_STR_MASTER, "You are the MASTER!");
// The lowest volume step reads "Off" in place of "0%". The ten texts after it rise by ten up to
// "100%", so step n reads n times ten per cent: step 3 is "30%".
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_OFF, "Off");
// The percent sign in these texts is an ordinary character. Values are marked with @ here, so it
// needs no doubling as it would in a printf format.
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_10, "10%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_20, "20%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_30, "30%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_40, "40%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_50, "50%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_60, "60%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_70, "70%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_80, "80%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_90, "90%");
KIV_LOCALSTR_CONSTANT(_STR_VOLUME_100, "100%");
KIV_LOCALSTR_CONSTANT(_STR_SOUND_VOLUME, "Sound volume");
KIV_LOCALSTR_CONSTANT(_STR_MUSIC_VOLUME, "Music volume");
// The \n breaks the text into two lines at a fixed place. A translation needs its own break where
// its words divide well.
KIV_LOCALSTR_CONSTANT(_STR_LEVEL_COMPLETED, "Level\ncompleted!");
KIV_LOCALSTR_CONSTANT(_STR_MUSIC, "Music");
KIV_LOCALSTR_CONSTANT(_STR_MUSIC_CREDITS, "Original tracks composed for Tintwell");
KIV_LOCALSTR_CONSTANT(_STR_LIBRARIES, "Libraries");
KIV_LOCALSTR_CONSTANT(_STR_FONT, "Font");
KIV_LOCALSTR_CONSTANT(_STR_RATING_THANKS, "Thank you for your rating!");
KIV_LOCALSTR_CONSTANT(_STR_STATISTICS, "Statistics");
KIV_LOCALSTR_CONSTANT(_STR_GAME_CENTER, "Game Center");
KIV_LOCALSTR_CONSTANT(_STR_PLAYER, "Player");
KIV_LOCALSTR_CONSTANT(_STR_NOT_LOGGED_IN, "Not logged in");
KIV_LOCALSTR_CONSTANT(_STR_UNKNOWN, "Unknown");
KIV_LOCALSTR_CONSTANT(_STR_LEADERBOARD, "Leaderboard");
KIV_LOCALSTR_CONSTANT(_STR_TOTALS, "Totals");
KIV_LOCALSTR_CONSTANT(_STR_EARNED_STARS, "Earned stars");
KIV_LOCALSTR_CONSTANT(_STR_COMPLETED_LEVELS, "Completed levels");
KIV_LOCALSTR_CONSTANT(_STR_STARTED_LEVELS, "Started levels");
KIV_LOCALSTR_CONSTANT(_STR_BEST_SCORE, "Best score");
KIV_LOCALSTR_CONSTANT(_STR_TOTAL_SCORE, "Total score");

// Lists the texts in the order of their definitions, from _STR_PACK_LULA at index 0 to
// _STR_TOTAL_SCORE at index 97. Each entry is the address of a pointer variable, not of a text, so
// the table is valid before the texts are made, but reading a text through it has to wait until
// level 2 has run. A new text needs both a definition and an entry here. Too many entries for
// GAME_TEXT_COUNT fail to compile, while too few leave null pointers at the end.
Kiv::Ptr<Kiv::LocalStr>* const GAME_TEXTS[GAME_TEXT_COUNT] = {
    &_STR_PACK_LULA,
    &_STR_PACK_PEMBINA,
    &_STR_PACK_HIBERNIA,
    &_STR_PACK_HASSI,
    &_STR_PACK_CANTARELL,
    &_STR_PACK_GHAWAR,
    &_STR_PACK_KASHAGAN,
    &_STR_PACK_PRO,
    &_STR_PACK_TENGIZ,
    &_STR_PACK_ATLANTIS,
    &_STR_DIFFICULTY_EASY,
    &_STR_DIFFICULTY_MEDIUM,
    &_STR_DIFFICULTY_HARD,
    &_STR_OK,
    &_STR_CANCEL,
    &_STR_PLAY_TITLE,
    &_STR_STEP_COUNTER,
    &_STR_STEP,
    &_STR_MENU,
    &_STR_CONTINUE,
    &_STR_OPTIONS,
    &_STR_RESTART,
    &_STR_SELECT_LEVEL,
    &_STR_MAIN_MENU,
    &_STR_ASK_RESTART,
    &_STR_ASK_SHOW_SOLUTION,
    &_STR_NO_MORE_STEPS,
    &_STR_MINIMUM_STEPS_HINT,
    &_STR_STEPS_FOR_STARS,
    &_STR_GOOD_LUCK,
    &_STR_WIN_ONE_STAR,
    &_STR_WIN_TWO_STARS,
    &_STR_WIN_THREE_STARS,
    &_STR_SCORE,
    &_STR_NEXT,
    &_STR_REPLAY,
    &_STR_HELP1,
    &_STR_HELP2,
    &_STR_BACK,
    &_STR_RATE,
    &_STR_RATE_HOPE,
    &_STR_RATE_APP_STORE,
    &_STR_RATE_BLACKBERRY,
    &_STR_RATE_GOOGLE_PLAY,
    &_STR_RATE_AMAZON,
    &_STR_RATE_UPDATE,
    &_STR_LOADING,
    &_STR_PLAY,
    &_STR_MORE_GAMES,
    &_STR_HELP,
    &_STR_NEW_GAME,
    &_STR_ASK_CONTINUE,
    &_STR_CHECK_SETTINGS,
    &_STR_SOCIAL_MESSAGE,
    &_STR_NEWS_GET_IT,
    &_STR_NEWS_REMIND_LATER,
    &_STR_NEWS_NO_THANKS,
    &_STR_PACKAGES,
    &_STR_LEVELS,
    &_STR_SIZE,
    &_STR_DIFFICULTY,
    &_STR_LABEL_COLON,
    &_STR_PACKAGE_COMPLETED,
    &_STR_ALL_STARS_COLLECTED,
    &_STR_TRY_MORE_STARS,
    &_STR_ALL_PACKAGES_COMPLETED,
    &_STR_MASTER,
    &_STR_VOLUME_OFF,
    &_STR_VOLUME_10,
    &_STR_VOLUME_20,
    &_STR_VOLUME_30,
    &_STR_VOLUME_40,
    &_STR_VOLUME_50,
    &_STR_VOLUME_60,
    &_STR_VOLUME_70,
    &_STR_VOLUME_80,
    &_STR_VOLUME_90,
    &_STR_VOLUME_100,
    &_STR_SOUND_VOLUME,
    &_STR_MUSIC_VOLUME,
    &_STR_LEVEL_COMPLETED,
    &_STR_MUSIC,
    &_STR_MUSIC_CREDITS,
    &_STR_LIBRARIES,
    &_STR_FONT,
    &_STR_RATING_THANKS,
    &_STR_STATISTICS,
    &_STR_GAME_CENTER,
    &_STR_PLAYER,
    &_STR_NOT_LOGGED_IN,
    &_STR_UNKNOWN,
    &_STR_LEADERBOARD,
    &_STR_TOTALS,
    &_STR_EARNED_STARS,
    &_STR_COMPLETED_LEVELS,
    &_STR_STARTED_LEVELS,
    &_STR_BEST_SCORE,
    &_STR_TOTAL_SCORE,
};
// clang-format on

}  // namespace Tintwell
