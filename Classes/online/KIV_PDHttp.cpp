/*
 * Holds the installed client and cancels its requests before letting go of it.
 */
#include "KIV_PDHttp.h"

namespace Kiv {

Ptr<PDHttp> PDHttp::_current;

void PDHttp::Shutdown() {
    if (_current) _current->CancelAll();
    _current = nullptr;
}

}  // namespace Kiv
