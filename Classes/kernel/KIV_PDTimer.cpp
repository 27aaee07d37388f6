/*
 * Makes timers through one shared factory pointer, so SetFactory must run before the first Create.
 */
#include "KIV_PDTimer.h"

#include "KIV_Assert.h"

namespace Kiv {

PDTimer* (*PDTimer::_factory)() = nullptr;

PDTimer* PDTimer::Create() {
    KIV_ASSERT(_factory != nullptr);
    return _factory();
}

void PDTimer::SetFactory(PDTimer* (*factory)()) {
    _factory = factory;
}

}  // namespace Kiv
