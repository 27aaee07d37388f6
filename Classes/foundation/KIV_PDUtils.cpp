/*
 * Adapts the parsers that report success as a bool to Str input and an ErrorFlag, through one
 * shared template.
 */
#include "KIV_PDUtils.h"

#include "KIV_Assert.h"

namespace Kiv {

namespace {

template <class T>
T ParseWithFlag(Str* text, ErrorFlag* error, bool (*parse)(const char*, T*)) {
    KIV_ASSERT(text != nullptr && error != nullptr);
    T value{};
    // The flag is written on success too, so a reused flag does not keep an earlier error.
    error->SetError(!parse(text->GetChars(), &value));
    return value;
}

}  // namespace

int PDUtils::ParseInteger(Str* text, ErrorFlag* error) {
    return ParseWithFlag<int>(text, error, Kiv::ParseInteger);
}

long long PDUtils::ParseLong(Str* text, ErrorFlag* error) {
    return ParseWithFlag<long long>(text, error, Kiv::ParseLong);
}

double PDUtils::ParseDouble(Str* text, ErrorFlag* error) {
    return ParseWithFlag<double>(text, error, Kiv::ParseDouble);
}

}  // namespace Kiv
