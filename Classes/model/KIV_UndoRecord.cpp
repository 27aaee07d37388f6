#include "KIV_UndoRecord.h"

namespace Tintwell {

UndoRecord::UndoRecord(int colorOld, int colorNew, Kiv::FixedArray2<bool>* sources)
    : colorOld(colorOld), colorNew(colorNew), sources(sources) {
    KIV_ASSERT(sources != nullptr);
}

UndoRecord* UndoRecord::Copy() const {
    return new UndoRecord(colorOld, colorNew, sources->Copy());
}

}  // namespace Tintwell
