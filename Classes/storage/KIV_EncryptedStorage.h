// A Storage over another one that scrambles every value it stores, so the settings file cannot be read or
// edited by eye: numbers and bools are mixed with a checksum of their key, texts are shifted byte by byte
// within the printable range, doubles are stored as scrambled texts. Keys pass unchanged. The kernel wraps
// the loaded settings tree in one (key SettingsScrambling::KEY); every child is wrapped again.
#pragma once

#include "KIV_Array.h"
#include "KIV_Storage.h"

namespace Kiv {

class EncryptedStorage : public Storage {
public:
    EncryptedStorage(Storage* inner, int key);

    // A 31-bit checksum of the key text under this storage's key.
    int CalcSum(Str* name);

    // Forwarded unchanged: ContainsDouble sees only plain doubles, which this class never writes.
    bool ContainsBool(Str* key) override { return inner->ContainsBool(key); }
    bool ContainsInt(Str* key) override { return inner->ContainsInt(key); }
    bool ContainsLong(Str* key) override { return inner->ContainsLong(key); }
    bool ContainsDouble(Str* key) override { return inner->ContainsDouble(key); }
    bool ContainsStr(Str* key) override { return inner->ContainsStr(key); }
    bool ContainsStorage(Str* key) override { return inner->ContainsStorage(key); }

    bool GetBool(Str* key, bool defaultValue) override;
    int GetInt(Str* key, int defaultValue) override;
    long long GetLong(Str* key, long long defaultValue) override;
    // The default also when the stored text no longer reads as a number (a damaged file).
    double GetDouble(Str* key, double defaultValue) override;
    // A new Str with the plain text.
    Str* GetStr(Str* key, Str* defaultValue) override;

    void SetBool(Str* key, bool value) override;
    void SetInt(Str* key, int value) override;
    void SetLong(Str* key, long long value) override;
    bool SetDouble(Str* key, double value) override;
    bool SetStr(Str* key, Str* value) override;

    // Each call answers a new wrapper over the same inner child.
    Storage* GetChildStorage(Str* key) override;
    Storage* CreateChildStorage(Str* key) override;

    void Clear() override { inner->Clear(); }
    bool Remove(Str* key) override { return inner->Remove(key); }

private:
    enum class Direction { SCRAMBLE, UNSCRAMBLE };
    // The text with every printable byte moved along the shift sequence of the key name.
    Str* Shift(Str* text, Str* name, Direction direction);

    // The table every instance reads; each construction installs a fresh copy of the same values.
    static Array<int>*& _mask();

    Ptr<Storage> inner;
    int key;
};

}  // namespace Kiv
