// The one settings object: the resumable game, volumes, rating and news reminder bookkeeping, scores and
// a pending pack-completion report, loaded from and saved to the settings storage.
#pragma once

#include <cstdint>

#include "KIV_PuzzleWithState.h"
#include "KIV_Storage.h"

namespace Tintwell {

class Config : public Kiv::Object {
public:
    static Kiv::Ptr<Kiv::Str> CFG_CONFIG;
    static Kiv::Ptr<Kiv::Str> CFG_CUR_GAME_STATE;
    static Kiv::Ptr<Kiv::Str> CFG_SOUND_VOLUME;
    static Kiv::Ptr<Kiv::Str> CFG_MUSIC_VOLUME;
    static Kiv::Ptr<Kiv::Str> CFG_RATEGAME_CONTROL;
    static Kiv::Ptr<Kiv::Str> CFG_RATEGAME_UPDATE;
    static Kiv::Ptr<Kiv::Str> CFG_RATEGAME_POS;
    static Kiv::Ptr<Kiv::Str> CFG_LASTRATEMSG;
    static Kiv::Ptr<Kiv::Str> CFG_LASTNEWSREMINDMSG;
    static Kiv::Ptr<Kiv::Str> CFG_TOTAL_SCORES;
    static Kiv::Ptr<Kiv::Str> CFG_BEST_SCORES;
    static Kiv::Ptr<Kiv::Str> CFG_REPORT_PACKAGE;
    static Kiv::Ptr<Kiv::Str> CFG_COLOR_SYMBOLS;
    static void _KivInitClass();

    static constexpr double DEFAULT_VOLUME = 1.0;
    static constexpr int DEFAULT_RATEGAME_CONTROL = -1;
    // rateGamePos once the player has chosen to rate.
    static constexpr int RATEGAME_POS_RATED = -1;

    // Makes the shared settings object, which holds itself, and resets it; a second is a programming error.
    Config();
    static Config* Shared() { return _shared; }

    // Every field to its reset value; both reminder times become the device's time now.
    void Reset();
    // Reset, then the values stored under CFG_CONFIG; a saved game that does not load is dropped.
    void Load(Kiv::Storage* storage);
    // Writes every value; the saved game only while it holds a position that is not won.
    void Save(Kiv::Storage* storage);
    // Asks for the settings to be saved and the settings file written at the next frame.
    void SaveAndFlush();

    // What SaveAndFlush calls: the application controller installs its own request, which also stores the
    // game in play; while none is installed, Config saves itself into the device's storage and asks the
    // device to write the file at the end of the next frame.
    using SaveAndFlushFunction = void (*)();
    static void SetSaveAndFlushFunction(SaveAndFlushFunction function) { _saveAndFlush = function; }

    // --- Fields ---
    PuzzleWithState* GetCurGame() const { return curGame; }
    void SetCurGame(PuzzleWithState* game) { curGame = game; }
    double GetSoundVolume() const { return soundVolume; }
    void SetSoundVolume(double volume);
    double GetMusicVolume() const { return musicVolume; }
    void SetMusicVolume(double volume);
    int GetRateGameControl() const { return rateGameControl; }
    void SetRateGameControl(int value) { rateGameControl = value; }
    bool GetRateGameUpdate() const { return rateGameUpdate; }
    void SetRateGameUpdate(bool value) { rateGameUpdate = value; }
    int GetRateGamePos() const { return rateGamePos; }
    void SetRateGamePos(int value) { rateGamePos = value; }
    int64_t GetLastRateMsg() const { return lastRateMsg; }
    void SetLastRateMsg(int64_t seconds) { lastRateMsg = seconds; }
    int64_t GetLastNewsRemindMsg() const { return lastNewsRemindMsg; }
    void SetLastNewsRemindMsg(int64_t seconds) { lastNewsRemindMsg = seconds; }
    int GetTotalScores() const { return totalScores; }
    void SetTotalScores(int value) { totalScores = value; }
    int GetBestScores() const { return bestScores; }
    void SetBestScores(int value) { bestScores = value; }
    // The pack whose completion is still to be celebrated; the empty text when none.
    Kiv::Str* GetReportPackage() const { return reportPackage; }
    void SetReportPackage(Kiv::Str* name);
    // Each oil colour carries its own shape on the board and its button, for players who cannot tell
    // some colours apart.
    bool GetColorSymbols() const { return colorSymbols; }
    void SetColorSymbols(bool value) { colorSymbols = value; }

    // A volume as the game keeps it: within 0 … 1, and the reset value for a value that is no number.
    static double ClampVolume(double volume);

    // Forgets the shared object, so that the next one may be made (tests, a restart of the library).
    static void _ResetShared() { _shared = nullptr; }

private:
    Kiv::Ptr<PuzzleWithState> curGame;
    double soundVolume = DEFAULT_VOLUME;
    double musicVolume = DEFAULT_VOLUME;
    int rateGameControl = DEFAULT_RATEGAME_CONTROL;
    bool rateGameUpdate = false;
    int rateGamePos = 0;
    int64_t lastRateMsg = 0;
    int64_t lastNewsRemindMsg = 0;
    int totalScores = 0;
    int bestScores = 0;
    Kiv::Ptr<Kiv::Str> reportPackage;
    bool colorSymbols = false;

    static Kiv::Ptr<Config> _shared;
    static SaveAndFlushFunction _saveAndFlush;
};

}  // namespace Tintwell
