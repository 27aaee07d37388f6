// Reads whole files of the application's resource folder by their relative names. Every read passes through
// one filter hook (the framework installs its unscrambler there), so decoders never see stored bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorra {

class ResourceLoader {
public:
    using Filter = std::function<void(const std::string& name, std::uint8_t* data, std::size_t size)>;

    void SetRoot(std::string assetsDir);  // the folder that holds the resources
    const std::string& Root() const { return root; }
    void SetFilter(Filter newFilter);

    // The whole file, then the filter with the relative name. False when the name is not a plain relative
    // name inside the root or the file cannot be read.
    bool ReadAll(const std::string& name, std::vector<std::uint8_t>* out) const;
    bool Exists(const std::string& name) const;
    std::string FullPath(const std::string& name) const;

    static bool IsSafeName(const std::string& name);  // relative, no ".." part

private:
    std::string root;
    Filter filter;
};

// Reads a file outside the resource folder (the system font) without any filter.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>* out);

}  // namespace vorra
