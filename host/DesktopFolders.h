// The desktop's folders by the XDG base directory and user directory conventions: where the window's state
// is remembered and where F12 puts its screenshots.
#pragma once

#include <ctime>
#include <string>

namespace Tintwell {

struct DesktopFolders {
    // $XDG_CONFIG_HOME/tintwell/, else ~/.config/tintwell/, ending in "/"; empty without a home folder.
    static std::string ConfigDir();
    // The user's pictures folder: $XDG_PICTURES_DIR, else its line in user-dirs.dirs of the config home
    // ("$HOME/..." or an absolute path); empty when it names none or the folder does not exist.
    static std::string PicturesDir();
    // dir + "tintwell-YYYYMMDD-HHMMSS.png" by local time, with "-2", "-3" ... before ".png" while the name is
    // taken.
    static std::string ScreenshotFile(const std::string& dir, std::time_t when);
};

}  // namespace Tintwell
