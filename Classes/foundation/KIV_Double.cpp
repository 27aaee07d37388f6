/*
 * Formats doubles as Str objects and parses them back with a local error flag.
 */
#include "KIV_Double.h"

#include "KIV_ErrorFlag.h"
#include "KIV_PDUtils.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

Str* Double::Format(double value) {
    return Str::Create(FormatDouble(value));
}

Str* Double::Format(double value, int digits) {
    return Str::Create(FormatDouble(value, digits));
}

double Double::Parse(Str* text, double fallback) {
    Ptr<ErrorFlag> error = new ErrorFlag();
    double value = PDUtils::ParseDouble(text, error);
    // The flag decides, not the value, so a text that reads as 0 yields 0.
    return error->IsError() ? fallback : value;
}

}  // namespace Kiv
