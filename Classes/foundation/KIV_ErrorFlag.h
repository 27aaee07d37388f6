// Out-parameter object of parsing and decoding operations: set on failure, cleared on success.
#pragma once

#include "KIV_Object.h"

namespace Kiv {

class ErrorFlag : public Object {
public:
    ErrorFlag() : error(false) {}

    bool IsError() const { return error; }
    void SetError(bool failed) { error = failed; }

private:
    bool error;
};

}  // namespace Kiv
