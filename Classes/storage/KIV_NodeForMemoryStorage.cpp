/*
 * Each setter first calls Become to switch the type and release what the new type does not use,
 * then stores its value. The number and bool fields keep stale values after a switch, so type must
 * be checked before a field is read.
 */
#include "KIV_NodeForMemoryStorage.h"

#include "KIV_MemoryStorage.h"

namespace Kiv {

NodeForMemoryStorage::NodeForMemoryStorage() = default;

NodeForMemoryStorage::~NodeForMemoryStorage() = default;

void NodeForMemoryStorage::Become(int newType) {
    type = newType;
    if (newType != TYPE_STR) strValue = nullptr;
    if (newType != TYPE_STORAGE) child = nullptr;
}

void NodeForMemoryStorage::SetBool(bool value) {
    Become(TYPE_BOOL);
    boolValue = value;
}

void NodeForMemoryStorage::SetInt(int value) {
    Become(TYPE_INT);
    intValue = value;
}

void NodeForMemoryStorage::SetLong(long long value) {
    Become(TYPE_LONG);
    longValue = value;
}

void NodeForMemoryStorage::SetDouble(double value) {
    Become(TYPE_DOUBLE);
    doubleValue = value;
}

void NodeForMemoryStorage::SetStr(Str* value) {
    KIV_ASSERT(value != nullptr);
    // Become leaves strValue alone for this type, so the old text is held until the assignment
    // replaces it.
    Become(TYPE_STR);
    strValue = value;
}

void NodeForMemoryStorage::SetChild(MemoryStorage* value) {
    KIV_ASSERT(value != nullptr);
    Become(TYPE_STORAGE);
    child = value;
}

}  // namespace Kiv
