/*
 * Maps relative resource names to paths under one root, reads the files whole and passes the bytes
 * through the optional filter. ReadAll and Exists both check the name before touching the disk.
 */
#include "vorra/ResourceLoader.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace vorra {

void ResourceLoader::SetRoot(std::string assetsDir) {
    // FullPath merely concatenates, so the root must end in a slash. An empty root stays empty,
    // which leaves names relative to the working directory.
    if (!assetsDir.empty() && assetsDir.back() != '/') assetsDir.push_back('/');
    root = std::move(assetsDir);
}

void ResourceLoader::SetFilter(Filter newFilter) {
    filter = std::move(newFilter);
}

// Checks each part between slashes: "a/../b" is refused, while "a..b" passes because no whole part
// equals "..".
bool ResourceLoader::IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::string ResourceLoader::FullPath(const std::string& name) const {
    return root + name;
}

bool ResourceLoader::ReadAll(const std::string& name, std::vector<std::uint8_t>* out) const {
    if (!IsSafeName(name) || !ReadWholeFile(FullPath(name), out)) return false;
    // The filter works in place and cannot change the size.
    if (filter) filter(name, out->data(), out->size());
    return true;
}

bool ResourceLoader::Exists(const std::string& name) const {
    std::error_code error;
    return IsSafeName(name) && std::filesystem::is_regular_file(FullPath(name), error);
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>* out) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f.get())) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    // fread returns 0 at the end of the file and on an error alike; on an error *out keeps its old
    // contents.
    if (std::ferror(f.get())) return false;
    *out = std::move(bytes);
    return true;
}

}  // namespace vorra
