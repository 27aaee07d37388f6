/*
 * Converts between 64-bit numbers and Str texts; parsing keeps its error flag local and turns a
 * failure into the caller's fallback.
 */
#include "KIV_Long.h"

#include "KIV_ErrorFlag.h"
#include "KIV_PDUtils.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

Str* Long::Format(long long value) {
    return Str::Create(FormatLong(value));
}

long long Long::Parse(Str* text, long long fallback) {
    Ptr<ErrorFlag> error = new ErrorFlag();
    long long value = PDUtils::ParseLong(text, error);
    return error->IsError() ? fallback : value;
}

}  // namespace Kiv
