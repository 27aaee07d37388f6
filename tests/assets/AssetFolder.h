// Reading the assembled resource folder of this build for the resource checks: the fixed list, the
// files unscrambled, the image lists parsed, and the loose-file size rule of the image registry.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "ImageList.h"
#include "KIV_ResourceScrambling.h"

namespace Tintwell::Art::Testing {

inline std::string AssetDir() {
    return std::string(KIV_BINARY_DIR) + "/assets";
}

inline std::vector<std::string> ResourceList() {
    std::ifstream in(std::string(KIV_SOURCE_DIR) + "/tools/assets/resource_list.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

// The file as the runtime sees it: unscrambled when its name says so.
inline std::optional<std::vector<std::uint8_t>> ReadResource(const std::string& name) {
    return ReadShippedFile(AssetDir() + "/" + name);
}

inline std::optional<Bitmap> DecodeResource(const std::string& name) {
    return ReadShippedPicture(AssetDir() + "/" + name);
}

struct LooseName {
    std::string shortName;
    int width = -1;  // -1: unsized
    int height = -1;
};

// The image registry's reading of a loose file name: "<short>_<w>x<h>.<ext>" is sized when both numbers
// are positive (each read like scanf "%d"), otherwise the whole base is the short name.
inline LooseName ParseLooseName(const std::string& file) {
    const std::string base = file.substr(0, file.size() - 4);
    const std::size_t i = base.rfind('_');
    if (i == std::string::npos) return {base};
    const std::size_t j = base.find('x', i);
    if (j == std::string::npos) return {base};
    int w = -1, h = -1;
    if (std::sscanf(base.substr(i + 1, j - i - 1).c_str(), "%d", &w) != 1) w = -1;
    if (std::sscanf(base.substr(j + 1).c_str(), "%d", &h) != 1) h = -1;
    if (w > 0 && h > 0) return {base.substr(0, i), w, h};
    return {base};
}

inline bool IsPage(const std::string& name) {
    return name.find("_page") != std::string::npos;
}
inline bool IsLooseImage(const std::string& name) {
    return (name.ends_with(".png") || name.ends_with(".jpg")) && !IsPage(name);
}

}  // namespace Tintwell::Art::Testing
