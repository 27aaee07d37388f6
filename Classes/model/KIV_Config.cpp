/*
 * Keeps the settings in one shared object and copies them to and from a child node of the storage.
 * Load starts from the reset values and passes them as defaults, so a storage that lacks some keys
 * still gives a complete object. Save writes the values under the same keys, and SaveAndFlush
 * leads from there to the settings file, unless an installed function takes over the whole
 * request.
 */
#include "KIV_Config.h"

#include <cmath>

#include "KIV_Device.h"
#include "KIV_Library.h"
#include "KIV_StorageKeys.h"

namespace Tintwell {

// Registered at the string-table level so that the keys exist before class initialisers of the
// later levels run, in case one of them loads or saves settings.
KIV_REGISTER_CLASS(Config, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

Kiv::Ptr<Kiv::Str> Config::CFG_CONFIG;
Kiv::Ptr<Kiv::Str> Config::CFG_CUR_GAME_STATE;
Kiv::Ptr<Kiv::Str> Config::CFG_SOUND_VOLUME;
Kiv::Ptr<Kiv::Str> Config::CFG_MUSIC_VOLUME;
Kiv::Ptr<Kiv::Str> Config::CFG_RATEGAME_CONTROL;
Kiv::Ptr<Kiv::Str> Config::CFG_RATEGAME_UPDATE;
Kiv::Ptr<Kiv::Str> Config::CFG_RATEGAME_POS;
Kiv::Ptr<Kiv::Str> Config::CFG_LASTRATEMSG;
Kiv::Ptr<Kiv::Str> Config::CFG_LASTNEWSREMINDMSG;
Kiv::Ptr<Kiv::Str> Config::CFG_TOTAL_SCORES;
Kiv::Ptr<Kiv::Str> Config::CFG_BEST_SCORES;
Kiv::Ptr<Kiv::Str> Config::CFG_REPORT_PACKAGE;
Kiv::Ptr<Kiv::Str> Config::CFG_COLOR_SYMBOLS;

Kiv::Ptr<Config> Config::_shared;
Config::SaveAndFlushFunction Config::_saveAndFlush = nullptr;

void Config::_KivInitClass() {
    CFG_CONFIG = Kiv::Str::Create(StorageKeys::CONFIG);
    CFG_CUR_GAME_STATE = Kiv::Str::Create(StorageKeys::CUR_GAME_STATE);
    CFG_SOUND_VOLUME = Kiv::Str::Create(StorageKeys::SOUND_VOLUME);
    CFG_MUSIC_VOLUME = Kiv::Str::Create(StorageKeys::MUSIC_VOLUME);
    CFG_RATEGAME_CONTROL = Kiv::Str::Create(StorageKeys::RATEGAME_CONTROL);
    CFG_RATEGAME_UPDATE = Kiv::Str::Create(StorageKeys::RATEGAME_UPDATE);
    CFG_RATEGAME_POS = Kiv::Str::Create(StorageKeys::RATEGAME_POS);
    CFG_LASTRATEMSG = Kiv::Str::Create(StorageKeys::LASTRATEMSG);
    CFG_LASTNEWSREMINDMSG = Kiv::Str::Create(StorageKeys::LASTNEWSREMINDMSG);
    CFG_TOTAL_SCORES = Kiv::Str::Create(StorageKeys::TOTAL_SCORES);
    CFG_BEST_SCORES = Kiv::Str::Create(StorageKeys::BEST_SCORES);
    CFG_REPORT_PACKAGE = Kiv::Str::Create(StorageKeys::REPORT_PACKAGE);
    CFG_COLOR_SYMBOLS = Kiv::Str::Create(StorageKeys::COLOR_SYMBOLS);
}

Config::Config() {
    KIV_ASSERT(_shared == nullptr);
    _shared = this;
    Reset();
}

// A new setting needs a line here as well as in Load and Save; without it, the value from before
// would survive a Load that finds no stored one.
void Config::Reset() {
    curGame = nullptr;
    soundVolume = DEFAULT_VOLUME;
    musicVolume = DEFAULT_VOLUME;
    rateGameControl = DEFAULT_RATEGAME_CONTROL;
    rateGameUpdate = false;
    rateGamePos = 0;
    // Starting from now instead of 0 means that no time has passed yet since either reminder. The
    // clock is read once, so both times are equal.
    lastRateMsg = Kiv::Device::GetTimeSecUTC();
    lastNewsRemindMsg = lastRateMsg;
    totalScores = 0;
    bestScores = 0;
    reportPackage = Kiv::Str::Empty;
    colorSymbols = false;
}

double Config::ClampVolume(double volume) {
    // Must come before the clamping: fmax ignores a NaN operand, so NaN would turn into 0 and
    // silence the game. Infinities also give the default.
    if (!std::isfinite(volume)) return DEFAULT_VOLUME;
    // 1.7 becomes 1, −0.2 becomes 0 and 0.35 stays.
    return std::fmin(std::fmax(volume, 0.0), 1.0);
}

void Config::SetSoundVolume(double volume) {
    soundVolume = ClampVolume(volume);
}

void Config::SetMusicVolume(double volume) {
    musicVolume = ClampVolume(volume);
}

void Config::SetReportPackage(Kiv::Str* name) {
    reportPackage = name ? name : Kiv::Str::Empty;
}

void Config::Load(Kiv::Storage* storage) {
    KIV_ASSERT(storage != nullptr);
    Reset();
    Kiv::Ptr<Kiv::Storage> node = storage->GetChildStorage(CFG_CONFIG);
    // Nothing has been saved yet, so the reset values stand.
    if (!node) return;
    Kiv::Ptr<Kiv::Storage> game = node->GetChildStorage(CFG_CUR_GAME_STATE);
    // The child is absent when Save had no unfinished game to store, so game may be null here.
    curGame = PuzzleWithState::Load(game);
    // Volumes go through their setters, so a stored 5.0 is loaded as 1.0; the other values are
    // taken as they are stored.
    SetSoundVolume(node->GetDouble(CFG_SOUND_VOLUME, soundVolume));
    SetMusicVolume(node->GetDouble(CFG_MUSIC_VOLUME, musicVolume));
    rateGameControl = node->GetInt(CFG_RATEGAME_CONTROL, rateGameControl);
    rateGameUpdate = node->GetBool(CFG_RATEGAME_UPDATE, rateGameUpdate);
    rateGamePos = node->GetInt(CFG_RATEGAME_POS, rateGamePos);
    lastRateMsg = node->GetLong(CFG_LASTRATEMSG, lastRateMsg);
    lastNewsRemindMsg = node->GetLong(CFG_LASTNEWSREMINDMSG, lastNewsRemindMsg);
    totalScores = node->GetInt(CFG_TOTAL_SCORES, totalScores);
    bestScores = node->GetInt(CFG_BEST_SCORES, bestScores);
    reportPackage = node->GetStr(CFG_REPORT_PACKAGE, reportPackage);
    colorSymbols = node->GetBool(CFG_COLOR_SYMBOLS, colorSymbols);
}

void Config::Save(Kiv::Storage* storage) {
    KIV_ASSERT(storage != nullptr);
    Kiv::Ptr<Kiv::Storage> node = storage->CreateChildStorage(CFG_CONFIG);
    GameState* state = curGame ? curGame->GetState() : nullptr;
    if (state && !state->IsCompleted(curGame->GetPuzzle())) {
        Kiv::Ptr<Kiv::Storage> game = node->CreateChildStorage(CFG_CUR_GAME_STATE);
        curGame->Save(game);
    } else {
        // Clears a game left by an earlier save; otherwise the next Load would bring back a game
        // that is already won or gone.
        node->Remove(CFG_CUR_GAME_STATE);
    }
    node->SetDouble(CFG_SOUND_VOLUME, soundVolume);
    node->SetDouble(CFG_MUSIC_VOLUME, musicVolume);
    node->SetInt(CFG_RATEGAME_CONTROL, rateGameControl);
    node->SetBool(CFG_RATEGAME_UPDATE, rateGameUpdate);
    node->SetInt(CFG_RATEGAME_POS, rateGamePos);
    node->SetLong(CFG_LASTRATEMSG, lastRateMsg);
    node->SetLong(CFG_LASTNEWSREMINDMSG, lastNewsRemindMsg);
    node->SetInt(CFG_TOTAL_SCORES, totalScores);
    node->SetInt(CFG_BEST_SCORES, bestScores);
    node->SetStr(CFG_REPORT_PACKAGE, reportPackage);
    node->SetBool(CFG_COLOR_SYMBOLS, colorSymbols);
}

void Config::SaveAndFlush() {
    if (_saveAndFlush) {
        _saveAndFlush();
        return;
    }
    // Save only fills the device's storage, and the flush writes what that storage holds, so this
    // order is needed for the new values to reach the file.
    Save(Kiv::Device::GetStorage());
    Kiv::Device::FlushStorage(false);
}

}  // namespace Tintwell
