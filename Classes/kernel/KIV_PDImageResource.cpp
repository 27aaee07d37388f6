/*
 * Holds what is registered about one image and builds such records from loose file names.
 * ParseResourceName splits a file name into short name and size. The loaded image is kept only
 * through a weak reference, so the cache never keeps an image alive.
 */
#include "KIV_PDImageResource.h"

#include "KIV_Image.h"
#include "KIV_Integer.h"
#include "KIV_Internal.h"

namespace Kiv {

PDImageResource::PDImageResource(Str* resourceFullName, Str* shortName, int resourceWidth, int resourceHeight)
    : fullName(resourceFullName), name(shortName), width(resourceWidth), height(resourceHeight) {}

Image* PDImageResource::GetCachedImage() const {
    // No image was ever cached here, or the cache was reset with null.
    if (!cachedImage) return nullptr;
    return cachedImage->GetObject().Get();
}

void PDImageResource::SetCachedImage(Image* image) {
    cachedImage = image ? new WeakRef<Image>(image) : nullptr;
}

void PDImageResource::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
}

static bool IsImageFileName(const std::string& fileName) {
    for (const char* ext : {".png", ".gif", ".jpg"}) {
        if (Internal::EndsWith(fileName, ext, true)) return true;
    }
    return false;
}

PDImageResource* PDImageResource::ParseResourceName(Str* fullName, Str* fileName) {
    const std::string& file = fileName->GetString();
    if (!IsImageFileName(file)) return nullptr;
    // Each accepted extension is four characters long, dot included.
    std::string base = file.substr(0, file.size() - 4);
    // The last underscore counts, so "bk_top_480x480.png" gives the name "bk_top".
    size_t underscore = base.rfind('_');
    size_t x = underscore == std::string::npos ? std::string::npos : base.find('x', underscore);
    if (x != std::string::npos) {
        Ptr<Str> widthText = Str::Create(base.substr(underscore + 1, x - underscore - 1));
        Ptr<Str> heightText = Str::Create(base.substr(x + 1));
        int w = Integer::Parse(widthText, -1);
        int h = Integer::Parse(heightText, -1);
        // Unless both numbers are positive, the whole base stays the name: "icon_0x32.png" becomes
        // "icon_0x32" with size -1 x -1.
        if (w > 0 && h > 0)
            return new PDImageResource(fullName, Str::Create(base.substr(0, underscore)), w, h);
    }
    return new PDImageResource(fullName, Str::Create(base), -1, -1);
}

}  // namespace Kiv
