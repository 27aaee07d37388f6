// tintwell-news: writes the info file and the three news files of a news item from its description, and
// shows what the game would read from a news file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "KIV_BitStreamReaderOnByteStream.h"
#include "KIV_ByteStreamReaderOnBuffer.h"
#include "KIV_Library.h"
#include "KIV_NewsDecoder.h"
#include "KIV_NewsDescription.h"
#include "KIV_NewsWriter.h"
#include "KIV_Platform.h"

using namespace Tintwell;

namespace {

constexpr const char* USAGE =
    "usage: tintwell-news make DESCRIPTION OUTDIR\n"
    "       tintwell-news show FILE [--own ID] [--locale N]\n"
    "make writes <store>_<audience>.inf, .sdat, .mdat and .ldat for every store of the description.\n"
    "show verifies a news or info file and prints what a game with application id ID (default 2) in\n"
    "locale N (default 1, English) would take from it.\n";

// Both limits are inclusive and are tested before anything is loaded. The second one also keeps
// the file size well inside the int that Show's buffer takes.
constexpr std::uintmax_t MAX_DESCRIPTION_BYTES = 1 << 20;
constexpr std::uintmax_t MAX_NEWS_FILE_BYTES = 4 << 20;

bool ReadFile(const std::string& path, std::uintmax_t limit, std::string* bytes) {
    std::error_code e;
    // When the size cannot be read, file_size returns the largest possible value, which is over
    // the limit, so that failure is refused here as well.
    if (!std::filesystem::is_regular_file(path, e) || std::filesystem::file_size(path, e) > limit)
        return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    *bytes = content.str();
    // Tells whether the file could be opened. An empty file sets the fail bit on content, not on
    // in, and so counts as read, with no bytes.
    return static_cast<bool>(in);
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream state that is
    // returned next.
    out.close();
    return static_cast<bool>(out);
}

const char* ExtensionOf(NewsSize size) {
    switch (size) {
        case NewsSize::Small:
            return Kiv::Platform::NEWS_SMALL_EXTENSION;
        case NewsSize::Medium:
            return Kiv::Platform::NEWS_MEDIUM_EXTENSION;
        case NewsSize::Large:
            return Kiv::Platform::NEWS_LARGE_EXTENSION;
    }
    // Reached only by a value outside the enumeration.
    return "";
}

// Reads the whole description before it writes anything, so a mistake in it leaves the output
// directory untouched.
int Make(const std::string& descriptionPath, const std::string& outDir) {
    std::string text, error;
    if (!ReadFile(descriptionPath, MAX_DESCRIPTION_BYTES, &text)) {
        std::fprintf(stderr, "tintwell-news: cannot read %s\n", descriptionPath.c_str());
        return 1;
    }
    NewsDescription description;
    // Pictures are found next to the description, wherever the tool is started. For a bare file
    // name this is empty, and the paths are then relative to the working directory.
    const std::string baseDir = std::filesystem::path(descriptionPath).parent_path().string();
    if (!NewsDescriptionReader::Read(text, baseDir, &description, &error)) {
        std::fprintf(stderr, "tintwell-news: %s: %s\n", descriptionPath.c_str(), error.c_str());
        return 1;
    }
    std::error_code e;
    // The error is not examined here; if the directory is missing afterwards, the first file fails
    // to open and is reported.
    std::filesystem::create_directories(outDir, e);
    int written = 0;
    for (const std::string& store : description.stores) {
        // The stem ends in the dot, for example "gp_All.", and the extension is added to it.
        const std::string stem = store + "_" + description.audience + ".";
        // The contents do not depend on the store, only the names do. The default three stores
        // with four files each make 12 files.
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files = {
            {stem + Kiv::Platform::NEWS_INFO_EXTENSION, NewsWriter::WriteInfo(description.item)}};
        for (NewsSize size : NEWS_SIZES)
            files.push_back({stem + ExtensionOf(size), NewsWriter::WriteNews(description.item, size)});
        for (const auto& [name, bytes] : files) {
            const std::filesystem::path path = std::filesystem::path(outDir) / name;
            // Stops at the first failure; files written before it stay on disk.
            if (!WriteFile(path, bytes)) {
                std::fprintf(stderr, "tintwell-news: cannot write %s\n", path.string().c_str());
                return 1;
            }
            std::printf("%s: %zu bytes\n", path.string().c_str(), bytes.size());
            ++written;
        }
    }
    std::printf("tintwell-news: news %d about game %d for %s: %d files in %s\n", description.item.newsId,
                description.item.subject, description.audience.c_str(), written, outDir.c_str());
    return 0;
}

// Returns 1 both for a file that fails and for a sound one that this game would not take, so a
// script has to read the output to tell them apart.
int Show(const std::string& path, int ownId, int locale) {
    std::string bytes;
    if (!ReadFile(path, MAX_NEWS_FILE_BYTES, &bytes)) {
        std::fprintf(stderr, "tintwell-news: cannot read %s\n", path.c_str());
        return 1;
    }
    Kiv::Ptr<Kiv::ByteBuffer> data = new Kiv::ByteBuffer(static_cast<int>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), data->GetData());
    // Must pass before decoding, which reads from this same buffer.
    if (!Kiv::NewsFormat::Verify(data->GetData(), bytes.size())) {
        std::printf("%s: fails verification\n", path.c_str());
        return 1;
    }
    // The kind of file is taken from its name alone, so a file has to keep its extension to be
    // shown correctly.
    const bool info = path.ends_with(std::string(".") + Kiv::Platform::NEWS_INFO_EXTENSION);
    // Decoding starts at the body, behind the header, which is why the length is reduced by the
    // same amount.
    Kiv::Ptr<Kiv::BitStreamReader> in =
        new Kiv::BitStreamReaderOnByteStream(new Kiv::ByteStreamReaderOnBuffer(
            data, Kiv::NewsFormat::HEADER_SIZE, data->GetSize() - Kiv::NewsFormat::HEADER_SIZE));
    Kiv::NewsDecoder::Options options;
    options.ownAppId = ownId;
    // An info body ends after the target lists, so the decoder must not go on to look for texts.
    options.headerOnly = info;
    options.locale = locale;
    Kiv::Ptr<Kiv::NewsData> item = Kiv::NewsDecoder::Decode(in, options);
    if (item == nullptr) {
        std::printf("%s: verified, but game %d in locale %d takes nothing from it\n", path.c_str(), ownId,
                    locale);
        return 1;
    }
    std::printf("news id: %d\n", item->GetNewsId());
    // Message, link and picture exist only in news files.
    if (!info) {
        std::printf("message: %s\nlink: %s\npicture: %d bytes\n", item->GetMessage()->GetChars(),
                    item->GetLink()->GetChars(),
                    item->GetPictureData() ? item->GetPictureData()->GetSize() : 0);
    }
    return 0;
}

// Options come in pairs from the fourth argument on, and a repeated option takes its last value.
// ownId and locale keep the caller's defaults when not named.
bool ParseShowOptions(int argc, char** argv, int* ownId, int* locale) {
    for (int i = 3; i < argc; i += 2) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return false;
        // Text that is no number gives 0, which the tests below refuse, so "--own abc" ends in the
        // usage message.
        const int value = std::atoi(argv[i + 1]);
        if (option == "--own" && value > 0) {
            *ownId = value;
        } else if (option == "--locale" && value > 0) {
            *locale = value;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before either command, as both work with the runtime's classes.
    Kiv::_InitLibrary();
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 4) return Make(argv[2], argv[3]);
    // These defaults are also stated in USAGE; change them together.
    int ownId = 2, locale = 1;
    if (command == "show" && argc >= 3 && ParseShowOptions(argc, argv, &ownId, &locale))
        return Show(argv[2], ownId, locale);
    std::fputs(USAGE, stderr);
    // 2 marks wrong usage, apart from the 1 that a failed command returns.
    return 2;
}
