// A preload step that preloads one image by name at its wanted size (queued while the application sets up
// its preloads).
#pragma once

#include "KIV_PreloadCallback.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class ImagePreloadCallback : public PreloadCallback {
public:
    ImagePreloadCallback(Str* name, int width, int height) : name(name), width(width), height(height) {}
    void Preload() override;

private:
    Ptr<Str> name;
    int width;
    int height;
};

}  // namespace Kiv
