// One step of the board's history: the region colour before and after it and the source region before it.
// Made by GameLayer for every recorded step; Undo restores from it and Redo replays its colour.
#pragma once

#include "KIV_FixedArray.h"
#include "KIV_Object.h"
#include "KIV_Ptr.h"

namespace Tintwell {

class UndoRecord : public Kiv::Object {
public:
    // Takes shared ownership of sources; a record is never changed afterwards.
    UndoRecord(int colorOld, int colorNew, Kiv::FixedArray2<bool>* sources);

    int GetColorOld() const { return colorOld; }
    int GetColorNew() const { return colorNew; }
    Kiv::FixedArray2<bool>* GetSources() const { return sources; }

    // A new record with the same colours and its own copy of the mask.
    UndoRecord* Copy() const;

private:
    int colorOld;
    int colorNew;
    Kiv::Ptr<Kiv::FixedArray2<bool>> sources;
};

}  // namespace Tintwell
