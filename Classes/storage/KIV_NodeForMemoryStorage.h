// One entry of a MemoryStorage: a typed value or a child storage. Only MemoryStorage creates and reads them.
#pragma once

#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class MemoryStorage;

class NodeForMemoryStorage : public Object {
public:
    // Type 5 was never used.
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_STORAGE = 1;
    static constexpr int TYPE_BOOL = 2;
    static constexpr int TYPE_INT = 3;
    static constexpr int TYPE_LONG = 4;
    static constexpr int TYPE_DOUBLE = 6;
    static constexpr int TYPE_STR = 7;

    NodeForMemoryStorage();
    ~NodeForMemoryStorage() override;

    // Each makes the node hold exactly that value, dropping a text or child held before.
    void SetBool(bool value);
    void SetInt(int value);
    void SetLong(long long value);
    void SetDouble(double value);
    void SetStr(Str* value);
    void SetChild(MemoryStorage* value);

    int type = TYPE_NONE;
    bool boolValue = false;
    int intValue = 0;
    long long longValue = 0;
    double doubleValue = 0.0;
    Ptr<Str> strValue;
    Ptr<MemoryStorage> child;

private:
    void Become(int newType);
};

}  // namespace Kiv
