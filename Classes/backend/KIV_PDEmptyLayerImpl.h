// The backend of a plain layer (and of containers): a plain engine node that draws nothing itself.
#pragma once

#include "KIV_PDLayerImpl.h"

namespace Kiv {

class PDEmptyLayerImpl : public PDLayerImpl {
public:
    PDEmptyLayerImpl() : PDLayerImpl(std::make_unique<vorra::Node>()) {}
};

}  // namespace Kiv
