// The window backend handed out by a screen backend (PDScreen::CreateWindow). Its drawing and layer
// operations belong to the layer tree, which extends this interface; the kernel only passes it along.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class PDWindow : public virtual Object {};

}  // namespace Kiv
