/*
 * Both read methods share ReadIntoBuffer, which fetches a line into one reused buffer and trims
 * its end. They differ only in whether the bytes become a Str or go into the caller's string.
 */
#include "KIV_TextInputOnFile.h"

#include <cstdlib>

#include <sys/types.h>

namespace Kiv {

TextInputOnFile::TextInputOnFile(std::FILE* file) : file(file) {
    KIV_ASSERT(file != nullptr);
}

TextInputOnFile::~TextInputOnFile() {
    Close();
    // Close leaves the buffer alone, so it is freed here; getline allocated it and enlarges it as
    // needed.
    std::free(lineBuffer);
}

TextInputOnFile* TextInputOnFile::OpenFile(const char* path) {
    KIV_ASSERT(path != nullptr);
    std::FILE* opened = std::fopen(path, "r");
    return opened != nullptr ? new TextInputOnFile(opened) : nullptr;
}

long TextInputOnFile::ReadIntoBuffer() {
    if (file == nullptr) return -1;
    ssize_t length = getline(&lineBuffer, &lineCapacity, file);
    if (length < 0) return -1;
    // "ab\r\n" gives length 2 and a blank line gives 0, which stays distinct from the -1 for the
    // end.
    while (length > 0 && (lineBuffer[length - 1] == '\n' || lineBuffer[length - 1] == '\r'))
        --length;
    return static_cast<long>(length);
}

Str* TextInputOnFile::ReadLine() {
    const long length = ReadIntoBuffer();
    return length < 0 ? nullptr : Str::FromBytes(lineBuffer, static_cast<int>(length));
}

bool TextInputOnFile::ReadLineInto(std::string* line) {
    const long length = ReadIntoBuffer();
    if (length < 0) return false;
    line->assign(lineBuffer, static_cast<std::size_t>(length));
    return true;
}

void TextInputOnFile::Close() {
    if (file == nullptr) return;
    std::fclose(file);
    file = nullptr;
}

}  // namespace Kiv
