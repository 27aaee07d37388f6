// Number reading from Str with an ErrorFlag, for the loaders of stored text (settings, storage values).
#pragma once

#include "KIV_ErrorFlag.h"
#include "KIV_Str.h"

namespace Kiv {

class PDUtils {
public:
    // Both arguments are required; the flag is set when nothing could be read (the result is then 0).
    static int ParseInteger(Str* text, ErrorFlag* error);
    static long long ParseLong(Str* text, ErrorFlag* error);
    static double ParseDouble(Str* text, ErrorFlag* error);
};

}  // namespace Kiv
