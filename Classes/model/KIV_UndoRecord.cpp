/*
 * Saves one history step as two colour codes and a text of region flags, and rebuilds it from
 * them. The text goes through CellText both ways, and Load gives null instead of a partly filled
 * record.
 */
#include "KIV_UndoRecord.h"

#include "KIV_CellText.h"
#include "KIV_Library.h"
#include "KIV_StorageKeys.h"

namespace Tintwell {

KIV_REGISTER_CLASS(UndoRecord, Kiv::KIV_INIT_LEVEL_STRING_TABLE);

Kiv::Ptr<Kiv::Str> UndoRecord::CFG_COLOR_OLD;
Kiv::Ptr<Kiv::Str> UndoRecord::CFG_COLOR_NEW;
Kiv::Ptr<Kiv::Str> UndoRecord::CFG_SOURCES;

void UndoRecord::_KivInitClass() {
    CFG_COLOR_OLD = Kiv::Str::Create(StorageKeys::COLOR_OLD);
    CFG_COLOR_NEW = Kiv::Str::Create(StorageKeys::COLOR_NEW);
    CFG_SOURCES = Kiv::Str::Create(StorageKeys::SOURCES);
}

UndoRecord::UndoRecord(int colorOld, int colorNew, Kiv::FixedArray2<bool>* sources)
    : colorOld(colorOld), colorNew(colorNew), sources(sources) {
    KIV_ASSERT(sources != nullptr);
}

UndoRecord* UndoRecord::Copy() const {
    // The constructor shares the grid it is given, so passing sources itself would leave both
    // records holding one mask.
    return new UndoRecord(colorOld, colorNew, sources->Copy());
}

void UndoRecord::Save(Kiv::Storage* storage) const {
    KIV_ASSERT(storage != nullptr);
    storage->SetInt(CFG_COLOR_OLD, colorOld);
    storage->SetInt(CFG_COLOR_NEW, colorNew);
    storage->SetStr(CFG_SOURCES, CellText::FormatMask(sources));
}

UndoRecord* UndoRecord::Load(Kiv::Storage* storage, int width, int height) {
    if (!storage) return nullptr;
    int colorOld = storage->GetInt(CFG_COLOR_OLD, -1);
    // Only the sign can be tested here, as the level's colour count is not passed in.
    if (colorOld < 0) return nullptr;
    int colorNew = storage->GetInt(CFG_COLOR_NEW, -1);
    if (colorNew < 0) return nullptr;
    Kiv::Ptr<Kiv::Str> text = storage->GetStr(CFG_SOURCES, Kiv::Str::Empty);
    // The node holds no size of its own, so the caller's width and height decide how many flags
    // the text must have.
    Kiv::Ptr<Kiv::FixedArray2<bool>> mask = CellText::ParseMask(text, width, height);
    if (!mask) return nullptr;
    return new UndoRecord(colorOld, colorNew, mask);
}

}  // namespace Tintwell
