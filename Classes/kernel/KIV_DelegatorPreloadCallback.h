// A preload step that invokes a delegator without parameters (the device's initialisation step).
#pragma once

#include "KIV_Delegator.h"
#include "KIV_PreloadCallback.h"
#include "KIV_Ptr.h"

namespace Kiv {

class DelegatorPreloadCallback : public PreloadCallback {
public:
    // The delegator is required.
    explicit DelegatorPreloadCallback(Delegator* delegator);
    void Preload() override;

private:
    Ptr<Delegator> delegator;
};

}  // namespace Kiv
