/*
 * Sends text to a C stream and keeps the first error in a field that later successes do not clear.
 * Flush and Close report that field, so a caller may write many lines and still learn of an early
 * failure at the end.
 */
#include "KIV_TextOutputOnFile.h"

#include <cerrno>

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

void TextOutputOnFile::Fail() {
    // Later failures do not replace the first cause; EIO stands in when errno is 0, so that a
    // failure never looks like success.
    if (error == 0) error = errno != 0 ? errno : EIO;
}

bool TextOutputOnFile::IsOpen() {
    if (file != nullptr) return true;
    errno = EBADF;
    Fail();
    return false;
}

bool TextOutputOnFile::WriteLine(Str* line) {
    KIV_ASSERT(line != nullptr);
    if (!IsOpen()) return false;
    const std::string& text = line->GetString();
    const bool written =
        std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fputc('\n', file) != EOF;
    if (!written) Fail();
    return written;
}

bool TextOutputOnFile::WriteText(const std::string& text) {
    if (!IsOpen()) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (!written) Fail();
    return written;
}

bool TextOutputOnFile::Flush() {
    if (file == nullptr) return false;
    if (std::fflush(file) != 0) Fail();
    return error == 0;
}

bool TextOutputOnFile::Close() {
    return CloseFile();
}

bool TextOutputOnFile::CloseFile() {
    if (file == nullptr) return false;
    if (std::fclose(file) != 0) Fail();
    // Cleared even when fclose fails, because the stream may not be used again; a second close
    // then answers false.
    file = nullptr;
    return error == 0;
}

}  // namespace Kiv
