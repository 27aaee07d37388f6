// A preload step that loads one sound effect by name.
#pragma once

#include "KIV_PreloadCallback.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class AudioPreloadCallback : public PreloadCallback {
public:
    explicit AudioPreloadCallback(Str* name) : name(name) {}
    void Preload() override;

private:
    Ptr<Str> name;
};

}  // namespace Kiv
