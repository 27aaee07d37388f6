// Every key text the game uses in the settings storage, in one table so the keys of each node visibly
// differ; each class makes its own CFG_ Str constants from these texts.
#pragma once

namespace Tintwell {

struct StorageKeys {
    // Under the root (beside the nodes of other subsystems).
    static constexpr const char* CONFIG = "c9Q";
    static constexpr const char* PUZZLES = "p4X";

    // Config node.
    static constexpr const char* CUR_GAME_STATE = "gs";
    static constexpr const char* SOUND_VOLUME = "sv";
    static constexpr const char* MUSIC_VOLUME = "mv";
    static constexpr const char* RATEGAME_CONTROL = "rc";
    static constexpr const char* RATEGAME_UPDATE = "ru";
    static constexpr const char* RATEGAME_POS = "rg";
    static constexpr const char* LASTRATEMSG = "lr";
    static constexpr const char* LASTNEWSREMINDMSG = "ln";
    static constexpr const char* TOTAL_SCORES = "ts";
    static constexpr const char* BEST_SCORES = "bs";
    static constexpr const char* REPORT_PACKAGE = "rk";
    // Added with the desktop build: older files lack it and read as off.
    static constexpr const char* COLOR_SYMBOLS = "cy";

    // Saved game node.
    static constexpr const char* PUZZLE = "pz";
    static constexpr const char* STATE = "st";

    // Level node, and the saved position node, which shares the first three.
    static constexpr const char* COLOR_COUNT = "nc";
    static constexpr const char* WIDTH = "w";
    static constexpr const char* HEIGHT = "h";
    static constexpr const char* SOURCE_X = "sx";
    static constexpr const char* SOURCE_Y = "sy";
    static constexpr const char* DIFFICULTY = "df";
    static constexpr const char* DATA = "dt";
    static constexpr const char* SOLUTION = "sl";
    static constexpr const char* PACKAGE = "pk";
    static constexpr const char* PACK_NUMBER = "pn";
    static constexpr const char* BOARD = "bd";
    static constexpr const char* HISTORY = "hs";
    static constexpr const char* REDO_POS = "rp";
    static constexpr const char* ELAPSED = "el";

    // Source flags of the saved position and of each history record.
    static constexpr const char* SOURCES = "sr";
    // History record node.
    static constexpr const char* COLOR_OLD = "co";
    static constexpr const char* COLOR_NEW = "cn";

    // A pack's node, whose level nodes are named "0", "1", ..., so these two are never decimal numbers.
    static constexpr const char* PUZZLES_STATUS = "ps";
    static constexpr const char* PUZZLES_SOLUTION = "pv";
    // A level's solve information node.
    static constexpr const char* SCORE = "sc";
    static constexpr const char* TIME_SEC = "tm";
};

}  // namespace Tintwell
