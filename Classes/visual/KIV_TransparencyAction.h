// Fades a layer between two transparencies (0 invisible, 255 opaque), both given.
#pragma once

#include "KIV_LayerIntervalAction.h"

namespace Kiv {

class TransparencyAction : public LayerIntervalAction {
public:
    // from and to in 0 ... 255.
    TransparencyAction(Layer* layer, int from, int to, double seconds);

protected:
    void Update(double progress) override;

private:
    int from;
    int to;
};

}  // namespace Kiv
