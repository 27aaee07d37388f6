/*
 * Turns ints into text and back, a local error flag deciding whether a parse returns its value or
 * the fallback.
 */
#include "KIV_Integer.h"

#include "KIV_ErrorFlag.h"
#include "KIV_PDUtils.h"
#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

Str* Integer::Format(int value) {
    return Str::Create(FormatInteger(value));
}

int Integer::Parse(Str* text, int fallback) {
    Ptr<ErrorFlag> error = new ErrorFlag();
    int value = PDUtils::ParseInteger(text, error);
    return error->IsError() ? fallback : value;
}

}  // namespace Kiv
