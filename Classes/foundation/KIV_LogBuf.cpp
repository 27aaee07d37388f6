/*
 * Each operator appends the text of its argument to one growing line and returns the same object,
 * so calls can be chained. No separator or line end is added.
 */
#include "KIV_LogBuf.h"

#include "KIV_Str.h"
#include "KIV_StringBuilder.h"

namespace Kiv {

_LogBuf::_LogBuf() {
    line.reserve(128);
}

_LogBuf& _LogBuf::operator<<(const char* text) {
    if (text) line += text;
    return *this;
}

_LogBuf& _LogBuf::operator<<(Str* text) {
    if (text) line += text->GetString();
    return *this;
}

_LogBuf& _LogBuf::operator<<(StringBuilder* text) {
    if (text) line += text->GetString();
    return *this;
}

// Pointers to types without an overload of their own also land here, since C++ prefers this
// conversion to the one to bool.
_LogBuf& _LogBuf::operator<<(const void* pointer) {
    line += FormatVoid(const_cast<void*>(pointer));
    return *this;
}

_LogBuf& _LogBuf::operator<<(bool value) {
    line += value ? "true" : "false";
    return *this;
}

_LogBuf& _LogBuf::operator<<(int value) {
    line += FormatInteger(value);
    return *this;
}

_LogBuf& _LogBuf::operator<<(long value) {
    line += FormatLong(value);
    return *this;
}

// long and long long are distinct types even at equal width, so each needs an overload to avoid an
// ambiguous call.
_LogBuf& _LogBuf::operator<<(long long value) {
    line += FormatLong(value);
    return *this;
}

_LogBuf& _LogBuf::operator<<(double value) {
    line += FormatDouble(value);
    return *this;
}

}  // namespace Kiv
