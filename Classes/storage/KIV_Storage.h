// The hierarchical key/value store that holds every persisted value of the application (settings,
// progress, the saved game), reached through Device::GetStorage().
// Keys are program constants: a null or empty key, or one holding a line break, is a programming error.
#pragma once

#include "KIV_Ptr.h"
#include "KIV_Str.h"

namespace Kiv {

class Storage : public Object {
public:
    // True when the entry exists with the named type.
    virtual bool ContainsBool(Str* key) = 0;
    virtual bool ContainsInt(Str* key) = 0;
    virtual bool ContainsLong(Str* key) = 0;
    virtual bool ContainsDouble(Str* key) = 0;
    virtual bool ContainsStr(Str* key) = 0;
    virtual bool ContainsStorage(Str* key) = 0;

    // The stored value, or the default when the entry is missing or holds another type.
    virtual bool GetBool(Str* key, bool defaultValue) = 0;
    virtual int GetInt(Str* key, int defaultValue) = 0;
    virtual long long GetLong(Str* key, long long defaultValue) = 0;
    virtual double GetDouble(Str* key, double defaultValue) = 0;
    virtual Str* GetStr(Str* key, Str* defaultValue) = 0;

    // Create the entry or change it, also from another type, in place.
    virtual void SetBool(Str* key, bool value) = 0;
    virtual void SetInt(Str* key, int value) = 0;
    virtual void SetLong(Str* key, long long value) = 0;
    // A value the settings file could not hold (a non-finite number, a text with a line break) is refused:
    // the old entry stays and the answer is false.
    virtual bool SetDouble(Str* key, double value) = 0;
    virtual bool SetStr(Str* key, Str* value) = 0;

    // The child storage, or null when the entry is not a storage.
    virtual Storage* GetChildStorage(Str* key) = 0;
    // The existing child storage, or a new empty one replacing any other entry of that key.
    virtual Storage* CreateChildStorage(Str* key) = 0;

    virtual void Clear() = 0;
    // False when there was no entry.
    virtual bool Remove(Str* key) = 0;
};

}  // namespace Kiv
