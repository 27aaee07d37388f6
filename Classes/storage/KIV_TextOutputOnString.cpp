/*
 * Appends a given line and its line feed to one growing string.
 */
#include "KIV_TextOutputOnString.h"

namespace Kiv {

bool TextOutputOnString::WriteLine(Str* line) {
    KIV_ASSERT(line != nullptr);
    text += line->GetString();
    text += '\n';
    return true;
}

}  // namespace Kiv
