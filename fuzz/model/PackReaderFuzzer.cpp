// Feeds arbitrary bytes to the pack reader as a pack file. Every level it accepts must be one the writer
// could have made, and playable: its stored solution replays on the board (a colour outside the level would
// assert) and undoes back to the start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_ByteBuffer.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_GameLayer.h"
#include "KIV_PackFile.h"

namespace {

// Enough levels to reach records beyond the first read-ahead block without spending each run on one file.
constexpr int MAX_LEVELS_TRIED = 64;

Kiv::BitStreamReader* ReaderOn(const std::uint8_t* data, size_t size) {
    auto* buffer = new Kiv::ByteBuffer(static_cast<int>(size));
    for (size_t i = 0; i < size; i++)
        buffer->SetAt(static_cast<int>(i), data[i]);
    return new Kiv::BitStreamReaderOnByteStream(new Kiv::ByteStreamReaderOnBuffer(buffer));
}

void Replay(Tintwell::Puzzle* level) {
    Kiv::Ptr<Tintwell::GameLayer> board = new Tintwell::GameLayer();
    board->Initialize(level, nullptr);
    for (int i = 0; i < level->GetSolutionCount(); i++)
        board->MakeStep(level->GetSolutionStep(i), false);
    while (board->Undo(false)) {
    }
    if (!board->IsInitialState()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0 || size > (1 << 20)) return 0;
    {
        Kiv::Ptr<Kiv::BitStreamReader> reader = ReaderOn(data, size);
        int count = Tintwell::PackFile::ReadCount(reader);
        for (int i = 0; i < count && i < MAX_LEVELS_TRIED; i++) {
            Kiv::Ptr<Tintwell::Puzzle> level = Tintwell::PackFile::LoadLevel(reader, i);
            if (!level) continue;
            if (!level->FitsRecord()) std::abort();
            Replay(level);
        }
    }
    Kiv::Object::DeleteUnused();
    return 0;
}
