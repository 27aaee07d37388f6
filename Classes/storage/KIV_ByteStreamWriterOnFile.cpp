/*
 * Writes through a stdio handle and gathers write, flush and close failures in one flag. The flag
 * is never cleared, so a later successful flush still answers false. A null handle marks the
 * closed state, in which writes, moves, Flush() and Close() answer false.
 */
#include "KIV_ByteStreamWriterOnFile.h"

#include "KIV_FilePosition.h"

namespace Kiv {

ByteStreamWriterOnFile::ByteStreamWriterOnFile(std::FILE* file) : file(file) {
    KIV_ASSERT(file != nullptr);
}

ByteStreamWriterOnFile::~ByteStreamWriterOnFile() {
    Close();
}

ByteStreamWriterOnFile* ByteStreamWriterOnFile::CreateFile(const char* path) {
    KIV_ASSERT(path != nullptr);
    std::FILE* created = std::fopen(path, "w+b");
    return created != nullptr ? new ByteStreamWriterOnFile(created) : nullptr;
}

bool ByteStreamWriterOnFile::Write(ByteBuffer* buffer, int offset, int count) {
    KIV_ASSERT(buffer != nullptr);
    KIV_ASSERT(offset >= 0 && count >= 0 && count <= buffer->GetSize() - offset);
    if (file == nullptr) return false;
    // An empty write succeeds without touching the file, even after an earlier failure.
    if (count == 0) return true;
    const bool written =
        std::fwrite(buffer->GetData() + offset, 1, count, file) == static_cast<size_t>(count);
    if (!written) failed = true;
    return written;
}

int ByteStreamWriterOnFile::GetPosition() {
    return FilePosition::Tell(file);
}

bool ByteStreamWriterOnFile::SetPosition(int position) {
    return file != nullptr && position >= 0 && std::fseek(file, position, SEEK_SET) == 0;
}

int ByteStreamWriterOnFile::GetSize() {
    return FilePosition::Size(file);
}

bool ByteStreamWriterOnFile::SetSize(int) {
    KIV_ASSERT(false);
    return false;
}

bool ByteStreamWriterOnFile::Flush() {
    if (file == nullptr) return false;
    // fwrite may only have filled stdio's own buffer, so a full disk can first show up here.
    if (std::fflush(file) != 0) failed = true;
    return !failed;
}

bool ByteStreamWriterOnFile::Close() {
    if (file == nullptr) return false;
    // fclose writes out what is still buffered and can fail too. The handle is gone either way, so
    // it is cleared even on failure.
    if (std::fclose(file) != 0) failed = true;
    file = nullptr;
    return !failed;
}

}  // namespace Kiv
