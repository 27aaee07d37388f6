// One step of the board's history: the region colour before and after it and the source region before it.
// Made by GameLayer for every recorded step; Undo restores from it and Redo replays its colour.
#pragma once

#include "KIV_FixedArray.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"
#include "KIV_Storage.h"

namespace Tintwell {

class UndoRecord : public Kiv::Object {
public:
    static Kiv::Ptr<Kiv::Str> CFG_COLOR_OLD;
    static Kiv::Ptr<Kiv::Str> CFG_COLOR_NEW;
    // Shares its text with GameState::CFG_SOURCES.
    static Kiv::Ptr<Kiv::Str> CFG_SOURCES;
    static void _KivInitClass();

    // Takes shared ownership of sources; a record is never changed afterwards.
    UndoRecord(int colorOld, int colorNew, Kiv::FixedArray2<bool>* sources);

    int GetColorOld() const { return colorOld; }
    int GetColorNew() const { return colorNew; }
    Kiv::FixedArray2<bool>* GetSources() const { return sources; }

    // A new record with the same colours and its own copy of the mask.
    UndoRecord* Copy() const;

    void Save(Kiv::Storage* storage) const;
    // Null when storage is null, a colour is missing or negative, or the mask is not width × height flags.
    // The colours are compared with the level by PuzzleWithState.
    static UndoRecord* Load(Kiv::Storage* storage, int width, int height);

private:
    int colorOld;
    int colorNew;
    Kiv::Ptr<Kiv::FixedArray2<bool>> sources;
};

}  // namespace Tintwell
