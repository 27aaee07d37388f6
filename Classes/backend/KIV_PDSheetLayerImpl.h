// The sprite-sheet backend: a plain node whose item backends all draw tiles of the sheet's one texture, so
// the engine's draw list joins them into one batch.
#pragma once

#include "KIV_PDLayerImpl.h"
#include "KIV_PDSpriteSheet.h"

namespace Kiv {

class PDSheetLayerImpl : public PDLayerImpl, public PDSpriteSheet {
public:
    PDSheetLayerImpl() : PDLayerImpl(std::make_unique<vorra::Node>()) {}

    // Kept so the sheet's texture lives as long as the sheet shows it.
    void SetImage(Image* newImage) override { image = newImage; }

private:
    Ptr<Image> image;
};

}  // namespace Kiv
