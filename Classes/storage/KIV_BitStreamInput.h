// Reads numbers of any bit width, least significant bit first; the level packs are decoded with it.
// Running past the data sets a sticky error: every later read answers 0 or false.
#pragma once

#include "KIV_Ptr.h"

namespace Kiv {

class BitStreamInput : public Object {
public:
    // n bits sign-extended from bit n - 1; 2 <= n <= 32.
    virtual int ReadInt(int n) = 0;
    // n bits as a non-negative value; 1 <= n <= 31.
    virtual int ReadUint(int n) = 0;
    // n bits, sign-extended when n < 64; 2 <= n <= 64.
    virtual long long ReadLong(int n) = 0;
    // n bits as a non-negative value; 1 <= n <= 63.
    virtual long long ReadUlong(int n) = 0;
    virtual bool ReadBool() = 0;
    virtual bool IsError() = 0;
};

}  // namespace Kiv
