/*
 * Tests whitespace by fixed comparisons, independent of the C locale, and wraps single bytes as
 * Str.
 */
#include "KIV_Char.h"

#include <string>

#include "KIV_Str.h"

namespace Kiv {

bool Char::IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

Str* Char::ToString(char c) {
    return new Str(std::string(1, c));
}

}  // namespace Kiv
