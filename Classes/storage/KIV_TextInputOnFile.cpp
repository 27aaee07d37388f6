#include "KIV_TextInputOnFile.h"

#include <cstdlib>

#include <sys/types.h>

namespace Kiv {

TextInputOnFile::TextInputOnFile(std::FILE* file) : file(file) {
    KIV_ASSERT(file != nullptr);
}

TextInputOnFile::~TextInputOnFile() {
    Close();
    std::free(lineBuffer);
}

TextInputOnFile* TextInputOnFile::OpenFile(const char* path) {
    KIV_ASSERT(path != nullptr);
    std::FILE* opened = std::fopen(path, "r");
    return opened != nullptr ? new TextInputOnFile(opened) : nullptr;
}

Str* TextInputOnFile::ReadLine() {
    if (file == nullptr) return nullptr;
    ssize_t length = getline(&lineBuffer, &lineCapacity, file);
    if (length < 0) return nullptr;
    while (length > 0 && (lineBuffer[length - 1] == '\n' || lineBuffer[length - 1] == '\r'))
        --length;
    return Str::FromBytes(lineBuffer, static_cast<int>(length));
}

void TextInputOnFile::Close() {
    if (file == nullptr) return;
    std::fclose(file);
    file = nullptr;
}

}  // namespace Kiv
