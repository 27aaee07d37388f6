/*
 * Stores the debug flags, sets them at class initialisation and lists the active ones by name.
 * Initialisation clears all but MEASURE_IMAGES, which follows the presence of an environment
 * variable.
 */
#include "KIV_Const.h"

#include <cstdlib>

#include "KIV_Assert.h"
#include "KIV_Library.h"
#include "KIV_Str.h"

namespace Kiv {

KIV_REGISTER_CLASS(Const, KIV_INIT_LEVEL_DEFAULT);

bool Const::TRACE_ACTIVITY = false;
bool Const::NOTLOAD_STORAGE = false;
bool Const::NEVER_SAVE_STORAGE = false;
bool Const::KEEP_DEBUG_STORAGE = false;
bool Const::DEBUG_DRAW = false;
bool Const::SIMUL_NEWS_VELMORA = false;
bool Const::MEASURE_IMAGES = false;
bool Const::TRACE_SCENE_LOADING = false;

// Running this again discards flags set in the meantime and reads the environment afresh.
void Const::_KivInitClass() {
    TRACE_ACTIVITY = false;
    NOTLOAD_STORAGE = false;
    NEVER_SAVE_STORAGE = false;
    KEEP_DEBUG_STORAGE = false;
    DEBUG_DRAW = false;
    SIMUL_NEWS_VELMORA = false;
    // The image-measuring run is chosen from outside, so that a shipped build can log its pictures' sizes.
    MEASURE_IMAGES = std::getenv("TINTWELL_MEASURE_IMAGES") != nullptr;
    TRACE_SCENE_LOADING = false;
}

void Const::GetDebugFlags(Array<Str*>* list) {
    KIV_ASSERT(list != nullptr);
    // The table copies the flag values, so it is built on each call; a static one would keep
    // reporting the first call's state. A new flag needs a row here to be reported.
    const struct {
        bool value;
        const char* name;
    } flags[] = {
        {TRACE_ACTIVITY, "TRACE_ACTIVITY"},         {NOTLOAD_STORAGE, "NOTLOAD_STORAGE"},
        {NEVER_SAVE_STORAGE, "NEVER_SAVE_STORAGE"}, {KEEP_DEBUG_STORAGE, "KEEP_DEBUG_STORAGE"},
        {MEASURE_IMAGES, "MEASURE_IMAGES"},         {DEBUG_DRAW, "DEBUG_DRAW"},
        {SIMUL_NEWS_VELMORA, "SIMUL_NEWS_VELMORA"}, {TRACE_SCENE_LOADING, "TRACE_SCENE_LOADING"},
    };
    for (const auto& flag : flags) {
        if (flag.value) list->Add(Str::Create(flag.name));
    }
}

}  // namespace Kiv
