/*
 * Keeps the window's size and full-screen flag as a three-line text file and shrinks a remembered
 * size to the desktop at hand. Save writes the lines in the order width, height, fullscreen, and
 * Load takes back just that form, so a change to one must be made in the other. FitInto works on
 * the object in memory and touches no file.
 */
#include "WindowState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DesktopFolders.h"
#include "HostOptions.h"

namespace Tintwell {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t MAX_FILE_BYTES = 256;

// "key N" with N in lo..hi.
bool ReadValue(const std::string& line, const std::string& key, int lo, int hi, int* out) {
    // The added space makes the whole key match, so "widths 5" is not taken for "width".
    if (!line.starts_with(key + " ")) return false;
    const char* begin = line.data() + key.size() + 1;
    const char* end = line.data() + line.size();
    int v = 0;
    const auto [at, ec] = std::from_chars(begin, end, v);
    // Requiring at == end refuses trailing text such as "800px"; from_chars also reports a number
    // too large for int through ec.
    if (ec != std::errc() || at != end || v < lo || v > hi) return false;
    *out = v;
    return true;
}

}  // namespace

std::string WindowState::File() {
    const std::string dir = DesktopFolders::ConfigDir();
    return dir.empty() ? "" : dir + "window";
}

bool WindowState::Load(const std::string& file, WindowState* out) {
    std::error_code e;
    if (file.empty() || !fs::is_regular_file(file, e) || fs::file_size(file, e) > MAX_FILE_BYTES)
        return false;
    std::ifstream in(file);
    std::string w, h, f, extra;
    // The fourth getline has to fail: a further line, even an empty one, makes the file invalid.
    if (!std::getline(in, w) || !std::getline(in, h) || !std::getline(in, f) || std::getline(in, extra))
        return false;
    WindowState read;
    int full = 0;
    if (!ReadValue(w, "width", MIN_WINDOW_SIDE, MAX_WINDOW_SIDE, &read.width) ||
        !ReadValue(h, "height", MIN_WINDOW_SIDE, MAX_WINDOW_SIDE, &read.height) ||
        !ReadValue(f, "fullscreen", 0, 1, &full))
        return false;
    read.fullscreen = full == 1;
    *out = read;
    return true;
}

bool WindowState::Save(const std::string& file) const {
    if (file.empty()) return false;
    std::error_code e;
    fs::create_directories(fs::path(file).parent_path(), e);
    const std::string temporary = file + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "width " << width << "\nheight " << height << "\nfullscreen " << (fullscreen ? 1 : 0) << "\n";
        // Closing flushes the stream, so a full disk shows in the test below, before the rename
        // replaces the old file.
        out.close();
        if (!out) return false;
    }
    fs::rename(temporary, file, e);
    return !e;
}

void WindowState::FitInto(int usableWidth, int usableHeight) {
    if (usableWidth <= 0 || usableHeight <= 0 || width <= 0 || height <= 0) return;
    const double scale =
        std::min({1.0, static_cast<double>(usableWidth) / width, static_cast<double>(usableHeight) / height});
    const auto side = [scale](int v, int usable) {
        // Including usable keeps the clamp's lower bound from passing its upper one, and including
        // v keeps a small window from growing. For 800x1200 in 1000x600 the scale is 0.5, giving
        // 400x600 before the clamp.
        const int least = std::min({MIN_RESIZED_SIDE, usable, v});
        return std::clamp(static_cast<int>(std::floor(v * scale)), least, usable);
    };
    width = side(width, usableWidth);
    height = side(height, usableHeight);
}

}  // namespace Tintwell
