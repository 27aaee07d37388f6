// Definitions of the game's localisable texts, each registered at initialisation level 2.
// Written by the texts tool from tools/texts/strings.tsv.
#include "KIV_GameTexts.h"

#include "KIV_StringTable.h"

namespace Tintwell {

// clang-format off
KIV_LOCALSTR_CONSTANT(_STR0_Lula, "Lula");
KIV_LOCALSTR_CONSTANT(_STR1_Pembina, "Pembina");
KIV_LOCALSTR_CONSTANT(_STR2_Hibernia, "Hibernia");
KIV_LOCALSTR_CONSTANT(_STR3_Hassi, "Hassi");
KIV_LOCALSTR_CONSTANT(_STR4_Cantarell, "Cantarell");
KIV_LOCALSTR_CONSTANT(_STR5_Ghawar, "Ghawar");
KIV_LOCALSTR_CONSTANT(_STR6_Kashagan, "Kashagan");
KIV_LOCALSTR_CONSTANT(_STR7_Pro, "Pro");
KIV_LOCALSTR_CONSTANT(_STR8_Tengiz, "Tengiz");
KIV_LOCALSTR_CONSTANT(_STR9_Atlantis, "Atlantis");
KIV_LOCALSTR_CONSTANT(_STR10_Easy, "Easy");
KIV_LOCALSTR_CONSTANT(_STR11_Medium, "Medium");
KIV_LOCALSTR_CONSTANT(_STR12_Hard, "Hard");
KIV_LOCALSTR_CONSTANT(_STR13_OK, "OK");
KIV_LOCALSTR_CONSTANT(_STR14_Cancel, "Cancel");
KIV_LOCALSTR_CONSTANT(_STR15_12, "@1 #@2");
KIV_LOCALSTR_CONSTANT(_STR16_123, "@1: @2/@3");
KIV_LOCALSTR_CONSTANT(_STR17_Step, "Step");
KIV_LOCALSTR_CONSTANT(_STR18_Menu, "Menu");
KIV_LOCALSTR_CONSTANT(_STR19_Continue, "Continue");
KIV_LOCALSTR_CONSTANT(_STR20_Options, "Options");
KIV_LOCALSTR_CONSTANT(_STR21_Restart, "Restart");
KIV_LOCALSTR_CONSTANT(_STR22_SelectLevel, "Select Level");
KIV_LOCALSTR_CONSTANT(_STR23_MainMenu, "Main Menu");
KIV_LOCALSTR_CONSTANT(_STR24_WouldYouLikeToRestartThisLevel, "Would you like to restart this level?");
KIV_LOCALSTR_CONSTANT(_STR25_TheLevelWillBeResetWouldYouLik, "The level will be reset. Would you like to see solution?");
KIV_LOCALSTR_CONSTANT(_STR26_NoMoreSteps, "No more steps!");
KIV_LOCALSTR_CONSTANT(_STR27_CompleteLevelInTheMinimumNumbe, "Complete level in the minimum number of steps to get max stars.");
KIV_LOCALSTR_CONSTANT(_STR28_1Steps, "@1 steps");
KIV_LOCALSTR_CONSTANT(_STR29_GOODLUCK, "GOOD LUCK!");
KIV_LOCALSTR_CONSTANT(_STR30_NotBad, "Not bad!");
KIV_LOCALSTR_CONSTANT(_STR31_Good, "Good!");
KIV_LOCALSTR_CONSTANT(_STR32_Excellent, "Excellent!");
KIV_LOCALSTR_CONSTANT(_STR33_Score, "Score");
KIV_LOCALSTR_CONSTANT(_STR34_Next, "Next");
KIV_LOCALSTR_CONSTANT(_STR35_Replay, "Replay");
KIV_LOCALSTR_CONSTANT(_STR36_TheGameStartsInTheCellLabeledS, "The game starts in the cell labeled S. Tap the buttons on the bottom to change the color of oil to match the surrounding cells. Do this repeatedly until all cells are of the same color.");
KIV_LOCALSTR_CONSTANT(_STR37_YouShouldCompleteEachLevelInAL, "You should complete each level in a limited number of steps, which is displayed in the top right corner.");
KIV_LOCALSTR_CONSTANT(_STR38_Back, "Back");
KIV_LOCALSTR_CONSTANT(_STR39_Rate, "Rate!");
KIV_LOCALSTR_CONSTANT(_STR40_WeHopeYouEnjoyPlayingTintwell, "We hope you enjoy playing Tintwell!");
KIV_LOCALSTR_CONSTANT(_STR41_IfYouLikeThisGamePleaseRateItO, "If you like this game, please rate it on the App Store. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR42_IfYouLikeThisGamePleaseRateItO, "If you like this game, please rate it on the BlackBerry App World. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR43_IfYouLikeThisGamePleaseRateItO, "If you like this game, please rate it on the Google Play. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR44_IfYouLikeThisGamePleaseRateItO, "If you like this game, please rate it on the Amazon Appstore. Your review is very important to us and helps us to keep improving the game and provide you with free updates.");
KIV_LOCALSTR_CONSTANT(_STR45_PleaseSupportTintwellByUpdatin, "Please support Tintwell by updating your rating for the current version of the game.");
KIV_LOCALSTR_CONSTANT(_STR46_Loading, "Loading...");
KIV_LOCALSTR_CONSTANT(_STR47_Play, "Play");
KIV_LOCALSTR_CONSTANT(_STR48_MoreGames, "More Games");
KIV_LOCALSTR_CONSTANT(_STR49_Help, "Help");
KIV_LOCALSTR_CONSTANT(_STR50_NewGame, "New Game");
KIV_LOCALSTR_CONSTANT(_STR51_ThereIsAnActiveGameDoYouWantTo, "There is an active game. Do you want to continue playing this game or start a new game?");
KIV_LOCALSTR_CONSTANT(_STR52_CheckYourSystemSettings, "Check your system settings.");
KIV_LOCALSTR_CONSTANT(_STR53_IJustCompleted1LevelsInTheLogi, "I just completed @1 levels in the logic game Tintwell! (FREE)");
KIV_LOCALSTR_CONSTANT(_STR54_GetItNow, "Get It Now!");
KIV_LOCALSTR_CONSTANT(_STR55_RemindMeLater, "Remind Me Later");
KIV_LOCALSTR_CONSTANT(_STR56_NoThanks, "No, Thanks");
KIV_LOCALSTR_CONSTANT(_STR57_Packages, "Packages");
KIV_LOCALSTR_CONSTANT(_STR58_Levels, "Levels");
KIV_LOCALSTR_CONSTANT(_STR59_Size, "Size");
KIV_LOCALSTR_CONSTANT(_STR60_Difficulty, "Difficulty");
KIV_LOCALSTR_CONSTANT(_STR61_PackageCompleted, "Package completed!");
KIV_LOCALSTR_CONSTANT(_STR62_AllStarsCollected, "All stars collected!");
KIV_LOCALSTR_CONSTANT(_STR63_TryToGetMoreStars, "Try to get more stars!");
KIV_LOCALSTR_CONSTANT(_STR64_AllPackagesCompleted, "All packages completed!");
KIV_LOCALSTR_CONSTANT(_STR65_YouAreTheMASTER, "You are the MASTER!");
KIV_LOCALSTR_CONSTANT(_STR66_Off, "Off");
KIV_LOCALSTR_CONSTANT(_STR67_10, "10%");
KIV_LOCALSTR_CONSTANT(_STR68_20, "20%");
KIV_LOCALSTR_CONSTANT(_STR69_30, "30%");
KIV_LOCALSTR_CONSTANT(_STR70_40, "40%");
KIV_LOCALSTR_CONSTANT(_STR71_50, "50%");
KIV_LOCALSTR_CONSTANT(_STR72_60, "60%");
KIV_LOCALSTR_CONSTANT(_STR73_70, "70%");
KIV_LOCALSTR_CONSTANT(_STR74_80, "80%");
KIV_LOCALSTR_CONSTANT(_STR75_90, "90%");
KIV_LOCALSTR_CONSTANT(_STR76_100, "100%");
KIV_LOCALSTR_CONSTANT(_STR77_SoundVolume, "Sound volume");
KIV_LOCALSTR_CONSTANT(_STR78_MusicVolume, "Music volume");
KIV_LOCALSTR_CONSTANT(_STR79_LevelCompleted, "Level\ncompleted!");
KIV_LOCALSTR_CONSTANT(_STR80_Music, "Music");
KIV_LOCALSTR_CONSTANT(_STR81_OriginalTracksComposedForTintw, "Original tracks composed for Tintwell");
KIV_LOCALSTR_CONSTANT(_STR82_ThankYouForYourRating, "Thank you for your rating!");
KIV_LOCALSTR_CONSTANT(_STR83_Statistics, "Statistics");
KIV_LOCALSTR_CONSTANT(_STR84_GameCenter, "Game Center");
KIV_LOCALSTR_CONSTANT(_STR85_Player, "Player");
KIV_LOCALSTR_CONSTANT(_STR86_NotLoggedIn, "Not logged in");
KIV_LOCALSTR_CONSTANT(_STR87_Unknown, "Unknown");
KIV_LOCALSTR_CONSTANT(_STR88_Leaderboard, "Leaderboard");
KIV_LOCALSTR_CONSTANT(_STR89_Totals, "Totals");
KIV_LOCALSTR_CONSTANT(_STR90_EarnedStars, "Earned stars");
KIV_LOCALSTR_CONSTANT(_STR91_CompletedLevels, "Completed levels");
KIV_LOCALSTR_CONSTANT(_STR92_StartedLevels, "Started levels");
KIV_LOCALSTR_CONSTANT(_STR93_BestScore, "Best score");
KIV_LOCALSTR_CONSTANT(_STR94_TotalScore, "Total score");

Kiv::Ptr<Kiv::LocalStr>* const GAME_TEXTS[GAME_TEXT_COUNT] = {
    &_STR0_Lula,
    &_STR1_Pembina,
    &_STR2_Hibernia,
    &_STR3_Hassi,
    &_STR4_Cantarell,
    &_STR5_Ghawar,
    &_STR6_Kashagan,
    &_STR7_Pro,
    &_STR8_Tengiz,
    &_STR9_Atlantis,
    &_STR10_Easy,
    &_STR11_Medium,
    &_STR12_Hard,
    &_STR13_OK,
    &_STR14_Cancel,
    &_STR15_12,
    &_STR16_123,
    &_STR17_Step,
    &_STR18_Menu,
    &_STR19_Continue,
    &_STR20_Options,
    &_STR21_Restart,
    &_STR22_SelectLevel,
    &_STR23_MainMenu,
    &_STR24_WouldYouLikeToRestartThisLevel,
    &_STR25_TheLevelWillBeResetWouldYouLik,
    &_STR26_NoMoreSteps,
    &_STR27_CompleteLevelInTheMinimumNumbe,
    &_STR28_1Steps,
    &_STR29_GOODLUCK,
    &_STR30_NotBad,
    &_STR31_Good,
    &_STR32_Excellent,
    &_STR33_Score,
    &_STR34_Next,
    &_STR35_Replay,
    &_STR36_TheGameStartsInTheCellLabeledS,
    &_STR37_YouShouldCompleteEachLevelInAL,
    &_STR38_Back,
    &_STR39_Rate,
    &_STR40_WeHopeYouEnjoyPlayingTintwell,
    &_STR41_IfYouLikeThisGamePleaseRateItO,
    &_STR42_IfYouLikeThisGamePleaseRateItO,
    &_STR43_IfYouLikeThisGamePleaseRateItO,
    &_STR44_IfYouLikeThisGamePleaseRateItO,
    &_STR45_PleaseSupportTintwellByUpdatin,
    &_STR46_Loading,
    &_STR47_Play,
    &_STR48_MoreGames,
    &_STR49_Help,
    &_STR50_NewGame,
    &_STR51_ThereIsAnActiveGameDoYouWantTo,
    &_STR52_CheckYourSystemSettings,
    &_STR53_IJustCompleted1LevelsInTheLogi,
    &_STR54_GetItNow,
    &_STR55_RemindMeLater,
    &_STR56_NoThanks,
    &_STR57_Packages,
    &_STR58_Levels,
    &_STR59_Size,
    &_STR60_Difficulty,
    &_STR61_PackageCompleted,
    &_STR62_AllStarsCollected,
    &_STR63_TryToGetMoreStars,
    &_STR64_AllPackagesCompleted,
    &_STR65_YouAreTheMASTER,
    &_STR66_Off,
    &_STR67_10,
    &_STR68_20,
    &_STR69_30,
    &_STR70_40,
    &_STR71_50,
    &_STR72_60,
    &_STR73_70,
    &_STR74_80,
    &_STR75_90,
    &_STR76_100,
    &_STR77_SoundVolume,
    &_STR78_MusicVolume,
    &_STR79_LevelCompleted,
    &_STR80_Music,
    &_STR81_OriginalTracksComposedForTintw,
    &_STR82_ThankYouForYourRating,
    &_STR83_Statistics,
    &_STR84_GameCenter,
    &_STR85_Player,
    &_STR86_NotLoggedIn,
    &_STR87_Unknown,
    &_STR88_Leaderboard,
    &_STR89_Totals,
    &_STR90_EarnedStars,
    &_STR91_CompletedLevels,
    &_STR92_StartedLevels,
    &_STR93_BestScore,
    &_STR94_TotalScore,
};
// clang-format on

}  // namespace Tintwell
