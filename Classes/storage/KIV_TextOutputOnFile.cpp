#include "KIV_TextOutputOnFile.h"

namespace Kiv {

TextOutputOnFile::TextOutputOnFile(std::FILE* file) : file(file) {
    KIV_ASSERT(file != nullptr);
}

TextOutputOnFile::~TextOutputOnFile() {
    CloseFile();
}

TextOutputOnFile* TextOutputOnFile::CreateFile(const char* path) {
    KIV_ASSERT(path != nullptr);
    std::FILE* created = std::fopen(path, "w+");
    return created != nullptr ? new TextOutputOnFile(created) : nullptr;
}

bool TextOutputOnFile::WriteLine(Str* line) {
    KIV_ASSERT(line != nullptr);
    if (file == nullptr) return false;
    const std::string& text = line->GetString();
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fputc('\n', file) != EOF;
    if (!written) failed = true;
    return written;
}

bool TextOutputOnFile::Flush() {
    if (file == nullptr) return false;
    if (std::fflush(file) != 0) failed = true;
    return !failed;
}

bool TextOutputOnFile::Close() {
    return CloseFile();
}

bool TextOutputOnFile::CloseFile() {
    if (file == nullptr) return false;
    if (std::fclose(file) != 0) failed = true;
    file = nullptr;
    return !failed;
}

}  // namespace Kiv
