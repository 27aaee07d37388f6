/*
 * Registers the four games, each under its numeric id and published name.
 */
#include "KIV_VelmoraApps.h"

namespace Kiv {

VelmoraApps::VelmoraApps() {
    AddApp(GLASSFALL, "Glassfall");
    AddApp(TINTWELL, "Tintwell");
    AddApp(RIVETRUN, "Rivetrun");
    AddApp(LANTERNLY, "Lanternly");
}

}  // namespace Kiv
