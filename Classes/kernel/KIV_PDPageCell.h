// The slot shared by all items of one image-list page: empty until the page's texture is first loaded,
// then holding it for every item, so a page is loaded once.
#pragma once

#include "KIV_Object.h"
#include "KIV_PDTexture.h"
#include "KIV_Ptr.h"

namespace Kiv {

class PDPageCell : public Object {
public:
    PDTexture* GetTexture() const { return texture; }
    void SetTexture(PDTexture* pageTexture) { texture = pageTexture; }
    bool IsLoaded() const { return texture != nullptr; }

private:
    Ptr<PDTexture> texture;
};

}  // namespace Kiv
