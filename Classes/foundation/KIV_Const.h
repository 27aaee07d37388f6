// Framework-wide constants and the debug flags (all false in a normal build; GetDebugFlags names the ones
// set).
#pragma once

#include "KIV_Array.h"

namespace Kiv {

class Str;

class Const {
public:
    Const() = delete;

    static constexpr double RESIZE_ANIMATION_TIME = 0.2;  // seconds
    static constexpr double SCENE_ANIMATION_TIME = 0.5;   // seconds
    static constexpr double COORD_INFINITE = 1000000000.0;

    static bool TRACE_ACTIVITY;
    static bool NOTLOAD_STORAGE;
    static bool NEVER_SAVE_STORAGE;
    static bool KEEP_DEBUG_STORAGE;
    static bool DEBUG_DRAW;
    static bool SIMUL_NEWS_VELMORA;
    static bool MEASURE_IMAGES;
    static bool TRACE_SCENE_LOADING;

    static void _KivInitClass();
    // Appends the name of every flag that is set.
    static void GetDebugFlags(Array<Str*>* list);
};

}  // namespace Kiv
