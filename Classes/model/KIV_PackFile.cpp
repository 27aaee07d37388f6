/*
 * Packs levels into one bit stream and finds a single level in it without reading the others.
 * Offsets are absolute bit positions, so a reader jumps to a table entry, then to the record,
 * which Puzzle parses. Write computes the whole table before its first output, and so depends on
 * Puzzle announcing its record length exactly.
 */
#include "KIV_PackFile.h"

namespace Tintwell {

namespace {

// The count and every offset are signed 24-bit fields; the table follows the count.
constexpr int ENTRY_BITS = 24;

// Entry 0 starts at bit 24, behind the count. EntryPosition(count) is the first bit after the
// table: 96 for three levels.
int EntryPosition(int index) {
    return ENTRY_BITS * (index + 1);
}

// The largest offset is 8388607, as the top bit is the sign.
bool FitsEntry(long long value) {
    return value < (1LL << (ENTRY_BITS - 1));
}

}  // namespace

int PackFile::ReadCount(Kiv::BitStreamReader* reader) {
    if (!reader->SetPosition(0)) return -1;
    int count = reader->ReadInt(ENTRY_BITS);
    if (reader->IsError() || count < MIN_LEVELS || count > MAX_LEVELS) return -1;
    return count;
}

Puzzle* PackFile::LoadLevel(Kiv::BitStreamReader* reader, int index) {
    KIV_ASSERT(index >= 0 && index < MAX_LEVELS);
    if (!reader->SetPosition(EntryPosition(index))) return nullptr;
    int offset = reader->ReadInt(ENTRY_BITS);
    if (reader->IsError() || offset < 0) return nullptr;
    if (!reader->SetPosition(offset)) return nullptr;
    return Puzzle::Load(reader);
}

bool PackFile::Write(Kiv::BitStreamWriter* writer, Kiv::Array<Puzzle*>* levels) {
    KIV_ASSERT(writer->GetPosition() == 0);
    int count = levels->GetCount();
    if (count < MIN_LEVELS || count > MAX_LEVELS) return false;
    Kiv::Ptr<Kiv::Array<int>> offsets = new Kiv::Array<int>();
    // Kept as long long so that the sum cannot overflow before FitsEntry has looked at it.
    long long next = EntryPosition(count);
    for (int i = 0; i < count; i++) {
        Puzzle* level = levels->GetAt(i);
        if (!level->FitsRecord() || !FitsEntry(next)) return false;
        offsets->Add(static_cast<int>(next));
        // Must equal the bits Puzzle::Save writes; a difference would misplace every later offset.
        next += level->GetRecordBitCount();
    }
    writer->WriteInt(count, ENTRY_BITS);
    for (int i = 0; i < count; i++)
        writer->WriteInt(offsets->GetAt(i), ENTRY_BITS);
    for (int i = 0; i < count; i++) {
        if (!levels->GetAt(i)->Save(writer)) return false;
    }
    return writer->Flush() && !writer->IsError();
}

}  // namespace Tintwell
