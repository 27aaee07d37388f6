// Gives a sprite another image when its time comes (again at every final update; the same image again
// changes nothing).
#pragma once

#include "KIV_Image.h"
#include "KIV_LayerInstantAction.h"

namespace Kiv {

class SetImageAction : public LayerInstantAction {
public:
    // The target must be a sprite; a null image makes it show nothing.
    SetImageAction(Layer* sprite, Image* image);
    void Cleanup() override;

protected:
    void Perform() override;

private:
    Ptr<Image> image;
};

}  // namespace Kiv
