/*
 * Anchors the listener's destructor here; the interface has no other code.
 */
#include "KIV_GameLayerSite.h"

namespace Tintwell {

GameLayerSite::~GameLayerSite() = default;

}  // namespace Tintwell
