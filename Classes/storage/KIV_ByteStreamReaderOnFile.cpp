/*
 * Reads through a stdio handle until Close() or the destructor releases it. A null handle marks
 * the closed state, in which reads answer 0, position and size -1, and moves false.
 */
#include "KIV_ByteStreamReaderOnFile.h"

#include "KIV_FilePosition.h"

namespace Kiv {

ByteStreamReaderOnFile::ByteStreamReaderOnFile(std::FILE* file) : file(file) {
    KIV_ASSERT(file != nullptr);
}

ByteStreamReaderOnFile::~ByteStreamReaderOnFile() {
    Close();
}

ByteStreamReaderOnFile* ByteStreamReaderOnFile::OpenFile(const char* path) {
    KIV_ASSERT(path != nullptr);
    std::FILE* opened = std::fopen(path, "rb");
    return opened != nullptr ? new ByteStreamReaderOnFile(opened) : nullptr;
}

int ByteStreamReaderOnFile::Read(ByteBuffer* buffer, int offset, int count) {
    KIV_ASSERT(buffer != nullptr);
    KIV_ASSERT(offset >= 0 && count >= 0 && count <= buffer->GetSize() - offset);
    if (file == nullptr || count == 0) return 0;
    // fread answers a short count at the end of the file and on a read error alike.
    return static_cast<int>(std::fread(buffer->GetData() + offset, 1, count, file));
}

int ByteStreamReaderOnFile::GetPosition() {
    return FilePosition::Tell(file);
}

bool ByteStreamReaderOnFile::SetPosition(int position) {
    // fseek accepts a position past the end, so this answers true there and the next read gives 0
    // bytes.
    return file != nullptr && position >= 0 && std::fseek(file, position, SEEK_SET) == 0;
}

int ByteStreamReaderOnFile::GetSize() {
    return FilePosition::Size(file);
}

void ByteStreamReaderOnFile::Close() {
    if (file == nullptr) return;
    std::fclose(file);
    file = nullptr;
}

}  // namespace Kiv
