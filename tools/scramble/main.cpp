// scramble: prepares resource files for shipping. A file whose shipped name calls for scrambling (".png",
// ".jpg", ".imglist", longer than four characters) is scrambled with the constants the runtime unscrambles
// with; any other file is copied unchanged, so every resource can pass through. --reverse undoes it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "KIV_ResourceScrambling.h"

namespace {

namespace fs = std::filesystem;

const char* const USAGE =
    "Usage: scramble [--reverse] INPUT OUTPUT\n"
    "       scramble [--reverse] --in-place FILE...\n"
    "Scrambles (or, with --reverse, unscrambles) the files whose name ends in .png, .jpg or .imglist;\n"
    "other files are copied unchanged. The output's file name decides.\n";

// Appends to *out, so the caller has to pass an empty vector. The read loop ends both at end of
// file and on an error, and only ferror tells them apart; an empty file is a success with no
// bytes.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>* out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::uint8_t chunk[65536];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        out->insert(out->end(), chunk, chunk + n);
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

// The bytes go to a sibling file first and take the target's name only once they are completely
// written. With --in-place the target is also the input, so writing straight into it could lose
// the contents halfway through.
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string temp = path + ".scrambling";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that the handle is closed after a short write too. It
    // also flushes buffered data, so a full disk may show up only here.
    if (std::fclose(f) != 0 || !written) {
        std::remove(temp.c_str());
        return false;
    }
    std::error_code error;
    fs::rename(temp, path, error);
    return !error;
}

// True when the file was transformed, false when copied; *ok reports failures.
bool Process(const std::string& in, const std::string& out, bool reverse, bool* ok) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(in, &bytes)) {
        std::fprintf(stderr, "scramble: cannot read %s\n", in.c_str());
        *ok = false;
        return false;
    }
    // The output name alone is tested, without its directory: "a.tmp b.png" transforms the bytes,
    // while "a.png b.tmp" copies them.
    const bool transform = Kiv::ResourceScrambling::IsScrambledName(fs::path(out).filename().string());
    if (transform && reverse) Kiv::ResourceScrambling::Unscramble(bytes.data(), bytes.size());
    if (transform && !reverse) Kiv::ResourceScrambling::Scramble(bytes.data(), bytes.size());
    if (!WriteFile(out, bytes)) {
        std::fprintf(stderr, "scramble: cannot write %s\n", out.c_str());
        *ok = false;
    }
    return transform;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool reverse = false;
    bool inPlace = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--reverse") {
            reverse = true;
        } else if (a == "--in-place") {
            inPlace = true;
        } else if (a == "--help") {
            std::fputs(USAGE, stdout);
            // Files are processed after this loop has seen all arguments, so --help or an unknown
            // option leaves them untouched even when it comes last.
            return 0;
        } else if (a.starts_with("--")) {
            std::fprintf(stderr, "scramble: unknown option %s\n%s", a.c_str(), USAGE);
            return 2;
        } else {
            files.push_back(a);
        }
    }
    // Without --in-place the two names are input and output, so exactly two are needed; with it,
    // one or more will do.
    if (files.empty() || (!inPlace && files.size() != 2)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    // Process only ever clears this flag. One failed file therefore doesn't stop the ones after
    // it, but the exit code still becomes 1; code 2 is kept for usage errors.
    bool ok = true;
    int transformed = 0;
    if (inPlace) {
        for (const std::string& f : files)
            transformed += Process(f, f, reverse, &ok) ? 1 : 0;
    } else {
        transformed += Process(files[0], files[1], reverse, &ok) ? 1 : 0;
    }
    const int count = inPlace ? static_cast<int>(files.size()) : 1;
    std::printf("scramble: %d of %d file(s) %s, the rest copied unchanged\n", transformed, count,
                reverse ? "unscrambled" : "scrambled");
    return ok ? 0 : 1;
}
