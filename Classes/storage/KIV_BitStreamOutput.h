// Writes numbers of any bit width, least significant bit first, in the layout BitStreamInput reads.
// Only the n lowest bits of a value are written. A failing byte target sets a sticky error.
#pragma once

#include "KIV_Ptr.h"

namespace Kiv {

class BitStreamOutput : public Object {
public:
    virtual bool WriteInt(int v, int n) = 0;          // 2 <= n <= 32
    virtual bool WriteUint(int v, int n) = 0;         // 1 <= n <= 31
    virtual bool WriteLong(long long v, int n) = 0;   // 2 <= n <= 64
    virtual bool WriteUlong(long long v, int n) = 0;  // 1 <= n <= 63
    virtual bool WriteBool(bool b) = 0;
    virtual bool IsError() = 0;
};

}  // namespace Kiv
